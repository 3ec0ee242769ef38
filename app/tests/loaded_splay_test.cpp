// The splay list of a loaded file is shown as it is computed: every file
// the window writes loads again, and a Hoba-Bexa joint shows its own angle.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <string>
#include <vector>

#include "app/tests/test_support.h"
#include "model/hardware/grid.h"
#include "platform/qtapp/updown.h"
#include "venue/model/venue.h"

namespace {

// Every list of the array page the user can choose from, set to its last entry.
void ChooseLastSteps(TForm1& w) {
    std::vector<QComboBox*> lists(w.ArvoLists.begin(), w.ArvoLists.end());
    lists.insert(lists.end(), w.BexaLists.begin(), w.BexaLists.end());
    for (QComboBox* c : lists) {
        if (c->isHidden() || !c->isEnabled() || c->count() == 0) continue;
        c->setCurrentIndex(c->count() - 1);
        w.arraycombochangeExecute(c);
    }
}

}  // namespace

// Each type, flown and (where the window offers it) stacked, at its
// largest and its smallest first count: designed, then by hand (the lists' last
// steps, the top angle one step up), each saved as it stands and checked
// as a load checks it.
TEST(LoadedSplay, EveryFileTheWindowWritesLoadsAgain) {
    TestWindow t;
    const std::string file = t.user.Path("written");
    for (int code = 0; code < static_cast<int>(kArrayTypeCount); ++code) {
        for (const bool stacked : {false, true}) {
            for (const bool smallest : {false, true}) {
                t->tbauto->click();
                t->flyrad->click();
                t->TypeRadio(static_cast<TArrayType>(code))->click();
                if (stacked) t->stackrad->click();
                if (stacked != (t->FRigMode == 2)) continue;
                for (int k = 0; k < 40; ++k)
                    t->numbox1updn->Press(smallest ? qtapp::UDBtnType::Prev : qtapp::UDBtnType::Next);
                t->DesignTBut->click();
                t->tbman->click();
                const auto loads = [&](const char* after) {
                    ASSERT_EQ(t->FArrayType, ArrayTypeInfo(static_cast<TArrayType>(code)).Name);
                    SCOPED_TRACE(t->FArrayType + (stacked ? " stacked " : " flown ") +
                                 std::to_string(t->FNumBoxes1) + " " + after);
                    t->FVenue->SaveToFile(file);
                    EXPECT_NO_THROW(t->ReadLoadableVenueFile(file + ".ven"));
                };
                loads("designed");
                t->PageControl1->setCurrentWidget(t->ArrayTab);
                t->FormPaint(nullptr);
                ChooseLastSteps(*t);
                t->A0sp->Press(qtapp::UDBtnType::Next);
                loads("by hand");
            }
        }
    }
}

// A Hoba-Bexa design by hand keeps its joint at an allowed angle, which is
// no step of either model: loaded into a fresh start (the table's choice at
// 0), the venue page shows the file's -3.75 at the joint, as the rig is
// computed with it.
TEST(LoadedSplay, AHobaBexaJointShowsTheAllowedAngleOfTheFile) {
    TestWindow a;
    a->TypeRadio(TArrayType::HobaBexa)->click();
    a->DesignTBut->click();
    a->tbman->click();
    a->FSplay->Angle[a->FNumBoxes1] = -3.75;
    a->PassValuesToVenue();
    a->FVenue->SaveToFile(a.user.Path("subs"));

    InitAllowedAngles();
    TestWindow b;
    b.Load(ReadFile(a.user.Path("subs.ven")));
    EXPECT_EQ(b->FVenue->LSArray->Splay->Angle[b->FNumBoxes1], -3.75);
    EXPECT_EQ(b->BexaStrGrid->item(0, 1)->text(), "-3.75");
    InitAllowedAngles();
}
