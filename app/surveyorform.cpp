/*
 * Turns the venue's plane values into the readings a meter at the reference point would give,
 * shows them, and turns edited readings back into plane values. Setup stores the values and calls
 * ShowValues, which derives each end's diagonal and angle with Measure and writes them through
 * ShowLength and ShowAngle; each write records its text and exact value in FWritten. Leaving an
 * edit re-reads that one field, and leaving a reference-point edit re-derives every reading.
 * "Update Venue" runs ComputePlanes, which reads the edits and converts readings to ends with
 * PlaneEnd, then calls TakePlanes and closes; the caller collects the plane values with
 * GetResults.
 */
#include "app/surveyorform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/core/numtext.h"
#include "app/form_build.h"
#include "model/hardware/units.h"
#include "model/hardware/zmath.h"
#include "platform/qtapp/connect.h"

namespace {

// Converts between the degrees shown in the angle edits and the radians kept in the fields.
constexpr double kPi = 3.141592653589793;

// The measurements a newly enabled plane starts from: diagonals in metres,
// angles in radians (-1.718, 1.575, 1.647 and 4.366 degrees).
struct PlaneDefaults {
    double frontDiag, frontAngle, rearDiag, rearAngle;
};
constexpr PlaneDefaults kPlane2Defaults{60.03, -0.02998475654926258, 80.03, 0.02748893571891069};
constexpr PlaneDefaults kPlane3Defaults{80.03, 0.028745572780346607, 93.27, 0.07620107514207243};

using formbuild::Named;

// A titled panel of captioned edits, laid out in a grid: the captions as
// wide as their texts, the edits in a column beside them.
QWidget* Panel(QWidget* parent, const char* name, const char* caption) {
    // The title takes row 0, column 0; column 1 of row 0 stays free for a plane's "Enable" box,
    // and captioned edits fill rows 1 onward.
    auto* p = Named(new QWidget(parent), name);
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto* title = new QLabel(QString::fromLatin1(caption), p);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    grid->addWidget(title, 0, 0);
    return p;
}

// The static_cast holds only for panels made by Panel, whose layout is a QGridLayout.
QGridLayout* GridOf(QWidget* panel) { return static_cast<QGridLayout*>(panel->layout()); }

QLineEdit* LabelledEdit(QWidget* panel, const char* name, const char* caption, int row) {
    GridOf(panel)->addWidget(new QLabel(QString::fromLatin1(caption), panel), row, 0);
    auto* e = Named(new QLineEdit(panel), name);
    e->setFixedSize(80, 22);
    GridOf(panel)->addWidget(e, row, 1);
    return e;
}

// A plane's front and rear measurements, a gap between them, and its
// "Enable" box beside the title.
void FrontAndRear(QWidget* panel, QCheckBox* enable) {
    GridOf(panel)->addWidget(enable, 0, 1);
    // Row 3 holds no widget; the front edits sit in rows 1 and 2 and the rear edits in rows 4 and
    // 5, so this minimum height is the gap between them.
    GridOf(panel)->setRowMinimumHeight(3, 8);
}

}  // namespace

