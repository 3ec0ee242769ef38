// The printed array report reads whole for every array type, flown and
// stacked, metric and imperial: every text on the paper, inside its own
// block, none on another.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/rules/count_limits.h"
#include "app/rules/print_layout.h"
#include "model/arrays/lsarray.h"
#include "model/hardware/box.h"
#include "app/tests/printed_text_boxes.h"
#include "app/tests/test_support.h"

namespace {

rtl::PrintedText Text(const char* s, rtl::Rect box, const char* block = "B",
                      rtl::Rect area = {0, 0, 100, 100}, int page = 0, double points = 8) {
    return rtl::PrintedText{s, box, page, points, block, area, rtl::Rect{0, 0, 200, 200}};
}

}  // namespace

TEST(PrintedTextBoxes, FaultsFound) {
    const struct {
        const char* what;
        std::vector<rtl::PrintedText> texts;
        size_t faults;
    } cases[] = {
        {"apart, inside", {Text("a", {0, 0, 10, 10}), Text("b", {10, 0, 20, 10})}, 0},
        {"touching lines", {Text("a", {0, 0, 10, 10}), Text("b", {0, 10, 10, 20})}, 0},
        {"on one another", {Text("a", {0, 0, 10, 10}), Text("b", {5, 9, 20, 19})}, 1},
        {"drawn again in place", {Text("a", {0, 0, 10, 10}), Text("a", {0, 0, 10, 10})}, 0},
        {"same text elsewhere", {Text("a", {0, 0, 10, 10}), Text("a", {1, 0, 11, 10})}, 1},
        {"other pages", {Text("a", {0, 0, 10, 10}), Text("b", {0, 0, 10, 10}, "B", {0, 0, 100, 100}, 1)}, 0},
        {"out of block", {Text("a", {95, 0, 105, 10})}, 1},
        {"off the page and block", {Text("a", {195, 0, 205, 10}, "B", {0, 0, 300, 300})}, 1},
        {"blank texts", {Text("  ", {0, 0, 10, 10}), Text("b", {0, 0, 10, 10})}, 0},
        {"too small", {Text("a", {0, 0, 10, 10}, "B", {0, 0, 100, 100}, 0, 5.5)}, 1},
        {"just 6 pt", {Text("a", {0, 0, 10, 10}, "B", {0, 0, 100, 100}, 0, 5.99)}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedTextFaults(c.texts).size(), c.faults) << c.what;
}

namespace {

struct ReportCase {
    std::string type;
    int rigMode;
    bool metric;
    int n1 = 0, n2 = 0;  // 0: the most cabinets the type takes
    std::string file = "d.ven";  // its name is the venue's name on paper
    bool combinationGrid = false;
};

// Prints the array report of `c`; its texts.
std::vector<rtl::PrintedText> PrintReport(const ReportCase& c) {
    TestWindow w;
    const rules::ArrayType type = *FindArrayType(c.type);
    const rules::BoxLimits limits = *rules::BoxLimitsFor(type, c.rigMode, false);
    const rules::BoxCounts n = rules::ClampBoxCounts(
        type, limits, {c.n1 ? c.n1 : limits.Max1, c.n2 ? c.n2 : limits.Max2, limits.Max3},
        c.n2 ? rules::CountBeingChanged::Second : rules::CountBeingChanged::None);
    std::string design = VenueDesign(c.type, n.N1, n.N2, c.rigMode);
    if (c.combinationGrid) design.replace(design.find("\r\n350\r\nFALSE\r\n"), 14, "\r\n350\r\nTRUE\r\n");
    w.Load(design, c.file);
    w->FNumBoxes3 = n.N3;
    if (!c.metric) w->ImperialRad->setChecked(true);
    w->DesignTButClick();
    // A stack of a type that only hangs loads flown.
    EXPECT_EQ(w->FRigMode, IsAnyOf(type, {TArrayType::Rudd, TArrayType::Ivor, TArrayType::IvorDovi}) ? 1 : c.rigMode);
    return PrintPage(w, 1);
}

}  // namespace

TEST(PrintedReport, EveryTextWholeInItsBlock) {
    std::vector<ReportCase> cases;
    for (const TArrayTypeInfo& t : kArrayTypes) cases.push_back({std::string(t.Name), 1, true});
    for (const char* t : {"Arvo", "Bexa", "Rudd", "Dovi", "Elka", "MIXDoviElka", "Ivor", "MIXIvorDovi",
                          "MIXBexaCadri"})
        cases.push_back({t, 2, true});
    for (const char* t : {"Arvo", "MIXArvoBexa", "MIXRuddArvo", "MIXIvorDoviElka"})
        cases.push_back({t, 1, false});
    for (const char* t : {"Dovi", "MIXDoviElka"}) cases.push_back({t, 2, false});
    // Three racks of up to twelve cabinets, wider than the page at the
    // rules' rack width, and a mix whose rack width follows the other model;
    // short mini layouts; a venue name too long for the table's heading.
    cases.push_back({"Arvo", 1, true, 10});
    cases.push_back({"Bexa", 2, true, 6});
    cases.push_back({"MIXRuddArvo", 1, true, 4, 13});
    cases.push_back({"MIXRuddArvo", 1, false, 3, 15});
    cases.push_back({"Dovi", 1, true, 3});
    cases.push_back({"MIXHobaDovi", 1, true, 3, 6});
    cases.push_back({"Arvo", 1, true, 8, 0,
                     "The Grand Municipal Auditorium and Conference Centre of the Northern Riverside "
                     "District, Main Hall with Balcony and Side Galleries.ven"});
    // The longest flying-detail title, the combination grid's, in the
    // narrower stacked block of every type that stacks with that grid.
    for (const char* t : {"Bexa", "Dovi", "Elka", "MIXDoviElka", "MIXBexaCadri"})
        cases.push_back({t, 2, true, 0, 0, "d.ven", true});
    cases.push_back({"MIXDoviElka", 1, true, 0, 0, "d.ven", true});
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.n1) + "/" + std::to_string(c.n2) +
                     (c.rigMode == 2 ? " stacked" : " flown") + (c.metric ? "" : " imperial") +
                     (c.combinationGrid ? " combination grid" : ""));
        const std::vector<rtl::PrintedText> texts = PrintReport(c);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const rtl::PrintedText& t) {
                      return t.text == "Flying Detail - side view - Grid = Combination Grid";
                  }), c.combinationGrid ? 1 : 0);
        int pages = 0;
        for (const rtl::PrintedText& t : texts) pages = std::max(pages, t.page + 1);
        EXPECT_EQ(pages, c.type == "MIXArvoBexa" || c.type == "MIXBexaDovi" ? 2 : 1);
        const std::vector<std::string> faults = PrintedTextFaults(texts);
        EXPECT_TRUE(faults.empty()) << Listed(faults);
    }
}

