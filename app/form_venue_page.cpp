// The venue page's values: the heights, the coverage points and the three
// audience planes, each an edit with its caption and its up/down, and the
// ear height above each plane.  The values are held in metres in the
// window's fields; the edits show them in the unit system.  The edits are
// outputs once a design has started: the up/downs change the values and
// each edit's change handler writes its stored value back.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <iterator>

#include "app/background1.h"
#include "platform/core/numtext.h"
#include "platform/core/rounding.h"
#include "app/form_build.h"
#include "model/hardware/units.h"
#include "venue/model/venue.h"
#include "platform/qtapp/connect.h"
#include "platform/qtapp/updown.h"
#include "app/form_venue_values.h"
#include "app/rules/array_height.h"
#include "app/rules/ear_height.h"
#include "app/rules/venue_page_layout.h"
#include "app/rules/venue_steps.h"

namespace {

using venuevalues::After;
using venuevalues::kLengths;
using venuevalues::LengthRow;

namespace page = rules::venuepage;
// Each length row is placed by page::ValueCell(i), so the table and the layout's value count must
// match; a mismatch stops the build instead of placing a row outside the layout.
static_assert(std::size(kLengths) == page::kValueCount);

// The values' captions that the window keeps: the rig mode sets their
// texts (the array controls' set-up, the flown and stacked choices).
struct NamedCaption {
    QLineEdit* TForm1::*edit;
    QLabel* TForm1::*label;
    const char* name;
};
// BuildVenuePage compares each length row's Edit member pointer with these entries; on a match the
// row's new caption goes through formbuild::Named with the given name and is stored in the
// window's label field. Rows with no entry keep a caption that no window field holds.
constexpr NamedCaption kNamedCaptions[] = {
    {&TForm1::ArrayHeight, &TForm1::Label22, "Label22"},
    {&TForm1::MaxPickHeight, &TForm1::Label2, "Label2"},
    {&TForm1::MinTrimHeight, &TForm1::Label3, "Label3"},
};

// The ear-height choice of one plane.
struct EarSpec {
    const char* title;
    QRadioButton* TForm1::*sit;
    const char* sitName;
    QRadioButton* TForm1::*stand;
    const char* standName;
    QRadioButton* TForm1::*cust;
    const char* custName;
    QLineEdit* TForm1::*edit;
    const char* editName;
    double metres;  // the edit's first value
    qtapp::UpDown* TForm1::*upDown;
    const char* upDownName;
};

// One entry per plane, in plane order: BuildVenuePage's counter p, used for page::EarGroup(p),
// follows this order. Plane 1's edit starts at the standing height and planes 2 and 3 at the
// seated one, which matches the radios checked after the loop.
constexpr EarSpec kEars[] = {
    {"Plane 1 ear height", &TForm1::P1sit, "P1sit", &TForm1::P1stand, "P1stand", &TForm1::P1cust,
     "P1cust", &TForm1::P1custedit, "P1custedit", rules::kStandingEarHeight, &TForm1::p1custupdn, "p1custupdn"},
    {"Plane 2 ear height", &TForm1::P2sit, "P2sit", &TForm1::P2stand, "P2stand", &TForm1::P2cust,
     "P2cust", &TForm1::p2custedit, "p2custedit", rules::kSeatedEarHeight, &TForm1::p2custupdn, "p2custupdn"},
    {"Plane 3 ear height", &TForm1::P3sit, "P3sit", &TForm1::P3stand, "P3stand", &TForm1::P3cust,
     "P3cust", &TForm1::p3custedit, "p3custedit", rules::kSeatedEarHeight, &TForm1::P3custupdn, "P3custupdn"},
};

// A plane's seated and standing radios share one handler, which tells them apart by which radio is
// checked; the custom radio has its own handler, which enables that plane's up/down.
constexpr formbuild::On<QRadioButton> kEarHandlers[] = {
    {&TForm1::P1sit, &TForm1::P1sitClick},   {&TForm1::P1stand, &TForm1::P1sitClick},
    {&TForm1::P1cust, &TForm1::P1custClick}, {&TForm1::P2sit, &TForm1::P2sitClick},
    {&TForm1::P2stand, &TForm1::P2sitClick}, {&TForm1::P2cust, &TForm1::P2custClick},
    {&TForm1::P3sit, &TForm1::P3sitClick},   {&TForm1::P3stand, &TForm1::P3sitClick},
    {&TForm1::P3cust, &TForm1::P3custClick},
};

// Each custom up/down steps only its own plane's ear height by FHeightStep.
constexpr formbuild::On<qtapp::UpDown> kCustomUpDownHandlers[] = {
    {&TForm1::p1custupdn, &TForm1::p1custupdnClick},
    {&TForm1::p2custupdn, &TForm1::p2custupdnClick},
    {&TForm1::P3custupdn, &TForm1::P3custupdnClick},
};

using venuevalues::Shown;

// The custom ear heights' order in venuevalues::kEarHeights.
const venuevalues::EarHeightRow& EarRow(int plane) { return venuevalues::kEarHeights[plane - 1]; }

}  // namespace