TSurveyForm::TSurveyForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SurveyForm"));
    // Keeps this dialog out of the windows whose closing can quit the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Venue Survey"));

    Panel1 = Panel(this, "Panel1", "Plane 1");
    P1DLRed = LabelledEdit(Panel1, "P1DLRed", "Diag Length Rear", 1);
    P1ARed = LabelledEdit(Panel1, "P1ARed", "Angle", 2);

    Panel2 = Panel(this, "Panel2", "Plane 2");
    P2enablechk = Named(new QCheckBox(QStringLiteral("Enable"), Panel2), "P2enablechk");
    FrontAndRear(Panel2, P2enablechk);
    P2DLFed = LabelledEdit(Panel2, "P2DLFed", "Diag Length Front", 1);
    P2AFed = LabelledEdit(Panel2, "P2AFed", "Angle", 2);
    P2DLRed = LabelledEdit(Panel2, "P2DLRed", "Diag Length Rear", 4);
    P2ARed = LabelledEdit(Panel2, "P2ARed", "Angle", 5);

    Panel3 = Panel(this, "Panel3", "Plane 3");
    P3enablechk = Named(new QCheckBox(QStringLiteral("Enable"), Panel3), "P3enablechk");
    FrontAndRear(Panel3, P3enablechk);
    P3DLFed = LabelledEdit(Panel3, "P3DLFed", "Diag Length Front", 1);
    P3AFed = LabelledEdit(Panel3, "P3AFed", "Angle", 2);
    P3DLRed = LabelledEdit(Panel3, "P3DLRed", "Diag Length Rear", 4);
    P3ARed = LabelledEdit(Panel3, "P3ARed", "Angle", 5);

    Panel4 = Panel(this, "Panel4", "Reference point");
    ded = LabelledEdit(Panel4, "ded", "Ref Height above front of Plane 1", 1);
    led = LabelledEdit(Panel4, "led", "Hor offset from Array +ve out", 2);
    // These texts are not recorded in FWritten; the first Setup replaces them through ShowValues.
    ded->setText(QStringLiteral("1.8"));
    led->setText(QStringLiteral("0"));

    UpdateBut = Named(new QPushButton(QStringLiteral("Update Venue"), this), "UpdateBut");
    Cancelbut = Named(new QPushButton(QStringLiteral("Cancel"), this), "Cancelbut");
    // Return leaves an edit; it must not close the dialog.
    for (QPushButton* b : {UpdateBut, Cancelbut}) {
        b->setAutoDefault(false);
        b->setMinimumSize(120, 28);
    }
    // Planes 1 and 2 on the left, the reference point and plane 3 on the
    // right, the buttons under them; the dialog is as large as they need.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 6);
    grid->setSpacing(4);
    grid->addWidget(Panel1, 0, 0, Qt::AlignTop);
    grid->addWidget(Panel4, 0, 1, Qt::AlignTop);
    grid->addWidget(Panel2, 1, 0, Qt::AlignTop);
    grid->addWidget(Panel3, 1, 1, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(UpdateBut);
    buttons->addWidget(Cancelbut);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // SetFixedSize sizes the dialog to the layout's size hint and stops the user from resizing it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->activate();

    // Set before the handlers are connected below, so neither click handler runs here.
    P2enablechk->setChecked(true);
    P3enablechk->setChecked(false);

    // Pairs each edit with its exit handler; editingFinished fires on Return or when the edit
    // loses focus.
    const struct {
        QLineEdit* edit;
        void (TSurveyForm::*handler)();
    } exits[] = {
        {P1DLRed, &TSurveyForm::P1DLRedExit}, {P1ARed, &TSurveyForm::P1ARedExit},
        {P2DLFed, &TSurveyForm::P2DLFedExit}, {P2AFed, &TSurveyForm::P2AFedExit},
        {P2DLRed, &TSurveyForm::P2DLRedExit}, {P2ARed, &TSurveyForm::P2ARedExit},
        {P3DLFed, &TSurveyForm::P3DLFedExit}, {P3AFed, &TSurveyForm::P3AFedExit},
        {P3DLRed, &TSurveyForm::P3DLRedExit}, {P3ARed, &TSurveyForm::P3ARedExit},
        {ded, &TSurveyForm::dedExit},         {led, &TSurveyForm::ledExit},
    };
    for (const auto& e : exits)
        connect(e.edit, &QLineEdit::editingFinished, this,
                qtapp::Guarded([this, h = e.handler] { (this->*h)(); }));
    // Once connected, the setChecked calls in ShowValues also fire these handlers whenever they
    // change a box's state.
    qtapp::OnCheckChange(P2enablechk, this, [this] { P2enablechkClick(); });
    qtapp::OnCheckChange(P3enablechk, this, [this] { P3enablechkClick(); });
    qtapp::OnButtonClick(UpdateBut, this, [this] { UpdateButClick(); });
    qtapp::OnButtonClick(Cancelbut, this, [this] { CancelbutClick(); });
}

void TSurveyForm::Setup(bool unitsFlag, double p1Length, double p1Height, double p2Length,
                        double p2Height, double p2Elev, double p3Length, double p3Height,
                        double p3Elev, double p3Dist) {
    P1Length = p1Length;
    P1Height = p1Height;
    P2Length = p2Length;
    P2Height = p2Height;
    P2Elev = p2Elev;
    P3Length = p3Length;
    P3Height = p3Height;
    P3Elev = p3Elev;
    P3Dist = p3Dist;
    // A true flag means metric. Otherwise a metre shows as kFeetPerMetre feet, and the reference
    // point shows in feet too, since ded and led go through ShowLength.
    LengthFactor = unitsFlag ? 1.0 : units::kFeetPerMetre;
    // Resets the reference point on each showing, matching ded's first text.
    RefHeight = 1.8;
    HorOffset = 0.0;
    ShowValues();
}