// A ground stack has no pick points: whatever stacked type, chosen before or
// after the stacked rig, the array page hides the pick loads and the printed
// report reads "NA" for both.
TEST(PrintedReport, StackedArraysReadNoPickLoads) {
    const struct { const char* radio; bool mixed, stackedFirst; } cases[] = {
        {"allarvorad", false, false},     {"allbexarad", false, false},
        {"alldovirad", false, false},     {"AllElkarad", false, false},
        {"mixdovielkarad", true, false},  {"allarvorad", false, true},
        {"allbexarad", false, true},      {"mixdovielkarad", true, true},
        {"mixBexaCadrirad", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + (c.stackedFirst ? " chosen stacked" : " then stacked"));
        TestWindow w;
        auto choose = [&] {
            w->boxchoicePC->setCurrentWidget(c.mixed ? w->Mixedts : w->Singlets);
            w->findChild<QRadioButton*>(QString::fromLatin1(c.radio))->click();
        };
        w->show();
        if (!c.stackedFirst) choose();
        w->PageControl1->setCurrentWidget(w->ArrayTab);
        w->stackrad->click();
        if (c.stackedFirst) choose();
        w->DesignTBut->click();
        w->ArrayTBut->click();
        ASSERT_EQ(w->FRigMode, 2);
        for (QRadioButton* b : {w->FandRPPrad, w->liftbarrad, w->lb1prad, w->Lbshacklerad, w->lbfrad, w->lbrrad})
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();  // no pick, lift or side
        EXPECT_FALSE(w->FFlab->isVisible());
        EXPECT_FALSE(w->FRlab->isVisible());

        const std::vector<rtl::PrintedText> texts = PrintPage(w, 1);
        std::vector<std::string> loads;
        for (size_t k = 0; k + 1 < texts.size(); ++k)
            if (texts[k].text.rfind("Load on ", 0) == 0) loads.push_back(texts[k + 1].text);
        EXPECT_EQ(loads, (std::vector<std::string>{" = NA kg", " = NA kg"}));
    }
}