// Builds the length rows, then the three ear groups, and connects the handlers only at the end.
// Because of this order, the default radio checks and the start texts run no handler, and the F
// fields are left as they were.
void TForm1::BuildVenuePage() {
    // In metres until a design starts; the values' own handlers format them.
    int i = 0;
    // i counts the rows, so row i gets cell i of the page layout.
    for (const LengthRow& v : kLengths) {
        const rules::Box cell = page::ValueCell(i);
        const int x = cell.Left, y = cell.Top;
        // caption, up/down, edit
        auto* caption = new QLabel(formbuild::Text(v.Caption), VenueTab);
        formbuild::PlaceAt(caption, {x, y, page::kCaptionWidth, page::kCellHeight});
        // A linear search of kNamedCaptions by member pointer; it finds at most one match per row.
        for (const NamedCaption& c : kNamedCaptions)
            if (c.edit == v.Edit) this->*c.label = formbuild::Named(caption, c.name);
        QLineEdit* edit = formbuild::Make<QLineEdit>(VenueTab, v.EditName, v.StartText);
        edit->setGeometry(x + page::kEditOffset, y, page::kEditWidth, page::kCellHeight);
        this->*v.Edit = edit;
        auto* upDown = formbuild::Make<qtapp::UpDown>(VenueTab, v.UpDownName);
        upDown->move(x + page::kUpDownOffset, y);
        // The range and the start position come from the row, so each value's up/down has its own
        // limits.
        upDown->SetRange(v.Min, v.Max);
        upDown->SetPosition(v.Position);
        // ShowDesignControls shows these again, one for each row of kLengths.
        upDown->hide();  // shown once a design has started or a venue is loaded
        this->*v.UpDown = upDown;
        ++i;
    }

    int p = 0;
    for (const EarSpec& e : kEars) {
        auto* box = new QGroupBox(formbuild::Text(e.title), VenueTab);
        const rules::Box group = page::EarGroup(p);
        box->setGeometry(group.Left, group.Top, group.Width, group.Height);
        // Seated and standing side by side, custom with its value under them.
        this->*e.sit = formbuild::Make<QRadioButton>(box, e.sitName, "Seated");
        this->*e.stand = formbuild::Make<QRadioButton>(box, e.standName, "Standing");
        this->*e.cust = formbuild::Make<QRadioButton>(box, e.custName, "Custom");
        // These coordinates are relative to the group box, so each group uses the same layout
        // inside its own box.
        formbuild::PlaceAt(this->*e.sit, {6, 18, 78, 20});
        formbuild::PlaceAt(this->*e.stand, {90, 18, 90, 20});
        formbuild::PlaceAt(this->*e.cust, {6, 41, 78, 20});
        this->*e.edit = formbuild::Make<QLineEdit>(box, e.editName);
        // The edit starts from the spec's metres, formatted as an ear height, and not from the F
        // fields.
        venuevalues::ShowKept(*this, this->*e.edit, Shown::EarHeight, e.metres);
        (this->*e.edit)->setGeometry(90, 41, 50, 20);
        this->*e.upDown = formbuild::Make<qtapp::UpDown>(box, e.upDownName);
        (this->*e.upDown)->move(144, 41);
        (this->*e.upDown)->SetRange(venuevalues::kEarHeightMin, venuevalues::kEarHeightMax);
        (this->*e.upDown)->SetPosition(14);
        (this->*e.upDown)->setEnabled(false);
        ++p;
    }
    // The start's ear heights: standing on plane 1, seated on planes 2 and 3.
    P1stand->setChecked(true);
    P2sit->setChecked(true);
    P3sit->setChecked(true);

    // Handlers; the radios above were checked before, so ran none.
    for (const LengthRow& v : kLengths) {
        qtapp::UpDown* upDown = this->*v.UpDown;
        // The array height gets its own handler because its step can also change the plane-1 ear
        // height. Every other row goes to VenueUpDownClick, which finds its row again from the
        // up/down pointer.
        if (v.Id == venuevalues::Length::ArrayHeight)
            qtapp::OnUpDownClick(upDown, this, [this](qtapp::UDBtnType b) { StepArrayHeightClick(b); });
        else
            qtapp::OnUpDownClick(upDown, this,
                                 [this, upDown](qtapp::UDBtnType b) { VenueUpDownClick(upDown, b); });
        QLineEdit* edit = this->*v.Edit;
        // Every length edit's change handler rewrites the edit from its stored field, but only
        // once a design has started.
        qtapp::OnEditChange(edit, this, [this, edit] { VenueEditChange(edit); });
    }
    // Leaving a custom ear height's edit rewrites the plane-2 elevation.
    for (QLineEdit* edit : {P1custedit, p2custedit})
        qtapp::OnEditChange(edit, this, [this] { VenueEditChange(P2elev); });
    formbuild::Connect(*this, kEarHandlers);
    formbuild::Connect(*this, kCustomUpDownHandlers);
    // Only the seated and standing radios are connected here, so clicking a custom radio sets the
    // plane's ear height without recalculating.
    for (QRadioButton* r : {P1sit, P1stand, P2sit, P2stand, P3sit, P3stand})
        qtapp::OnButtonClick(r, this, [this] { P1sitMouseUp(); });
    // Leaving these three hands the ear heights to the venue, once a design
    // has started: before that a recalculation would write the stored values
    // over what the user has typed and not yet taken with Design.
    for (QRadioButton* r : {P2stand, P3sit, P3stand})
        qtapp::OnFocusOut(r, [this] {
            // FReady and FNoDesign == 0 must both hold; otherwise losing focus does nothing.
            if (FReady && FNoDesign == 0) UpdateVenueActionExecute();
        });
}