void TSurveyForm::GetResults(double& p1Length, double& p1Height, double& p2Length,
                             double& p2Height, double& p2Elev, double& p3Length, double& p3Height,
                             double& p3Elev, double& p3Dist) const {
    p1Length = P1Length;
    p1Height = P1Height;
    p2Length = P2Length;
    p2Height = P2Height;
    p2Elev = P2Elev;
    p3Length = P3Length;
    p3Height = P3Height;
    p3Elev = P3Elev;
    p3Dist = P3Dist;
}

// The venue counts plane 2 by its length alone (a flat plane counts) and
// plane 3 only with both a length and a rise.
bool TSurveyForm::Plane2Present() const { return P2Length > 0.0; }
bool TSurveyForm::Plane3Present() const { return P3Length > 0.0 && P3Height > 0.0; }

// --- showing ------------------------------------------------------------------

void TSurveyForm::ShowLength(QLineEdit* edit, double metres) {
    // The recorded exact value is the unscaled metres, so re-reading an untouched edit gives back
    // the metres without the round trip through feet and four decimals.
    formbuild::WriteEdit(FWritten, edit, rules::WrittenText{rtl::FormatFixed(metres * LengthFactor, 4, 4), metres});
}

void TSurveyForm::ShowAngle(QLineEdit* edit, double radians) {
    formbuild::WriteEdit(FWritten, edit,
                         rules::WrittenText{rtl::FormatFixed(radians * 180.0 / kPi, 4, 4), radians});
}

void TSurveyForm::Measure(double x, double y, double& diag, double& angle) const {
    // Offsets from the reference point. With the reference at (0, 1.8) and an end at (4, 4.8), dx
    // is 4, dy is 3 and the diagonal is 5.
    const double dx = x - HorOffset;
    const double dy = y - RefHeight;
    diag = std::hypot(dx, dy);
    angle = zmath::ArcTan2OfDoubles(dy, dx);
}

void TSurveyForm::ShowPlane2() {
    ShowLength(P2DLFed, P2FrontDiag);
    ShowAngle(P2AFed, P2FrontAngle);
    ShowLength(P2DLRed, P2RearDiag);
    ShowAngle(P2ARed, P2RearAngle);
}

void TSurveyForm::ShowPlane3() {
    ShowLength(P3DLFed, P3FrontDiag);
    ShowAngle(P3AFed, P3FrontAngle);
    ShowLength(P3DLRed, P3RearDiag);
    ShowAngle(P3ARed, P3RearAngle);
}

void TSurveyForm::ShowValues() {
    // Plane 1 starts at the origin, so only its rear end is measured.
    Measure(P1Length, P1Height, P1RearDiag, P1RearAngle);

    if (Plane2Present()) {
        // Plane 2's front shares plane 1's rear x and differs from it only in elevation.
        Measure(P1Length, P2Elev, P2FrontDiag, P2FrontAngle);
        Measure(P1Length + P2Length, P2Elev + P2Height, P2RearDiag, P2RearAngle);
        // The readings must be derived before the box is checked: checking it can run
        // P2enablechkClick, which shows plane 2 from these fields.
        P2enablechk->setChecked(true);
        ShowPlane2();
    } else {
        P2enablechk->setChecked(false);
        // Only the edits are cleared; the reading fields keep their earlier values.
        for (QLineEdit* e : {P2DLFed, P2AFed, P2DLRed, P2ARed}) e->clear();
    }

    if (Plane3Present()) {
        Measure(P3Dist, P3Elev, P3FrontDiag, P3FrontAngle);
        Measure(P3Dist + P3Length, P3Elev + P3Height, P3RearDiag, P3RearAngle);
        P3enablechk->setChecked(true);
        ShowPlane3();
    } else {
        P3enablechk->setChecked(false);
        for (QLineEdit* e : {P3DLFed, P3AFed, P3DLRed, P3ARed}) e->clear();
    }

    ShowLength(P1DLRed, P1RearDiag);
    ShowAngle(P1ARed, P1RearAngle);
    ShowLength(ded, RefHeight);
    ShowLength(led, HorOffset);
}

