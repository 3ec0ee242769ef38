// Loads refused, late or at once, and what every load leaves; and the
// ear-height radios' leaving, which hands the ear heights over only when
// the user moves on once a design has started.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/array_readout.h"
#include "app/tests/test_support.h"
#include "model/hardware/grid.h"
#include "platform/core/errors.h"
#include "platform/qtapp/picturebox.h"
#include "platform/qtapp/updown.h"
#include "venue/model/venue.h"
#include "venue/storage/venue_storage.h"

// A manual Bexa design with 9 cabinets is on screen; a file whose plane 1
// is 3e9 m long passes the reader but not the window (no up/down reaches
// it): the length and the file are named, and the window keeps showing the
// Bexa design.
TEST(LoadRollback, ARefusedFileLeavesTheControlsOfTheDesignShown) {
    TestWindow t;
    t.services->ReportFailuresTo(nullptr);  // the refusal's box is expected
    t->allbexarad->click();
    t->DesignTBut->click();
    t->numbox1updn->Press(qtapp::UDBtnType::Prev);
    t->tbman->click();
    ASSERT_EQ(t->FAutoDesign, 0);
    const int bexaMax = t->numbox1updn->Max();
    ASSERT_EQ(t->FNumBoxes1, 9);

    TestWindow other;
    other->MIXIVORDOVIELKARAD->click();
    other->FP1Length = 3e9;
    other->PassValuesToVenue();
    other->FVenue->SaveToFile(t.user.Path("huge"));

    t.services->QueueOpenFile(QString::fromStdString(t.user.Path("huge.ven")));
    t.services->QueueAnswer(qtapp::Answer::No);  // the design is not saved first
    t->LoadTButClick();
    ASSERT_EQ(t.services->Errors().join("|").toStdString(),
              "Plane1Length = 3000000000: outside the 0 to 1000 m of its up/down (" + t.user.Path("huge.ven") +
                  ", line 10)");
    EXPECT_EQ(t->FArrayType, "Bexa");
    EXPECT_TRUE(t->allbexarad->isChecked());
    EXPECT_FALSE(t->MIXIVORDOVIELKARAD->isChecked());
    EXPECT_EQ(t->boxchoicePC->currentWidget(), t->Singlets);
    EXPECT_EQ(t->FAutoDesign, 0);
    EXPECT_TRUE(t->tbman->isChecked());
    EXPECT_FALSE(t->tbauto->isChecked());
    EXPECT_EQ(t->numbox1updn->Max(), bexaMax);
    EXPECT_EQ(t->FNumBoxes1, 9);
    EXPECT_EQ(t->numbox1updn->Position(), 9);
    EXPECT_EQ(t->P1Length->text(), "60.0");
}

// A hand-over that fails once the joints are laid puts back all it changed:
// the venue keeps its count and its evaluated rig, which the lamp reads, and
// the window its splay list.
TEST(LoadRollback, AFailedHandOverLeavesTheVenueTheRigAndTheSplayList) {
    TestWindow t;
    t.services->ReportFailuresTo(nullptr), t->DesignTBut->click(), t->tbman->click();  // the failure's box is expected
    const auto seen = [&] {  // the lamp as the next paint shows it
        t->ShowRiggingLoads();
        return std::tuple(VenueFileText(*t->FVenue, "v.ven"), t->FSplay->Angle, t->FSplay->ChoiceIndex, t->Image8->PixelColor());
    };
    const auto before = seen();
    t->FVenue->OnSetUp = [&, setUps = 0]() mutable { if (++setUps == 2) throw rtl::RuntimeError(0, "No rig"); };
    t->numbox1updn->Press(qtapp::UDBtnType::Prev), t->FVenue->OnSetUp = nullptr;
    EXPECT_EQ(t.services->Errors(), QStringList{"No rig"});
    EXPECT_TRUE(seen() == before);
}