// --- up/downs -------------------------------------------------------------------

void TForm1::VenueUpDownClick(qtapp::UpDown* upDown, qtapp::UDBtnType button) {
    // Null when the up/down belongs to no length row; the click is then ignored.
    const LengthRow* v = venuevalues::RowOfUpDown(*this, upDown);
    if (v == nullptr) return;
    // Next steps up and every other button steps down, so the direction is always +1 or −1.
    const int direction = button == qtapp::UDBtnType::Next ? 1 : -1;
    const double step = venuevalues::StepOf(*this, *v);
    // value is a reference, so the stepped result goes straight into the window's field.
    double& value = this->*v->Field;
    value = rules::StepValue(value, step, direction, v->Floor);

    // The listed rewrite cases need nothing before Recalculate; their derived edits are rewritten
    // after it.
    switch (v->AfterStep) {
    case After::None:
    case After::RewriteP2elev:
    case After::RewriteP1Height: break;
    case After::Plane2Gone:
        // If plane 2 has shrunk below one height step, the coverage stop moves back to the end of
        // plane 1 and plane 3's height is zeroed. The up/down position counts coverage steps: for
        // example, FP1Length 12 with FCoverageStep 0.5 gives position 24.
        if (rules::BelowOneStep(FP2Length, FHeightStep)) {
            FCovStop = FP1Length;
            covstopupdn->SetPosition(rtl::Round(FCovStop / FCoverageStep));
            FP3Height = 0.0;
        }
        break;
    case After::Plane3Gone:
        // Once plane 3 is gone, the stop moves to the end of plane 2, at FP1Length + FP2Length.
        if (rules::BelowOneStep(FP3Length, FHeightStep)) {
            FCovStop = FP1Length + FP2Length;
            covstopupdn->SetPosition(rtl::Round(FCovStop / FCoverageStep));
        }
        break;
    case After::Plane3Flat:
        // The stop is pulled in only when it lies beyond the end of plane 2 by more than the
        // tolerance; this case never moves it outward.
        if (FP1Length + FP2Length < FCovStop - rules::StepTolerance(FCoverageStep)) {
            FCovStop = FP1Length + FP2Length;
            covstopupdn->SetPosition(rtl::Round(FCovStop / FCoverageStep));
        }
        break;
    }
    // The recalculation runs before the edits are written, so derived values such as FP2Elev and
    // FP1Height are shown after it has run.
    Recalculate();
    venuevalues::ShowKept(*this, this->*v->Edit, Shown::Length, value);
    if (v->AfterStep == After::RewriteP2elev) venuevalues::ShowKept(*this, P2elev, Shown::Length, FP2Elev);
    if (v->AfterStep == After::RewriteP1Height) venuevalues::ShowKept(*this, P1Height, Shown::Length, FP1Height);
}

