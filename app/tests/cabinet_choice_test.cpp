// The cabinet choice through the window: the type radios, the count limits
// per type and rig mode, the count up/downs and the array controls that
// follow the type.  Controls are found by name, as a user's clicks reach them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/background1.h"
#include "model/hardware/splay.h"
#include "platform/qtapp/updown.h"
#include "app/tests/test_support.h"

namespace {

// Two scratch directories, user and program, handed to each window through Env(). Every test
// declares its Folders before its window, so the window is destroyed before the directories it was
// given.
struct Folders {
    ScratchDir user, program;
    TForm1Environment Env() const { return TestEnv(user, program); }
};

// Looks up a child of the window by type and object name, searching the whole child tree. A
// missing control records a non-fatal failure that names it, and the function returns null.
template <class W>
W* Named(TForm1& w, const char* name) {
    W* c = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Chooses a type as a click on its radio would.
void Choose(TForm1& w, const char* radio) {
    // The radio is found by name the same way a user's click would reach it, so a wrong name shows
    // up as a failure that carries that name.
    QRadioButton* r = Named<QRadioButton>(w, radio);
    r->setChecked(false);
    r->setChecked(true);
}

// Maps count 1, 2 or 3 to its up/down by name. Any k other than 1 or 2 gives the third up/down.
qtapp::UpDown* UpDown(TForm1& w, int k) {
    return Named<qtapp::UpDown>(w, k == 1 ? "numbox1updn" : k == 2 ? "numbox2updn" : "numbox3updn");
}

// The text of a named line edit, converted for comparison with std::to_string of a count.
std::string Text(TForm1& w, const char* edit) {
    return Named<QLineEdit>(w, edit)->text().toStdString();
}

// A maximum and minimum for each of the three counts, plus the limit on their sum. A count given
// 0/0 has no room at all, as the second count of a single type does.
struct Lim {
    int max1, min1, max2, min2, max3, min3, total;
};

// The limits as the count up/downs and the total show them.
Lim Shown(TForm1& w) {
    // The limits are read from the up/downs' Max and Min rather than from the form's own count
    // fields, so the test checks what a user can actually reach. The total is read from
    // FBoxMaxTotal.
    return {UpDown(w, 1)->Max(), UpDown(w, 1)->Min(), UpDown(w, 2)->Max(), UpDown(w, 2)->Min(),
            UpDown(w, 3)->Max(), UpDown(w, 3)->Min(), w.FBoxMaxTotal};
}

// Field-by-field equality over all seven members, which EXPECT_EQ needs to compare Lim values.
bool operator==(const Lim& a, const Lim& b) {
    return a.max1 == b.max1 && a.min1 == b.min1 && a.max2 == b.max2 && a.min2 == b.min2 &&
           a.max3 == b.max3 && a.min3 == b.min3 && a.total == b.total;
}

// Prints each count as max/min followed by the total, for example "16/1 0/0 0/0 total 16", so a
// failed comparison shows every pair.
std::ostream& operator<<(std::ostream& o, const Lim& l) {
    return o << l.max1 << "/" << l.min1 << " " << l.max2 << "/" << l.min2 << " " << l.max3 << "/"
             << l.min3 << " total " << l.total;
}

// Runs each of the 19 types in both rig modes, with Install off and on: 76 fresh windows in all.
// In each one it checks the shown limits and checks that the starting counts lie within them.
TEST(CabinetChoice, LimitsOfEveryTypeFlownStackedTouringInstall) {
    struct Case {
        const char* radio;
        Lim touring, install, stacked;  // flown touring, flown install, stacked
    };
    // Each row holds three limit sets. For example, allbexarad allows 16 flown touring, 12 flown
    // install and 6 stacked, and the stacked minimum is 2. MIXIVORDOVIELKARAD is the only row with
    // room in the third count.
    const Case cases[] = {
        {"allarvorad", {16, 1, 0, 0, 0, 0, 16}, {16, 1, 0, 0, 0, 0, 16}, {6, 2, 0, 0, 0, 0, 6}},
        {"allbexarad", {16, 1, 0, 0, 0, 0, 16}, {12, 1, 0, 0, 0, 0, 12}, {6, 2, 0, 0, 0, 0, 6}},
        {"alldovirad", {16, 1, 0, 0, 0, 0, 16}, {12, 1, 0, 0, 0, 0, 12}, {6, 2, 0, 0, 0, 0, 6}},
        {"AllElkarad", {6, 1, 0, 0, 0, 0, 6}, {6, 1, 0, 0, 0, 0, 6}, {3, 1, 0, 0, 0, 0, 3}},
        {"allruddrad", {16, 1, 0, 0, 0, 0, 16}, {16, 1, 0, 0, 0, 0, 16}, {16, 1, 0, 0, 0, 0, 16}},
        {"allarvoxrad", {12, 1, 0, 0, 0, 0, 12}, {12, 1, 0, 0, 0, 0, 12}, {12, 1, 0, 0, 0, 0, 12}},
        {"allivorrad", {8, 1, 0, 0, 0, 0, 8}, {8, 1, 0, 0, 0, 0, 8}, {8, 1, 0, 0, 0, 0, 8}},
        {"mixarvobexarad", {15, 1, 8, 1, 0, 0, 16}, {15, 1, 8, 1, 0, 0, 16}, {15, 1, 8, 1, 0, 0, 16}},
        {"mixarvogirafrad", {15, 1, 2, 1, 0, 0, 16}, {15, 1, 2, 1, 0, 0, 16}, {15, 1, 2, 1, 0, 0, 16}},
        {"mixBexaCadrirad", {15, 1, 2, 1, 0, 0, 16}, {15, 1, 2, 1, 0, 0, 16}, {15, 1, 2, 1, 0, 0, 16}},
        {"mixbexadoviRAD", {15, 1, 8, 1, 0, 0, 16}, {15, 1, 8, 1, 0, 0, 16}, {15, 1, 8, 1, 0, 0, 16}},
        {"mixdovielkarad", {15, 1, 2, 1, 0, 0, 16}, {11, 1, 2, 1, 0, 0, 12}, {5, 1, 2, 1, 0, 0, 6}},
        {"mixruddarvorad", {15, 1, 15, 1, 0, 0, 16}, {15, 1, 15, 1, 0, 0, 16}, {15, 1, 15, 1, 0, 0, 16}},
        {"mixruddbexarad", {15, 1, 8, 1, 0, 0, 16}, {15, 1, 8, 1, 0, 0, 16}, {15, 1, 8, 1, 0, 0, 16}},
        {"mixarvoxbexarad", {8, 1, 10, 1, 0, 0, 14}, {8, 1, 10, 1, 0, 0, 14}, {8, 1, 10, 1, 0, 0, 14}},
        {"mixhobadovirad", {6, 1, 12, 1, 0, 0, 13}, {6, 1, 12, 1, 0, 0, 13}, {6, 1, 12, 1, 0, 0, 13}},
        {"mixivordovirad", {4, 1, 10, 1, 0, 0, 14}, {4, 1, 10, 1, 0, 0, 14}, {4, 1, 10, 1, 0, 0, 14}},
        {"MIXIVORELKARAD", {4, 1, 6, 1, 0, 0, 10}, {4, 1, 6, 1, 0, 0, 10}, {4, 1, 6, 1, 0, 0, 10}},
        {"MIXIVORDOVIELKARAD", {4, 1, 9, 1, 2, 1, 15}, {4, 1, 9, 1, 2, 1, 15}, {4, 1, 9, 1, 2, 1, 15}},
    };
    // Errors reported while rec is alive are collected into rec.errors, which must be empty at the
    // end.
    ErrorRecorder rec;
    for (const Case& c : cases) {
        for (int mode : {1, 2}) {
            for (bool install : {false, true}) {
                // Every combination gets new folders and a new window, so no earlier choice
                // carries into the next one.
                Folders f;
                TForm1 w(f.Env());
                // The rig mode is set before the type is chosen, so the limits that follow the
                // choice are worked out for that mode. Mode 2 selects the stacked column of the
                // table.
                w.FRigMode = mode;
                Choose(w, c.radio);
                // Install is checked after the type, so the limits must also follow the install
                // radio, not only the type radio.
                if (install) Named<QRadioButton>(w, "installrad")->setChecked(true);
                // Hoba and Ivor hang whatever the rig mode was.
                const Lim want = mode == 2 ? c.stacked : install ? c.install : c.touring;
                // Worked example: allbexarad in mode 1 with Install checked must show
                // {12,1,0,0,0,0,12}. In mode 2 the stacked set {6,2,...,6} applies whether Install
                // is checked or not.
                EXPECT_EQ(Shown(w), want) << c.radio << " mode " << mode << " install " << install;
                // The counts lie within the limits and the boxes show them.
                EXPECT_GE(w.FNumBoxes1, want.min1);
                EXPECT_LE(w.FNumBoxes1, want.max1);
                // The sum of all three counts must not exceed the total limit.
                EXPECT_LE(w.FNumBoxes1 + w.FNumBoxes2 + w.FNumBoxes3, want.total) << c.radio;
                // The count box and the up/down position must both agree with FNumBoxes1.
                EXPECT_EQ(Text(w, "NumBoxes"), std::to_string(w.FNumBoxes1));
                EXPECT_EQ(UpDown(w, 1)->Position(), w.FNumBoxes1);
            }
        }
    }
    EXPECT_TRUE(rec.errors.isEmpty()) << rec.errors.join("\n").toStdString();
}

// Counts set as a loaded venue would set them, then limited.
void SetCounts(TForm1& w, int n1, int n2, int n3 = 0) {
    w.FNumBoxes1 = n1;
    w.FNumBoxes2 = n2;
    w.FNumBoxes3 = n3;
    w.SetBoxLimits();
}

// Each case chooses a type, sets the counts, then either chooses a second type or presses one
// up/down, and checks the three counts, the three boxes and the first two positions. Raising one
// count past the total takes the overflow from another count. For Arvo Bexa with a total of 16,
// raising count 1 from 14/2 gives 15/1, while lowering count 1 from 15/1 gives 14/1 and leaves
// count 2 alone. For Ivor Dovi Elka with a total of 15, raising count 3 from 4/9/1 gives 4/8/2,
// but raising count 1 from 3/9/1 gives 4/9/1 because 14 still fits.
TEST(CabinetChoice, WorkedSequences) {
    struct Case {
        const char* name;
        const char* first;  // type radio
        int n1, n2, n3;
        const char* second;  // a type radio chosen next, or nullptr
        int upDown;          // count whose up/down is pressed, or 0
        qtapp::UDBtnType button;
        int w1, w2, w3;
    };
    using B = qtapp::UDBtnType;
    const Case cases[] = {
        {"Rudd Arvo 2/14 to Hoba Dovi", "mixruddarvorad", 2, 14, 0, "mixhobadovirad", 0, B::Next, 6, 1, 0},
        {"Arvo Bexa 14/2, count 1 up", "mixarvobexarad", 14, 2, 0, nullptr, 1, B::Next, 15, 1, 0},
        {"Arvo Bexa 15/1, count 2 up", "mixarvobexarad", 15, 1, 0, nullptr, 2, B::Next, 14, 2, 0},
        {"Arvo Bexa 15/1, count 1 down", "mixarvobexarad", 15, 1, 0, nullptr, 1, B::Prev, 14, 1, 0},
        {"Ivor Dovi Elka 4/9/1, count 3 up", "MIXIVORDOVIELKARAD", 4, 9, 1, nullptr, 3, B::Next, 4, 8, 2},
        {"Ivor Dovi Elka 4/8/2, count 2 up", "MIXIVORDOVIELKARAD", 4, 8, 2, nullptr, 2, B::Next, 4, 9, 1},
        {"Ivor Dovi Elka 3/9/1, count 1 up", "MIXIVORDOVIELKARAD", 3, 9, 1, nullptr, 1, B::Next, 4, 9, 1},
        {"Arvo 10 to Bexa keeps 10", "allarvorad", 10, 0, 0, "allbexarad", 0, B::Next, 10, 0, 0},
        {"Arvo Bexa 8/3 to Elka drops the second count", "mixarvobexarad", 8, 3, 0, "AllElkarad", 0, B::Next, 6, 0, 0},
        {"Hoba Bexa 8/6 to Ivor Dovi Elka", "mixarvoxbexarad", 8, 6, 0, "MIXIVORDOVIELKARAD", 0, B::Next, 4, 6, 1},
    };
    ErrorRecorder rec;
    for (const Case& c : cases) {
        Folders f;
        TForm1 w(f.Env());
        Choose(w, c.first);
        SetCounts(w, c.n1, c.n2, c.n3);
        // The starting counts must survive SetBoxLimits unchanged, otherwise the case would not
        // start from the state its name describes. ASSERT stops the test at that point.
        ASSERT_EQ(w.FNumBoxes1, c.n1) << c.name;
        ASSERT_EQ(w.FNumBoxes2, c.n2) << c.name;
        if (c.second != nullptr) Choose(w, c.second);
        if (c.upDown != 0) {
            // Press reports whether the up/down moved, and every case here expects it to move.
            EXPECT_TRUE(UpDown(w, c.upDown)->Press(c.button)) << c.name;
        }
        EXPECT_EQ(w.FNumBoxes1, c.w1) << c.name;
        EXPECT_EQ(w.FNumBoxes2, c.w2) << c.name;
        EXPECT_EQ(w.FNumBoxes3, c.w3) << c.name;
        EXPECT_EQ(Text(w, "NumBoxes"), std::to_string(c.w1)) << c.name;
        // The second and third count boxes are checked by their object names, NUMxaED and
        // numbox3ed.
        EXPECT_EQ(Text(w, "NUMxaED"), std::to_string(c.w2)) << c.name;
        EXPECT_EQ(Text(w, "numbox3ed"), std::to_string(c.w3)) << c.name;
        EXPECT_EQ(UpDown(w, 1)->Position(), c.w1) << c.name;
        EXPECT_EQ(UpDown(w, 2)->Position(), c.w2) << c.name;
    }
    EXPECT_TRUE(rec.errors.isEmpty()) << rec.errors.join("\n").toStdString();
}

// A fresh window starts with 10 flown cabinets. Switching to stacked and calling SetBoxLimits
// clamps 10 down to the stacked maximum of 6, with a minimum of 2, matching the allarvorad stacked
// row.
TEST(CabinetChoice, ArvoFlownTenSwitchedToStackedLeavesSix) {
    Folders f;
    TForm1 w(f.Env());
    ASSERT_EQ(w.FNumBoxes1, 10);
    w.FRigMode = 2;  // as the stack radio sets it
    w.SetBoxLimits();
    EXPECT_EQ(w.FNumBoxes1, 6);
    EXPECT_EQ(Text(w, "NumBoxes"), "6");
    EXPECT_EQ(UpDown(w, 1)->Min(), 2);
    EXPECT_EQ(UpDown(w, 1)->Max(), 6);
}

// Starting from 10, one Next gives 11 and two Prevs give 9. Both the box and FNumBoxes1 follow
// each press.
TEST(CabinetChoice, CountBoxFollowsTheUpDown) {
    Folders f;
    TForm1 w(f.Env());
    ASSERT_TRUE(UpDown(w, 1)->Press(qtapp::UDBtnType::Next));
    EXPECT_EQ(Text(w, "NumBoxes"), "11");
    ASSERT_TRUE(UpDown(w, 1)->Press(qtapp::UDBtnType::Prev));
    ASSERT_TRUE(UpDown(w, 1)->Press(qtapp::UDBtnType::Prev));
    EXPECT_EQ(Text(w, "NumBoxes"), "9");
    EXPECT_EQ(w.FNumBoxes1, 9);
}

// FCabinetHandlerRuns counts the cabinet handler's runs. The test expects exactly one run per real
// change made by a user.
TEST(CabinetChoice, HandlersRunOncePerChangeAndNeverFromRefills) {
    ErrorRecorder rec;
    Folders f;
    TForm1 w(f.Env());
    const int start = w.FCabinetHandlerRuns;
    // Checking the Bexa radio is a change from the starting type, so the handler runs once and the
    // array type becomes Bexa.
    Named<QRadioButton>(w, "allbexarad")->setChecked(true);
    EXPECT_EQ(w.FCabinetHandlerRuns, start + 1);
    EXPECT_EQ(w.FArrayType, "Bexa");
    // The Arvo radio on the same page gave way without a run of its own.
    EXPECT_FALSE(Named<QRadioButton>(w, "allarvorad")->isChecked());
    // Checking it again changes nothing and runs nothing.
    Named<QRadioButton>(w, "allbexarad")->setChecked(true);
    EXPECT_EQ(w.FCabinetHandlerRuns, start + 1);
    // Refilling the controls runs no handler.
    w.SetupArrayControls();
    w.SetBoxLimits();
    w.Recalculate();
    EXPECT_EQ(w.FCabinetHandlerRuns, start + 1);
    // An up/down at its limit does not run.
    SetCounts(w, 16, 0);
    EXPECT_FALSE(UpDown(w, 1)->Press(qtapp::UDBtnType::Next));
    EXPECT_EQ(w.FCabinetHandlerRuns, start + 1);
    EXPECT_EQ(w.FNumBoxes1, 16);
    EXPECT_TRUE(UpDown(w, 1)->Press(qtapp::UDBtnType::Prev));
    EXPECT_EQ(w.FCabinetHandlerRuns, start + 2);
    // The second count of a single type has no room at all.
    EXPECT_FALSE(UpDown(w, 2)->Press(qtapp::UDBtnType::Next));
    EXPECT_EQ(w.FCabinetHandlerRuns, start + 2);
    EXPECT_TRUE(rec.errors.isEmpty()) << rec.errors.join("\n").toStdString();
}

// Under Install, only the five listed radios on boxchoicePC stay enabled, the Hoba match button is
// disabled and Touring is unchecked. Checking Touring enables every radio again.
TEST(CabinetChoice, InstallLeavesOnlyTheInstallTypes) {
    ErrorRecorder rec;
    Folders f;
    TForm1 w(f.Env());
    Named<QRadioButton>(w, "installrad")->setChecked(true);
    const std::vector<std::string> choosable = {"allbexarad", "alldovirad", "AllElkarad",
                                                "mixdovielkarad", "mixBexaCadrirad"};
    // findChildren walks every radio on both choice pages, so a radio missing from the list must
    // be disabled.
    for (QRadioButton* r : w.boxchoicePC->findChildren<QRadioButton*>()) {
        const std::string name = r->objectName().toStdString();
        const bool on = std::find(choosable.begin(), choosable.end(), name) != choosable.end();
        EXPECT_EQ(r->isEnabled(), on) << name;
    }
    EXPECT_FALSE(w.matchhobabut->isEnabled());
    EXPECT_FALSE(w.tourrad->isChecked());
    Named<QRadioButton>(w, "tourrad")->setChecked(true);
    for (QRadioButton* r : w.boxchoicePC->findChildren<QRadioButton*>())
        EXPECT_TRUE(r->isEnabled()) << r->objectName().toStdString();
    // Nothing designed: nothing to match a Hoba array to.
    EXPECT_FALSE(w.numhobaupdn->isEnabled());
    EXPECT_TRUE(rec.errors.isEmpty()) << rec.errors.join("\n").toStdString();
}

// A Hoba array is matched to a designed flown touring Arvo or Bexa and to
// nothing else: whatever road leads there, the match is greyed elsewhere,
// and a call of its handler changes nothing.  A touring-only type (Hoba,
// Hoba Bexa: they only hang) is offered to a flown touring array only.
TEST(CabinetChoice, TheHobaMatchIsOfferedOnlyForADesignedFlownTouringArvoOrBexa) {
    // Each row either starts a fresh window, or, when then is true, acts on the previous row's
    // window. The act lambdas use the comma operator to run several clicks in order.
    const struct {
        const char* what;
        void (*act)(TForm1&);
        // Whether matchhobabut, numhobaed and numhobaupdn are all enabled after the row's act.
        bool offered;
        bool then = false;  // in the window of the row before
    } cases[] = {
        {"fresh window", [](TForm1&) {}, false},
        {"fresh window, Touring", [](TForm1& w) { w.tourrad->setChecked(false), w.tourrad->click(); }, false},
        {"Arvo designed", [](TForm1& w) { w.DesignTBut->click(); }, true},
        {"Rudd designed", [](TForm1& w) { Choose(w, "allruddrad"), w.DesignTBut->click(); }, false},
        {"Arvo designed, stacked", [](TForm1& w) { w.DesignTBut->click(), w.stackrad->click(); }, false},
        {"Arvo designed, stacked, Install, Touring",
         [](TForm1& w) { w.DesignTBut->click(), w.stackrad->click(), w.installrad->click(), w.tourrad->click(); },
         false},
        {"Arvo designed, stacked, Bexa",
         [](TForm1& w) { w.DesignTBut->click(), w.stackrad->click(), Choose(w, "allbexarad"); }, false},
        {"Arvo designed, stacked, flown", [](TForm1& w) { w.DesignTBut->click(), w.stackrad->click(), w.flyrad->click(); },
         true},
        // A designed Bexa under Install: no road that recalculates or
        // refreshes the page offers the match again, one after another;
        // Touring does.
        {"Bexa designed", [](TForm1& w) { Choose(w, "allbexarad"), w.DesignTBut->click(); }, true},
        {"Install", [](TForm1& w) { Named<QRadioButton>(w, "installrad")->setChecked(true); }, false, true},
        {"count up", [](TForm1& w) { UpDown(w, 1)->Press(qtapp::UDBtnType::Next); }, false, true},
        {"Dovi, then Bexa again", [](TForm1& w) { Choose(w, "alldovirad"), Choose(w, "allbexarad"); }, false, true},
        {"Design", [](TForm1& w) { w.DesignTBut->click(); }, false, true},
        {"Patch page", [](TForm1& w) { w.RigTBut->click(); }, false, true},
        {"Manual, then Auto", [](TForm1& w) { w.tbman->click(), w.tbauto->click(); }, false, true},
        {"Touring", [](TForm1& w) { Named<QRadioButton>(w, "tourrad")->setChecked(true); }, true, true},
    };
    // The window lives outside the loop so that chained rows reuse it. A row with then false
    // replaces it, which destroys the previous window.
    std::unique_ptr<TestWindow> window;
    for (const auto& c : cases) {
        // SCOPED_TRACE tags every failure inside this iteration with the row's description.
        SCOPED_TRACE(c.what);
        if (!c.then) window = std::make_unique<TestWindow>();
        TestWindow& t = *window;
        c.act(*t);
        // Touring means the tour radio is checked and the rig mode is 1. The two touring-only
        // radios, allarvoxrad and mixarvoxbexarad, must be enabled exactly when that holds.
        const bool touring = t->tourrad->isChecked() && t->FRigMode == 1;
        EXPECT_EQ(std::vector<bool>({t->matchhobabut->isEnabled(), t->numhobaed->isEnabled(), t->numhobaupdn->isEnabled(),
                                     t->allarvoxrad->isEnabled(), t->mixarvoxbexarad->isEnabled()}),
                  std::vector<bool>({c.offered, c.offered, c.offered, touring, touring}));
        // When the match is not offered, the handler is called directly, and the type, rig mode
        // and first count must all stay as they were.
        if (c.offered) continue;
        const std::string type = t->FArrayType;
        const int rig = t->FRigMode, count = t->FNumBoxes1;
        t->matchhobabutClick();
        // std::tie builds tuples of references on both sides, so the current fields are compared
        // against the copies taken before the call.
        EXPECT_EQ(std::tie(t->FArrayType, t->FRigMode, t->FNumBoxes1), std::tie(type, rig, count));
    }
}

// Choosing on one page leaves the other page's checked radio in place while that page is hidden.
// Turning back to the mixed page unchecks all of its radios, while the single radio stays checked.
TEST(CabinetChoice, TurningThePageUnchecksTheOtherPage) {
    Folders f;
    TForm1 w(f.Env());
    w.boxchoicePC->setCurrentWidget(w.Mixedts);
    Choose(w, "mixarvoxbexarad");
    // FMixedChoice is 1 after a mixed-page choice and 0 after a single-page choice.
    EXPECT_EQ(w.FMixedChoice, 1);
    w.boxchoicePC->setCurrentWidget(w.Singlets);
    EXPECT_FALSE(Named<QRadioButton>(w, "allarvorad")->isChecked());
    Choose(w, "allarvorad");
    EXPECT_EQ(w.FMixedChoice, 0);
    EXPECT_TRUE(Named<QRadioButton>(w, "mixarvoxbexarad")->isChecked());
    w.boxchoicePC->setCurrentWidget(w.Mixedts);
    for (QRadioButton* r : w.Mixedts->findChildren<QRadioButton*>())
        EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
    EXPECT_TRUE(Named<QRadioButton>(w, "allarvorad")->isChecked());
}

// With a Dovi array, a click on the match button leaves the type, the first count and FHobaMatched
// at 0.
TEST(CabinetChoice, MatchWithADoviArrayChangesNothing) {
    Folders f;
    TForm1 w(f.Env());
    Choose(w, "alldovirad");
    const int n1 = w.FNumBoxes1;
    w.matchhobabut->click();
    EXPECT_EQ(w.FArrayType, "Dovi");
    EXPECT_EQ(w.FNumBoxes1, n1);
    EXPECT_EQ(w.FHobaMatched, 0);
}

// --- the array controls of each type -------------------------------------------------

std::vector<std::string> Column(QTableWidget* g, int column) {
    // Returns one string per row from the given column. A row with no item gives an empty string,
    // so the vector stays aligned with the row numbers.
    std::vector<std::string> out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QTableWidgetItem* i = g->item(r, column);
        out.push_back(i ? i->text().toStdString() : std::string());
    }
    return out;
}

using Strings = std::vector<std::string>;

// For each type and rig mode, checks the count captions, the grid titles, the row labels and which
// second and third controls are hidden. For Bexa, the Grid label sits on row 1 in mode 1 and on
// the last row in mode 2.
TEST(ArrayControls, CaptionsAndRowLabelsPerType) {
    struct Case {
        const char* radio;
        int rigMode;
        int n1, n2, n3;
        const char* count1;
        const char* count2;  // "" hidden
        const char* title1;
        const char* title2;
        Strings labels1, labels2, labels3;
    };
    const Case cases[] = {
        {"allbexarad", 1, 3, 0, 0, "Num Bexa", "", "Bexa Splay Angles", "",
         {"1 Grid", "exa 2", "exa 3"}, {}, {}},
        {"allbexarad", 2, 3, 0, 0, "Num Bexa", "", "Bexa Splay Angles", "",
         {"exa 1", "exa 2", "3 Grid"}, {}, {}},
        {"AllElkarad", 2, 1, 0, 0, "Num Elka", "", "Elka Splay Angles", "", {"1 Grid"}, {}, {}},
        {"allarvoxrad", 2, 2, 0, 0, "Num Hoba", "", "Hoba Splay Angles", "",
         {"1 Grid", "Hoba 2"}, {}, {}},
        {"mixarvoxbexarad", 1, 2, 2, 0, "Num Hoba", "Num Bexa", "Hoba Splay Angles",
         "Bexa Splay Angles", {"1 Grid", "oba  2"}, {"exa 1", "exa 2"}, {}},
        {"mixarvogirafrad", 1, 3, 2, 0, "Num Arvo", "Num Gira", "Arvo Splay Angles",
         "Gira Splay Angles", {"1 Grid", "rvo 2", "rvo 3"}, {"ira 1", "ira 2"}, {}},
        {"mixdovielkarad", 2, 3, 2, 0, "Num Dovi", "Num Elka", "Dovi Splay Angles",
         "Elka Splay Angles", {"ovi 1", "ovi 2", "ovi 3"}, {"lka 1", "lka 2"}, {}},
        {"mixivordovirad", 1, 2, 3, 0, "Ivor", "Num Dovi", "Ivor Splay Angles", "Dovi Splay Angles",
         {"1 Grid", "vor  2"}, {"ovi 1", "ovi 2", "ovi 3"}, {}},
        {"MIXIVORDOVIELKARAD", 1, 2, 3, 2, "Ivor", "Num Dovi", "Ivor Splay Angles",
         "Dovi Splay Angles", {"1 Grid", "vor  2"}, {"ovi 1", "ovi 2", "ovi 3"}, {"lka 1", "lka 2"}},
        {"mixBexaCadrirad", 1, 2, 1, 0, "Num Bexa", "Num Cadri", "Bexa Splay Angles",
         "Cadri Splay Angles", {"1 Grid", "exa 2"}, {"adri 1"}, {}},
    };
    ErrorRecorder rec;
    for (const Case& c : cases) {
        Folders f;
        TForm1 w(f.Env());
        // The rig mode is set again after Choose, so the mode holds for SetCounts and
        // SetupArrayControls whatever Choose did with it.
        w.FRigMode = c.rigMode;
        w.FAutoDesign = 0;
        Choose(w, c.radio);
        w.FRigMode = c.rigMode;
        SetCounts(w, c.n1, c.n2, c.n3);
        // FNoDesign is cleared so the rows carry their type labels. Before that, the labels are
        // bare numbers, as the next test shows.
        w.FNoDesign = 0;
        w.SetupArrayControls();
        EXPECT_EQ(w.NumBox1Lab->text().toStdString(), c.count1) << c.radio;
        // An empty count2 string means the second count label must be hidden and the second grid
        // with it.
        EXPECT_EQ(!w.numbox2lab->isHidden(), *c.count2 != 0) << c.radio;
        if (*c.count2 != 0) {
            EXPECT_EQ(w.numbox2lab->text().toStdString(), c.count2) << c.radio;
        }
        EXPECT_EQ(w.g1lab->text().toStdString(), c.title1) << c.radio;
        EXPECT_EQ(w.g2lab->text().toStdString(), c.title2) << c.radio;
        EXPECT_EQ(Column(w.ArvoStrGrid, 0), c.labels1) << c.radio;
        if (*c.count2 != 0) {
            EXPECT_EQ(Column(w.BexaStrGrid, 0), c.labels2) << c.radio;
        }
        EXPECT_EQ(w.box3strgrid->isHidden(), c.labels3.empty()) << c.radio;
        if (!c.labels3.empty()) {
            EXPECT_EQ(Column(w.box3strgrid, 0), c.labels3) << c.radio;
        }
        EXPECT_EQ(w.BexaStrGrid->isHidden(), c.count2[0] == 0) << c.radio;
    }
    EXPECT_TRUE(rec.errors.isEmpty()) << rec.errors.join("\n").toStdString();
}

// Before the first design, rows after the grid row are labelled with bare numbers, and Angle[0] of
// 1.75 shows as "1.75". Clearing FNoDesign switches the labels to the type's names, and a single
// type hides the second title.
TEST(ArrayControls, ArvoBeforeTheFirstDesignShowsBareNumbers) {
    Folders f;
    TForm1 w(f.Env());
    SetCounts(w, 4, 0);
    w.FSplay->Angle[0] = 1.75;
    w.SetupArrayControls();
    EXPECT_EQ(Column(w.ArvoStrGrid, 0), (Strings{"1 Grid", "2", "3", "4"}));
    EXPECT_EQ(Column(w.ArvoStrGrid, 1)[0], "1.75");
    w.FNoDesign = 0;
    w.SetupArrayControls();
    EXPECT_EQ(Column(w.ArvoStrGrid, 0), (Strings{"1 Grid", "rvo 2", "rvo 3", "rvo 4"}));
    EXPECT_EQ(w.g1lab->text(), "Arvo Splay Angles");
    EXPECT_TRUE(w.g2lab->isHidden());
}

TEST(ArrayControls, TopRowOfElkaLessTheWedge) {
    Folders f;
    TForm1 w(f.Env());
    w.FAutoDesign = 0;
    Choose(w, "AllElkarad");
    // Recalculate runs before the angle is set, so the top row's shown value comes from the
    // SetupArrayControls call that follows.
    w.Recalculate();
    w.FSplay->Angle[0] = 1.75;
    w.SetupArrayControls();
    // 1.75 less the downfill's half wedge of 10.
    EXPECT_EQ(Column(w.ArvoStrGrid, 1)[0], "-8.25");
}

TEST(ArrayControls, JointUnderArvoIsLabelledFromArvo) {
    Folders f;
    TForm1 w(f.Env());
    w.FAutoDesign = 0;
    Choose(w, "mixarvobexarad");
    SetCounts(w, 3, 2);
    // ChoiceIndex[3] set to 2 is the joint setting the existing comment below refers to.
    w.FSplay->ChoiceIndex[3] = 2;
    w.Recalculate();
    // The joint below the third Arvo is set with the Arvo steps: "2.0 ".
    EXPECT_EQ(Column(w.BexaStrGrid, 1)[0], "2.0 ");
}

// The Bexa push-over force starts at 400. A user value of 650 survives Recalculate and
// SetupArrayControls, a rig mode change restores 400, and a type change to Dovi gives 200,
// replacing the 300 the user had set.
TEST(ArrayControls, UserTestForceKeptUntilTypeOrRigModeChanges) {
    Folders f;
    TForm1 w(f.Env());
    Choose(w, "allbexarad");
    w.SetupArrayControls();
    EXPECT_EQ(w.FFTValue, 400.0);
    w.FFTValue = 650.0;  // the user's push-over force
    w.Recalculate();
    w.SetupArrayControls();
    EXPECT_EQ(w.FFTValue, 650.0);
    w.FRigMode = 2;
    w.SetupArrayControls();
    EXPECT_EQ(w.FFTValue, 400.0);
    w.FFTValue = 300.0;
    Choose(w, "alldovirad");
    w.SetupArrayControls();
    EXPECT_EQ(w.FFTValue, 200.0);
}

// With an unknown type, the grid title keeps its earlier text. With FMetric at 0, lengths are
// shown in feet: a 6 m height becomes 6 / 0.3048 = 19.685, shown as "19.7".
TEST(ArrayControls, TailOnlyForAnUnknownTypeAndLengthsInFeet) {
    Folders f;
    TForm1 w(f.Env());
    const QString title = w.g1lab->text();
    // Ground-stacked through the stack radio, on a 6 m stage.
    w.stackrad->setChecked(true);
    w.FArrayHeight = 6.0;
    w.FArrayType = "Nonsense";
    w.FMetric = 0;
    w.SetupArrayControls();
    EXPECT_EQ(w.g1lab->text(), title);
    EXPECT_EQ(w.ArrayHeight->text(), "19.7");
    EXPECT_EQ(w.CovStop->text(), "262.5");
    // While ground-stacked, the add-subs button is visible on the venue tab and the minimum trim
    // height is disabled. Flown with an empty type, the trim height is enabled again.
    EXPECT_TRUE(w.AddsubsBut->isVisibleTo(w.VenueTab));
    EXPECT_FALSE(w.MinTrimHeight->isEnabled());
    w.FArrayType = "";
    w.FRigMode = 1;
    w.SetupArrayControls();
    EXPECT_TRUE(w.MinTrimHeight->isEnabled());
    EXPECT_EQ(w.g1lab->text(), title);
}

// Stacked Arvo Bexa is set back to flown (mode 1) by SetupArrayControls. Going from three counts
// to a single type hides the second and third grids and panels and leaves their first 18 rows
// empty in both columns.
TEST(ArrayControls, ArvoBexaStackedHangsAndThreeModelsToOneLeavesNothing) {
    Folders f;
    TForm1 w(f.Env());
    w.FAutoDesign = 0;
    Choose(w, "mixarvobexarad");
    w.FRigMode = 2;
    w.SetupArrayControls();
    EXPECT_EQ(w.FRigMode, 1);

    Choose(w, "MIXIVORDOVIELKARAD");
    SetCounts(w, 2, 3, 2);
    w.SetupArrayControls();
    ASSERT_FALSE(w.box3strgrid->isHidden());
    Choose(w, "allbexarad");
    w.SetupArrayControls();
    EXPECT_TRUE(w.box3strgrid->isHidden());
    EXPECT_TRUE(w.BexaStrGrid->isHidden());
    EXPECT_TRUE(w.NumBox2Pan->isHidden());
    EXPECT_TRUE(w.Numbox3Pan->isHidden());
    for (QTableWidget* g : {w.BexaStrGrid, w.box3strgrid})
        for (int r = 0; r < std::min(18, g->rowCount()); ++r)
            for (int col = 0; col < 2; ++col)
                if (QTableWidgetItem* i = g->item(r, col)) {
                    EXPECT_EQ(i->text(), "");
                }
}

}  // namespace
