// A load refused late, after the window had started to show the file, and
// the ear-height radios' leaving, which hands the ear heights over only when
// the user moves on once a design has started.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <QImage>

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/array_readout.h"
#include "app/tests/test_support.h"
#include "platform/core/errors.h"
#include "platform/qtapp/updown.h"
#include "venue/model/venue.h"
#include "venue/storage/venue_storage.h"

namespace {

// The window as the user sees it: the whole window drawn (the posted paints
// run first, as under a message box), the status line, the design and the
// rig figures the rigging library gives for it.
struct Seen {
    QImage window;
    std::string status, design;
    std::array<double, 8> rig;
    bool operator==(const Seen&) const = default;
};
Seen SeenIn(TForm1& w) {
    QCoreApplication::processEvents();
    return {w.grab().toImage(), w.FStatusText, VenueFileText(*w.FVenue, "seen.ven"),
            RigResultsInWindowOrder(ReadRigResults(*w.FVenue->LSArray))};
}

// A venue file with some of its lines (counted from 1) replaced.
std::string WithLines(const std::string& file, const std::vector<std::pair<int, std::string>>& edits) {
    std::istringstream in(file);
    std::string line, out;
    for (int n = 1; std::getline(in, line); ++n) {
        for (const auto& [at, text] : edits)
            if (at == n) line = text + "\r";
        out += line + "\n";
    }
    return out;
}

// Loads `path` through the Load button over a design not saved (the
// question answered No), keeping what the window shows when the error box
// comes up.
std::optional<Seen> LoadRecordingTheErrorBox(TestWindow& t, const std::string& path) {
    std::optional<Seen> atError;
    t.services->ReportFailuresTo([&](const QString&) { atError = SeenIn(*t); });
    t.services->QueueOpenFile(QString::fromStdString(path));
    t.services->QueueAnswer(qtapp::Answer::No);
    t->LoadTButClick();
    t.services->ReportFailuresTo(nullptr);
    return atError;
}

}  // namespace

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

// Hand-edited files of a manual flown Arvo design of 10 cabinets: each is
// refused in one form (what is wrong with which value, the file and its
// line), and the window is as it was while the message is up and after.
// Angle 2 with index 1 is the step "1.0" of the Arvo table: 1 degree.
TEST(LoadRollback, EachRefusedValueIsNamedWithItsLineAndTheWindowStaysAsItWas) {
    TestWindow t;
    ShowActive(*t);
    t->Timer1Timer();  // the start-up's first paint
    t->DesignTBut->click();
    t->tbman->click();
    t->LoadTBut->setFocus();
    t->FVenue->SaveToFile(t.user.Path("hall"));
    const std::string saved = ReadFile(t.user.Path("hall.ven"));
    const std::string beyondTable = ": step 1 (\"1.0\") of the Arvo cabinet gives 1";
    const struct {
        std::vector<std::pair<int, std::string>> edits;
        std::string error;
        int line;
    } cases[] = {
        {{{36, " 7.5"}, {37, "1"}}, "Splay angle 2 = 7.5" + beyondTable, 36},
        {{{36, "95.0"}, {37, "1"}}, "Splay angle 2 = 95" + beyondTable, 36},
        {{{36, "1.37"}, {37, "1"}}, "Splay angle 2 = 1.37" + beyondTable, 36},
        {{{37, "999"}}, "Splay index 2 = 999: no cabinet has a step 999", 37},
        {{{37, "-3"}}, "Splay index 2 = -3: no cabinet has a step -3", 37},
        {{{34, "1e308"}}, "Splay angle 1 = 1E308: beyond a full turn", 34},
        {{{30, "1e308"}}, "FTValue = 1E308: outside the 100 to 1000 of its up/down", 30},
        {{{30, "1e9"}}, "FTValue = 1000000000: outside the 100 to 1000 of its up/down", 30},
        {{{6, "99"}}, "NumBoxes1 = 99: more cabinets in the array than the 40 of the splay list", 6},
        {{{6, "0"}}, "NumBoxes1 = 0: outside the 1 to 16 cabinets of this model in a flown Arvo array", 6},
        {{{10, "3e9"}}, "Plane1Length = 3000000000: outside the 0 to 1000 m of its up/down", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string path = t.user.Path("edited.ven");
        WriteFile(path, WithLines(saved, c.edits));
        const Seen before = SeenIn(*t);
        t.services->ClearCalls();
        const std::optional<Seen> atError = LoadRecordingTheErrorBox(t, path);
        EXPECT_EQ(t.services->Errors(),
                  QStringList{QString::fromStdString(c.error + " (" + path + ", line " + std::to_string(c.line) + ")")});
        ASSERT_TRUE(atError.has_value());
        EXPECT_TRUE(*atError == before);
        const Seen after = SeenIn(*t);
        EXPECT_TRUE(after.window == before.window);
        EXPECT_EQ(after.status, before.status);
        EXPECT_EQ(after.design, before.design);
        EXPECT_EQ(after.rig, before.rig);
    }
    // The same angles with their own steps load.
    WriteFile(t.user.Path("stepped.ven"), WithLines(saved, {{36, " 7.5"}, {37, "6"}}));
    EXPECT_FALSE(LoadRecordingTheErrorBox(t, t.user.Path("stepped.ven")).has_value());
}

// A load pass that fails after the window began to show the file (here its
// first set-up once the status line says so): the window, its picture
// included, is put back before the message comes up.
TEST(LoadRollback, APassFailingLatePutsTheWindowBackBeforeItsMessage) {
    TestWindow other;
    other->allbexarad->click();
    other->DesignTBut->click();
    other->FVenue->SaveToFile(other.user.Path("bexa"));

    TestWindow t;
    ShowActive(*t);
    t->Timer1Timer();  // the start-up's first paint
    t->DesignTBut->click();
    t->LoadTBut->setFocus();
    const Seen before = SeenIn(*t);
    bool failed = false;
    t->FVenue->OnSetUp = [&] {
        if (!failed && t->FStatusText.starts_with("LOADED VENUE")) {
            failed = true;
            throw rtl::RuntimeError(0, "The array could not be set up");
        }
    };
    const std::optional<Seen> atError = LoadRecordingTheErrorBox(t, other.user.Path("bexa.ven"));
    t->FVenue->OnSetUp = nullptr;
    EXPECT_EQ(t.services->Errors(), QStringList{"The array could not be set up"});
    ASSERT_TRUE(atError.has_value());
    EXPECT_TRUE(atError->window == before.window);
    EXPECT_EQ(atError->status, before.status);
    EXPECT_EQ(atError->design, before.design);
    EXPECT_TRUE(SeenIn(*t) == before);
}