// rules::StepArrayHeight returns the new array height and plane 1's ear height together, from the
// rig mode, the venue's lowest height and whether plane 1 is seated. P1custedit is not rewritten
// here.
void TForm1::StepArrayHeightClick(qtapp::UDBtnType button) {
    const int direction = button == qtapp::UDBtnType::Next ? 1 : -1;
    // A ground stack's audience stands beside the stage: no ear above it.
    const rules::ArrayHeightStep r =
        rules::StepArrayHeight(FArrayHeight, FHeightStep, direction, FRigMode,
                               FVenue->LowestHeight, FP1EarHeight, P1sit->isChecked());
    FArrayHeight = r.ArrayHeight;
    venuevalues::ShowKept(*this, ArrayHeight, Shown::Length, FArrayHeight);
    FP1EarHeight = r.P1EarHeight;
    Recalculate();
}

// --- ear heights ----------------------------------------------------------------

void TForm1::P1sitClick() {
    // The custom up/down is disabled whichever of seated or standing was clicked.
    p1custupdn->setEnabled(false);
    const double chosen = venuevalues::ChosenEarHeight(*this, EarRow(1));
    FP1EarHeight = rules::Plane1EarHeight(FRigMode, FArrayHeight, chosen);
    // The venue keeps the chosen height, while FP1EarHeight holds the result adjusted for the rig
    // mode, and the two can differ.
    FVenue->SeatedEarHeight = chosen;
    venuevalues::ShowKept(*this, P1custedit, Shown::EarHeight, FP1EarHeight);
}

void TForm1::P2sitClick() {
    // A single call covers both radios: the checked state picks the seated or the standing height.
    FP2EarHeight = rules::SeatedOrStanding(P2sit->isChecked());
    p2custupdn->setEnabled(false);
    venuevalues::ShowKept(*this, p2custedit, Shown::EarHeight, FP2EarHeight);
}

void TForm1::P3sitClick() {
    FP3EarHeight = rules::SeatedOrStanding(P3sit->isChecked());
    venuevalues::ShowKept(*this, p3custedit, Shown::EarHeight, FP3EarHeight);
    P3custupdn->setEnabled(false);
}

// Works like P1sitClick but enables the up/down and leaves P1custedit's text as it is.
void TForm1::P1custClick() {
    p1custupdn->setEnabled(true);
    const double chosen = venuevalues::ChosenEarHeight(*this, EarRow(1));
    FP1EarHeight = rules::Plane1EarHeight(FRigMode, FArrayHeight, chosen);
    FVenue->SeatedEarHeight = chosen;
}

void TForm1::P2custClick() {
    p2custupdn->setEnabled(true);
    FP2EarHeight = venuevalues::ChosenEarHeight(*this, EarRow(2));
    venuevalues::ShowKept(*this, p2custedit, Shown::EarHeight, FP2EarHeight);
}