namespace {

// The value written on the mechanical report's line of `label`: the text
// after it on the same line, "" when the line has none.
std::optional<std::string> MechanicalValue(const std::vector<rtl::PrintedText>& texts,
                                           const std::string& label) {
    for (const rtl::PrintedText& l : texts) {
        if (l.block != rules::kMechanicalBlock || l.text != label) continue;
        std::string value;
        for (const rtl::PrintedText& v : texts)
            if (v.block == l.block && v.page == l.page && v.box.top == l.box.top &&
                v.box.left > l.box.left)
                value += v.text;
        return value;
    }
    return std::nullopt;
}

}  // namespace

// A one-point lift: the printed hole and grid angle are the array page's,
// the angle as the grid hangs (the rig's lift-bar angle negated, the Elka's
// less its top-angle offset); without a hole in reach the hole reads "NA"
// and no angle is printed, as on the screen.
TEST(PrintedReport, LiftBarFiguresAsTheArrayPageShowsThem) {
    const struct {
        const char* type;
        int n1;
        const char* topAngle;  // the design's grid angle, before the design
        bool autoDesign;
        bool holeInReach;
        const char* step = "";  // by hand, each splay and its step of the table
    } cases[] = {
        {"Bexa", 8, "2", true, true},
        {"Ivor", 6, "2", true, true},
        {"Elka", 3, "2", true, true},
        {"Dovi", 6, "2", true, true},
        // A grid angle no hole of the bar comes within 2.5 degrees of.
        {"Elka", 3, "-60", false, false, "20\r\n0"},
        {"Bexa", 8, "40", false, false, "1\r\n1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " top angle " + c.topAngle);
        TestWindow w;
        std::string design = VenueDesign(c.type, c.n1, 0, 1);
        design.replace(design.find("TRUE\r\nFRONT\r\n1\r\n"), 16,
                       std::string(c.autoDesign ? "TRUE" : "FALSE") + "\r\nFRONT\r\n4\r\n");
        const std::string firstAngle = "\r\nFALSE\r\n2\r\n0\r\n";
        design.replace(design.find(firstAngle), firstAngle.size(),
                       "\r\nFALSE\r\n" + std::string(c.topAngle) + "\r\n0\r\n");
        const std::string anySplay = "\r\n1\r\n0\r\n";
        for (std::size_t at; !c.autoDesign && (at = design.find(anySplay)) != std::string::npos;)
            design.replace(at, anySplay.size(), "\r\n" + std::string(c.step) + "\r\n");
        w.Load(design);
        ASSERT_EQ(w->FPickOption, 4);
        if (c.autoDesign) w->DesignTButClick();
        const std::vector<rtl::PrintedText> texts = PrintPage(w, 1);
        // The report reads whole.
        const std::vector<std::string> faults = PrintedTextFaults(texts);
        EXPECT_TRUE(faults.empty()) << Listed(faults);
        const std::string hole = w->bestholelab->text().toStdString();
        const std::string angle = w->bestanglab->text().toStdString();
        EXPECT_EQ(hole == "NA", !c.holeInReach) << hole;
        EXPECT_EQ(MechanicalValue(texts, "Nearest Hole in lift bar "), " = " + hole);
        EXPECT_EQ(MechanicalValue(texts, "Actual angle of grid "),
                  c.holeInReach ? " = " + angle + " Deg" : "");
        if (!c.holeInReach) continue;
        // The sign and the offset, from the array's own figures (3 digits).
        TLoudspeakerArray& a = *w->CurrentArray();
        const double offset = std::string(c.type) == "Elka" ? a.CurrentBox->BottomFaceAngle : 0.0;
        const double want = -a.LiftBarGridAngle - offset;
        EXPECT_NEAR(std::stod(angle), want, 0.005 * std::fabs(want) + 0.005);
    }
}

// A Bexa's rig choice an Arvo or a Rudd cannot have, from the Array page or
// a file, or a Hoba file's stack: it hangs from front and rear, plain grid, touring,
// with its own force, on screen, on paper and in its file.
TEST(PrintedReport, AChoiceTheTypeCannotHaveIsNoneOfItsRig) {
    const std::function<void(TestWindow&)> lift = [](TestWindow& t) { t->liftbarrad->click(); };
    const struct { std::function<void(TestWindow&)> bexaChoice; const char *radio, *force;
                   std::string file = ""; const char* side = "0"; double hung = 0.0; } cases[] = {
        {lift, "allarvorad", "550"}, {lift, "allruddrad", "450"},
        {[](TestWindow& t) { t->KelvarCB->click(); }, "allarvorad", "550"},
        {nullptr, "install, then an Arvo file with both", "350"},  // the file's force
        // Its side kept; hung as the Flown radio hangs it: 8 x 0.49 m + 4 m.
        {nullptr, "install, then a stacked Hoba file", "350", VenueDesign("Hoba", 8, 0, 2), "1", 7.92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        TestWindow t;
        t->allbexarad->click(), t->DesignTBut->click(), t->ArrayTBut->click();
        if (c.bexaChoice) {
            c.bexaChoice(t), t->VenTBut->click();
            t->findChild<QRadioButton*>(QString::fromLatin1(c.radio))->click(), t->DesignTBut->click();
        } else {
            std::string design = VenueDesign("Arvo", 8, 0, 1);
            design.replace(design.find("\r\nFRONT\r\n1\r\n"), 12, "\r\nFRONT\r\n4\r\n");
            design.replace(design.find("\r\nFALSE\r\n2\r\n0\r\n"), 8, "\r\nTRUE");
            t->installrad->click(), t.services->QueueAnswer(qtapp::Answer::No);  // not saved
            t.Load(c.file.empty() ? design : c.file);
        }
        t->ArrayTBut->click();
        EXPECT_TRUE(t->FandRPPrad->isChecked() && t->tourrad->isChecked() && !t->FFlab->isHidden());
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 t->liftbarrad, t->lb1prad, t->Lbshacklerad, t->lbfrad, t->lbrrad, t->KelvarCB})
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_EQ(t->FTedit->text(), c.force);
        const std::vector<rtl::PrintedText> texts = PrintPage(t, 1);
        const std::string front = MechanicalValue(texts, "Load on Front Pick Point ").value_or(" = NA");
        EXPECT_NEAR(std::atof(front.c_str() + 3), t->FFlab->text().split(' ')[0].toDouble(), 0.5);
        EXPECT_EQ(MechanicalValue(texts, "Nearest Hole in lift bar "), std::nullopt);
        for (const rtl::PrintedText& p : texts) EXPECT_EQ(p.text.find("Combination Grid"), std::string::npos);
        ASSERT_TRUE(t->SaveVenueAs(t.user.Path("saved")));
        const QStringList l = QString::fromStdString(ReadFile(t.user.Path("saved.ven"))).split("\r\n");
        // Front and rear picks, no lift bar, the force, the plain grid.
        EXPECT_EQ(QStringList({l[25], l[26], l[27], QString::number(l[29].toDouble()), l[30]}),
                  (QStringList{"1", c.side, "1", c.force, "FALSE"}));
        if (c.hung > 0.0) {
            EXPECT_NEAR(l[3].toDouble(), c.hung, 1e-9);
        }
    }
}