// --- reading --------------------------------------------------------------------

void TSurveyForm::ReadLength(QLineEdit* edit, double& value) {
    // The fallback when the text is not a number is the previous value, so typing "abc" restores
    // it. Non-metric, a typed 10 becomes 10 / kFeetPerMetre metres.
    FScratch = value;
    value = FWritten.Read(edit, edit->text().toStdString(), [this](const std::string& text) {
        double typed = 0.0;
        return rtl::TryParseDouble(text, typed) ? typed / LengthFactor : FScratch;
    });
    // Rewriting the edit makes its text and FWritten's entry agree again, so a later read gives
    // the exact value.
    ShowLength(edit, value);
}

void TSurveyForm::ReadAngle(QLineEdit* edit, double& value) {
    FScratch = value;
    value = FWritten.Read(edit, edit->text().toStdString(), [this](const std::string& text) {
        double degrees = 0.0;
        // For example, a typed 90 becomes pi/2 radians.
        return rtl::TryParseDouble(text, degrees) ? degrees * kPi / 180.0 : FScratch;
    });
    ShowAngle(edit, value);
}

void TSurveyForm::P1DLRedExit() { ReadLength(P1DLRed, P1RearDiag); }
void TSurveyForm::P1ARedExit() { ReadAngle(P1ARed, P1RearAngle); }
void TSurveyForm::P2DLFedExit() { ReadLength(P2DLFed, P2FrontDiag); }
void TSurveyForm::P2AFedExit() { ReadAngle(P2AFed, P2FrontAngle); }
void TSurveyForm::P2DLRedExit() { ReadLength(P2DLRed, P2RearDiag); }
void TSurveyForm::P2ARedExit() { ReadAngle(P2ARed, P2RearAngle); }
void TSurveyForm::P3DLFedExit() { ReadLength(P3DLFed, P3FrontDiag); }
void TSurveyForm::P3AFedExit() { ReadAngle(P3AFed, P3FrontAngle); }
void TSurveyForm::P3DLRedExit() { ReadLength(P3DLRed, P3RearDiag); }
void TSurveyForm::P3ARedExit() { ReadAngle(P3ARed, P3RearAngle); }

// ShowValues re-derives every reading from the plane values, which have not changed, so readings
// edited before this exit are replaced.
void TSurveyForm::dedExit() {
    ReadLength(ded, RefHeight);
    ShowValues();
}

void TSurveyForm::ledExit() {
    ReadLength(led, HorOffset);
    ShowValues();
}

// --- enable boxes ------------------------------------------------------------------

namespace {

// A plane that is switched on and holds no measurements yet starts from the
// default measurements.
void StartPlane(bool present, const PlaneDefaults& d, double& frontDiag, double& frontAngle,
                double& rearDiag, double& rearAngle) {
    // A plane the venue already has keeps the readings ShowValues derived from it.
    if (present) return;
    frontDiag = d.frontDiag;
    frontAngle = d.frontAngle;
    rearDiag = d.rearDiag;
    rearAngle = d.rearAngle;
}

}  // namespace

void TSurveyForm::P2enablechkClick() {
    // Unchecking changes nothing here; ComputePlanes decides what an unchecked plane becomes.
    if (!P2enablechk->isChecked()) return;
    StartPlane(Plane2Present(), kPlane2Defaults, P2FrontDiag, P2FrontAngle, P2RearDiag, P2RearAngle);
    ShowPlane2();
}

void TSurveyForm::P3enablechkClick() {
    if (!P3enablechk->isChecked()) return;
    StartPlane(Plane3Present(), kPlane3Defaults, P3FrontDiag, P3FrontAngle, P3RearDiag, P3RearAngle);
    ShowPlane3();
}

// --- closing --------------------------------------------------------------------------