void TForm1::P3custClick() {
    P3custupdn->setEnabled(true);
    FP3EarHeight = venuevalues::ChosenEarHeight(*this, EarRow(3));
    venuevalues::ShowKept(*this, p3custedit, Shown::EarHeight, FP3EarHeight);
}

namespace {

// Maps Next to +1 and every other button to −1, as VenueUpDownClick does inline.
int DirectionOf(qtapp::UDBtnType b) { return b == qtapp::UDBtnType::Next ? 1 : -1; }

}  // namespace

void TForm1::p1custupdnClick(qtapp::UDBtnType button) {
    // Steps by the common height step with the ZeroBelowOneStep floor, recalculates, and then
    // shows the stored value in the custom edit.
    FP1EarHeight = rules::StepValue(FP1EarHeight, FHeightStep, DirectionOf(button),
                                    rules::StepFloor::ZeroBelowOneStep);
    Recalculate();
    venuevalues::ShowKept(*this, P1custedit, Shown::EarHeight, FP1EarHeight);
}

void TForm1::p2custupdnClick(qtapp::UDBtnType button) {
    FP2EarHeight = rules::StepValue(FP2EarHeight, FHeightStep, DirectionOf(button),
                                    rules::StepFloor::ZeroBelowOneStep);
    Recalculate();
    venuevalues::ShowKept(*this, p2custedit, Shown::EarHeight, FP2EarHeight);
}

void TForm1::P3custupdnClick(qtapp::UDBtnType button) {
    FP3EarHeight = rules::StepValue(FP3EarHeight, FHeightStep, DirectionOf(button),
                                    rules::StepFloor::ZeroBelowOneStep);
    Recalculate();
    venuevalues::ShowKept(*this, p3custedit, Shown::EarHeight, FP3EarHeight);
}

// Connected to every seated and standing radio; before a design starts it recalculates nothing.
void TForm1::P1sitMouseUp() {
    if (FNoDesign == 0) Recalculate();
}

void TForm1::UpdateVenueActionExecute() { Recalculate(); }

// --- the edits ------------------------------------------------------------------

void TForm1::VenueEditChange(QLineEdit* edit) {
    // Before a design starts the edits are inputs, so typed text is left for the design to take.
    if (FNoDesign != 0) return;
    const LengthRow* v = venuevalues::RowOfEdit(*this, edit);
    if (v == nullptr) return;
    // Afterwards any typed change is replaced at once by the stored value, so the edit can only
    // show what the up/downs have set.
    venuevalues::ShowKept(*this, edit, Shown::Length, this->*v->Field);
}

void TForm1::NumBoxesChange() {
    // The text is written only when it differs from FNumBoxes1's text.
    const QString text = QString::fromStdString(rtl::IntToStr(FNumBoxes1));
    if (NumBoxes->text() != text) NumBoxes->setText(text);
}

void TForm1::ShowDesignControls() {
    // Every length up/down hidden during the build becomes visible.
    for (const LengthRow& v : kLengths) (this->*v.UpDown)->show();
    for (QToolButton* b : {VenTBut, ArrayTBut, RigTBut, HelpTBut}) b->show();
    // The mode buttons are asked for only when the current page is not the processor tab.
    ShowDesignModeButtons(PageControl1->currentWidget() != ProcessorTab);
}

// --- the second splay grid ------------------------------------------------------

void TForm1::BexaStrGridSelectCell(int row) {
    // With no second group, the row is the element; otherwise the first group's count is added.
    // For example, FNumBoxes1 8 and row 2 give element 10, shown as cabinet 11.
    FSelElement = FNumBoxes2 == 0 ? row : row + FNumBoxes1;
    const std::string n = rtl::IntToStr(FSelElement + 1);
    // Only FAutoDesign == 1 gives the short text; any other value gives the mouse instructions.
    FStatusText = FAutoDesign == 1
                      ? "AUTO-CALCULATED CABINET " + n + " selected"
                      : "CABINET " + n +
                            " selected - First position cursor in top half of screen then use left "
                            "and right mouse buttons to increase/decrease splay angles";
}