TEST(EarHeightLeaving, OnlyAUsersMoveOnAfterADesignStartHandsOver) {
    const struct {
        const char* what;
        bool designed;
        Qt::FocusReason reason;
        bool handsOver;
    } cases[] = {
        {"Tab after a design", true, Qt::TabFocusReason, true},
        {"click after a design", true, Qt::MouseFocusReason, true},
        {"another window", true, Qt::ActiveWindowFocusReason, false},
        {"page hidden", true, Qt::OtherFocusReason, false},
        {"Tab before a design", false, Qt::TabFocusReason, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t;
        if (c.designed) t->DesignTBut->click();
        // Typed, not yet taken: a hand-over would show the stored 60 again.
        t->P1Length->setText(QStringLiteral("30"));
        t->FP2EarHeight = 1.6;  // the venue still holds 1.4
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QCoreApplication::sendEvent(t->P2stand, &out);
        EXPECT_EQ(t->FVenue->Plane2EarHeight == 1.6, c.handsOver);
        if (!c.designed) {
            EXPECT_EQ(t->P1Length->text(), "30");
        }
    }
}

// Hand-edited files of a manual Arvo design (angle 2 with index 1: the step
// "1.0", 1 degree), and its own file failing in a load pass once shown:
// each refused in one form, the window as the user sees it as it was while
// the message is up and after.
TEST(LoadRollback, EachRefusalNamesItsValueAndLineAndTheWindowStaysAsItWas) {
    TestWindow t;
    ShowActive(*t);
    t->Timer1Timer(), t->DesignTBut->click(), t->tbman->click(), t->LoadTBut->setFocus();
    const auto seen = [&] {
        QCoreApplication::processEvents();  // the posted paints, as under a message box
        return std::tuple(t->grab().toImage(), t->FStatusText, VenueFileText(*t->FVenue, "seen.ven"),
                          RigResultsInWindowOrder(ReadRigResults(*t->FVenue->LSArray)),
                          t->FInstallMode, t->installrad->isChecked(), t->tourrad->isChecked());
    };
    const QStringList saved = QString::fromStdString(VenueFileText(*t->FVenue, "hall.ven")).split("\r\n");
    const std::string oneDegree = ": step 1 (\"1.0\") of the Arvo cabinet gives 1";
    const struct {
        std::vector<std::pair<int, const char*>> edits;
        std::string error;
        int line;  // 0: a pass fails
        bool install = false;  // into a Bexa install window
    } cases[] = {
        {{{36, " 7.5"}, {37, "1"}}, "Splay angle 2 = 7.5" + oneDegree, 36},
        {{{36, "95.0"}, {37, "1"}}, "Splay angle 2 = 95" + oneDegree, 36},
        {{{36, "1.37"}, {37, "1"}}, "Splay angle 2 = 1.37" + oneDegree, 36},
        {{{37, "999"}}, "Splay index 2 = 999: no cabinet has a step 999", 37},
        {{{34, "1e308"}}, "Splay angle 1 = 1E308: beyond a full turn", 34},
        {{{30, "1e308"}}, "FTValue = 1E308: outside the 100 to 1000 of its up/down", 30},
        {{{30, "1e9"}}, "FTValue = 1000000000: outside the 100 to 1000 of its up/down", 30},
        {{{6, "99"}}, "NumBoxes1 = 99: more cabinets in the array than the 40 of the splay list", 6},
        {{{6, "0"}}, "NumBoxes1 = 0: outside the 1 to 16 cabinets of this model in a flown Arvo array", 6},
        {{}, "The array could not be set up", 0},
        {{{3, "MIXHobaBexa"}, {6, "1"}, {7, "1"}, {34, " 7.5"}, {35, "3"}}, "Splay angle 1 = 7.5: not one of the allowed angles 3.75, 0, -3.75, -7.5", 34},
        {{{3, "MIXHobaDovi"}, {6, "1"}, {7, "2"}, {34, " 7.5"}, {35, "3"}}, "Splay angle 1 = 7.5: the Dovi cabinet joins at 0", 34},
        {{{3, "Bexa"}, {6, "16"}, {24, "TRUE"}}, "The array could not be set up", 0, true},  // touring only
        {{{36, " 7.5"}, {37, "6"}}, "", 0},  // its own step: loads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        if (c.install) t->allbexarad->click(), t->DesignTBut->click(), t->installrad->click(), t->tbman->click();
        QStringList lines = saved;
        for (const auto& [at, text] : c.edits) lines[at - 1] = text;
        const std::string path = t.user.Path("edited.ven");
        WriteFile(path, lines.join("\r\n").toStdString());
        const auto before = seen();
        std::optional<decltype(seen())> atError;
        t.services->ClearCalls();
        t.services->ReportFailuresTo([&](const QString&) { atError = seen(); });
        t->FVenue->OnSetUp = [&, fail = c.line == 0 && !c.error.empty()]() mutable {
            if (fail && t->FStatusText.starts_with("LOADED VENUE")) fail = false, throw rtl::RuntimeError(0, c.error);
        };
        t.services->QueueOpenFile(QString::fromStdString(path));
        t.services->QueueAnswer(qtapp::Answer::No);  // not saved first
        t->LoadTButClick();
        t.services->ReportFailuresTo(nullptr), t->FVenue->OnSetUp = nullptr;
        if (c.error.empty()) continue;
        EXPECT_EQ(t.services->Errors().join("|").toStdString(),
                  c.line ? c.error + " (" + path + ", line " + std::to_string(c.line) + ")" : c.error);
        EXPECT_TRUE(atError && *atError == before);
        EXPECT_TRUE(seen() == before);
    }
    EXPECT_EQ(t.services->Errors(), QStringList{});
}

// Each type, flown and stacked where offered, at its largest and smallest
// first count, designed and then by hand (the lists' last steps, the top
// angle up), saved as it stands: a load takes it; after changes that move
// joints into other rows it also shows it alike.
TEST(LoadRollback, EveryFileTheWindowWritesLoadsAgain) {
    using T = TArrayType;
    using enum qtapp::UDBtnType;
    TestWindow t, bare, fresh;
    const std::string file = t.user.Path("written");
    const auto shown = [](const TForm1& f) {  // the front pick load, the top, the grids' angles
        QStringList s{f.FFlab->text(), QString::number(f.FVenue->TopHeight, 'f', 6)};
        for (const QTableWidget* g : {f.ArvoStrGrid, f.BexaStrGrid})
            for (int r = 0; !g->isHidden() && r < g->rowCount(); ++r) s << g->item(r, 1)->text();
        return s;
    };
    // From the largest or smallest first count, by hand unless no coverage stop is set; after each change
    // ('=' none, 'h' the lists' last steps and the top angle up: read only; '+' '-' step the count, '2' the
    // second up, 's' 'f' stack, hang: loaded into a fresh window) saved.
    const auto check = [&](TForm1& w, T type, bool stacked, bool fewest, const char* changes, bool coverage) {
        w.tbauto->click(), w.flyrad->click(), w.TypeRadio(type)->click(), (stacked ? w.stackrad : w.flyrad)->click();
        if (stacked != (w.FRigMode == 2)) return;  // a type that only hangs
        for (int k = 0; k < 40; ++k) w.numbox1updn->Press(fewest ? Prev : Next);
        if (!coverage) w.CovStop->setText("0");
        w.DesignTBut->click();
        if (coverage) w.tbman->click();
        ASSERT_EQ(w.FArrayType, ArrayTypeInfo(type).Name);
        for (const char* c = changes; *c; ++c) {
            SCOPED_TRACE(w.FArrayType + (stacked ? " stacked " : " flown ") + std::to_string(w.FNumBoxes1) + " " +
                         std::string(changes, c + 1));
            if (*c == '+' || *c == '-') w.numbox1updn->Press(*c == '+' ? Next : Prev);
            if (*c == '2') w.numbox2updn->Press(Next);
            if (*c == 's' || *c == 'f') (*c == 's' ? w.stackrad : w.flyrad)->click(), w.tbman->click();
            if (*c == 'h') {
                w.PageControl1->setCurrentWidget(w.ArrayTab), w.FormPaint(nullptr);
                std::vector<QComboBox*> lists(w.ArvoLists.begin(), w.ArvoLists.end());
                lists.insert(lists.end(), w.BexaLists.begin(), w.BexaLists.end());
                for (QComboBox* l : lists)
                    if (!l->isHidden() && l->isEnabled() && l->count() > 0)
                        l->setCurrentIndex(l->count() - 1), w.arraycombochangeExecute(l);
                w.A0sp->Press(Next);
            }
            w.FVenue->SaveToFile(file);
            if (*c == '=' || *c == 'h') {
                EXPECT_NO_THROW(w.ReadLoadableVenueFile(file + ".ven"));
                continue;
            }
            fresh.Load(ReadFile(file + ".ven"));  // a refusal fails the test
            EXPECT_EQ(shown(*fresh), shown(w));
        }
    };
    for (int code = 0; code < static_cast<int>(kArrayTypeCount); ++code)
        for (const bool stacked : {false, true})
            for (const bool fewest : {false, true}) check(*t, static_cast<T>(code), stacked, fewest, "=h", true);
    const struct { T type; bool stacked, fewest; const char* changes; bool coverage = true; } rows[] = {
        {T::Arvo, true, true, "+-"}, {T::Dovi, true, false, "-+"}, {T::ArvoGiraF, false, false, "-+-2"},
        {T::DoviElka, false, false, "-2s"}, {T::DoviElka, true, false, "-2"}, {T::BexaCadri, true, false, "-2"},
        {T::HobaBexa, false, false, "-+2-"}, {T::Arvo, false, false, "s"}, {T::Elka, false, false, "s"},
        {T::Bexa, true, false, "fs"}, {T::ArvoGiraF, false, false, "-", false}};  // no coverage stop
    for (const auto& r : rows) check(r.coverage ? *t : *bare, r.type, r.stacked, r.fewest, r.changes, r.coverage);
}

// A Hoba-Bexa design by hand keeps its joint at an allowed angle, no step
// of either model: loaded into a fresh start (the table's choice at 0), the
// venue page shows the file's -3.75 at the joint, the angle computed.
TEST(LoadRollback, AHobaBexaJointShowsTheAllowedAngleOfTheFile) {
    TestWindow a, b;
    a->TypeRadio(TArrayType::HobaBexa)->click(), a->DesignTBut->click(), a->tbman->click();
    AllowedAngles.ChosenIndex = 2, a->FSplay->Angle[a->FNumBoxes1] = -3.75;  // as its list sets it
    a->PassValuesToVenue();
    InitAllowedAngles();
    b.Load(VenueFileText(*a->FVenue, "subs.ven"));
    EXPECT_EQ(b->FVenue->LSArray->Splay->Angle[b->FNumBoxes1], -3.75);
    EXPECT_EQ(b->BexaStrGrid->item(0, 1)->text(), "-3.75");
    InitAllowedAngles();
}