void TSurveyForm::ComputePlanes() {
    // Each read also rewrites its edit. A plane's edits are read only while its box is checked, so
    // an unchecked plane's fields keep their values.
    ReadAngle(P1ARed, P1RearAngle);
    ReadLength(P1DLRed, P1RearDiag);
    const bool plane2 = P2enablechk->isChecked();
    const bool plane3 = P3enablechk->isChecked();
    if (plane2) {
        ReadAngle(P2AFed, P2FrontAngle);
        ReadAngle(P2ARed, P2RearAngle);
        ReadLength(P2DLRed, P2RearDiag);
        ReadLength(P2DLFed, P2FrontDiag);
    }
    if (plane3) {
        ReadAngle(P3AFed, P3FrontAngle);
        ReadAngle(P3ARed, P3RearAngle);
        ReadLength(P3DLRed, P3RearDiag);
        ReadLength(P3DLFed, P3FrontDiag);
    }
    // The reference point must be read before PlaneEnd, since both Measure and the conversion back
    // to an end use it.
    ReadLength(ded, RefHeight);
    ReadLength(led, HorOffset);

    // Every end before any plane value changes: they are read against the
    // venue's own ends.  Plane 2 always starts where plane 1 ends; its
    // front reading gives only the elevation.
    const TPlaneEnd p1 = PlaneEnd(P1Length, P1Height, P1RearDiag, P1RearAngle);
    const TPlaneEnd p2Front = PlaneEnd(P1Length, P2Elev, P2FrontDiag, P2FrontAngle);
    const TPlaneEnd p2Rear = PlaneEnd(P1Length + P2Length, P2Elev + P2Height, P2RearDiag, P2RearAngle);
    const TPlaneEnd p3Front = PlaneEnd(P3Dist, P3Elev, P3FrontDiag, P3FrontAngle);
    const TPlaneEnd p3Rear = PlaneEnd(P3Dist + P3Length, P3Elev + P3Height, P3RearDiag, P3RearAngle);
    // A length or height between two ends the venue still has is its own:
    // a difference of the ends would round it.
    const auto between = [](double kept, const TPlaneEnd& from, const TPlaneEnd& to,
                            double TPlaneEnd::*axis) {
        // Plane 2's length is taken from p1 because plane 2 starts at plane 1's rear x. If both
        // ends still match the venue, P2Height stays exactly as it was. Otherwise it is, say, 4.8
        // - 3.0 = 1.8.
        return from.Venue && to.Venue ? kept : to.*axis - from.*axis;
    };
    // A plane left as the dialog opened it, unchecked for want of one,
    // keeps the venue's values.
    const bool plane2Kept = !plane2 && !Plane2Present();
    // A plane that is present but unchecked is not kept; the branches below reset it.
    const bool plane3Kept = !plane3 && !Plane3Present();

    P1Height = p1.Y;
    P1Length = p1.X;

    if (plane2) {
        P2Elev = p2Front.Y;
        P2Height = between(P2Height, p2Front, p2Rear, &TPlaneEnd::Y);
        P2Length = between(P2Length, p1, p2Rear, &TPlaneEnd::X);
    } else if (!plane2Kept) {
        // A length of 0 makes Plane2Present false the next time.
        P2Length = 0.0;
        P2Height = 1.0;
        P2Elev = 0.0;
    }

    if (plane3) {
        P3Dist = p3Front.X;
        P3Elev = p3Front.Y;
        P3Height = between(P3Height, p3Front, p3Rear, &TPlaneEnd::Y);
        P3Length = between(P3Length, p3Front, p3Rear, &TPlaneEnd::X);
    } else if (!plane3Kept) {
        // A height of 0 makes Plane3Present false despite the length of 20.
        P3Length = 20.0;
        P3Height = 0.0;
        P3Elev = 0.0;
    }
}

TSurveyForm::TPlaneEnd TSurveyForm::PlaneEnd(double x, double y, double diag, double angle) const {
    double venueDiag = 0.0, venueAngle = 0.0;
    Measure(x, y, venueDiag, venueAngle);
    // The exact comparison holds only for readings that came back through FWritten unchanged,
    // because they are the very doubles Measure produced. The end is then returned unrounded.
    if (diag == venueDiag && angle == venueAngle) return {x, y, true};
    // Polar to Cartesian about the reference point: a diagonal of 5 at an angle whose cosine is
    // 0.8 and sine 0.6, from (0, 1.8), gives (4, 4.8).
    return {std::cos(angle) * diag + HorOffset, std::sin(angle) * diag + RefHeight, false};
}

void TSurveyForm::UpdateButClick() {
    ComputePlanes();
    // If TakePlanes throws, done(1) is skipped and the dialog stays open with the values
    // ComputePlanes has already written.
    if (TakePlanes) TakePlanes();
    done(1);
}

// Result 2 leaves the plane values as ComputePlanes last set them, or as Setup stored them if it
// never ran.
void TSurveyForm::CancelbutClick() { done(2); }
