/*
 * Moves venue lengths and ear heights between the main window's fields, its edits and the venue
 * hand-over, driven by the row tables of the header. A value from outside its up/down passes
 * through Taken, which clamps a negative value to zero where the row forbids negatives and refuses
 * any value whose position (metres / step) the up/down cannot stand at. Each text written into an
 * edit goes through Write into FShownValues, together with the exact and kept metres, so that
 * EditMetres and RefreshLength can tell a written text from a typed one. ConvertShownUnits reads
 * every edit before it writes any.
 */
#include "app/form_venue_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/form_build.h"
#include "app/rules/array_type.h"
#include "app/rules/ear_height.h"
#include "model/hardware/splay.h"
#include "model/hardware/units.h"
#include "platform/core/errors.h"
#include "platform/core/numtext.h"
#include "platform/core/rounding.h"
#include "platform/qtapp/updown.h"

namespace venuevalues {

// Linear search comparing the window's edit for each row; an edit that belongs to no length gives
// nullptr.
const LengthRow* RowOfEdit(const TForm1& w, const QLineEdit* edit) {
    for (const LengthRow& r : kLengths)
        if (w.*r.Edit == edit) return &r;
    return nullptr;
}

const LengthRow* RowOfUpDown(const TForm1& w, const qtapp::UpDown* upDown) {
    for (const LengthRow& r : kLengths)
        if (w.*r.UpDown == upDown) return &r;
    return nullptr;
}

double StepOf(const TForm1& w, const LengthRow& row) {
    return row.StepBy == Step::Height ? w.FHeightStep : w.FCoverageStep;
}

namespace {

// A value from outside its up/down: the value to keep, or the range error
// with the value's caption.
double Taken(double metres, bool notNegative, double step, int minPosition, int maxPosition,
             const char* caption) {
    // The error carries the RangeError's own code and message, with the caption appended in
    // parentheses.
    const auto refuse = [caption] {
        const rtl::RangeError e;
        return rtl::RuntimeError(e.code(), std::string(e.what()) + " (" + caption + ")");
    };
    // No up/down holds an endless length (-infinity is no 0 either).
    if (!std::isfinite(metres)) throw refuse();
    // The clamp comes before the position check, so -3 m on the coverage start becomes 0 and is
    // checked at position 0.
    if (notNegative && metres < 0.0) metres = 0.0;
    // With no positive step only the finiteness check and the clamp apply.
    if (step > 0.0) {
        const double position = metres / step;
        // Bounds the quotient before it is rounded to an int, so a tiny step cannot push it out of
        // int range.
        if (!(std::fabs(position) < 1e9)) throw refuse();
        // Only the rounded position is checked, and the metres are returned unrounded: with step
        // 0.25, 250.1 m gives position 1000.4, which rounds to 1000 and is within 0..1000, so
        // 250.1 is kept.
        const int p = rtl::Round(position);
        if (p < minPosition || p > maxPosition) throw refuse();
    }
    return metres;
}

// The positions a length taken from outside may stand at.
std::pair<int, int> Positions(const LengthRow& row) {
    // The coverage stop may reach the end of both planes at their longest: 1000 + 1000, giving
    // positions 0 to 2000.
    if (row.Id == Length::CovStop) return {0, Row(Length::P1Length).Max + Row(Length::P2Length).Max};
    return {row.Min, row.Max};
}

std::string Reach(double step, std::pair<int, int> positions) {
    // For example, a step of 0.5 over positions 0 to 1000 gives "0 to 500 m".
    return rtl::FormatGeneral(positions.first * step) + " to " + rtl::FormatGeneral(positions.second * step) +
           " m";
}

}  // namespace

double TakenLength(const TForm1& w, const LengthRow& row, double metres) {
    return TakenLength(w, row, metres, row.Caption);
}

double TakenLength(const TForm1& w, const LengthRow& row, double metres, const std::string& name) {
    const auto [min, max] = Positions(row);
    return Taken(metres, row.NotNegative, StepOf(w, row), min, max, name.c_str());
}

std::string ShownName(const TForm1& w, const LengthRow& row) {
    // The captions the rig mode and the type's set-up rename.
    if (row.Id == Length::ArrayHeight && w.FRigMode == rules::kGroundStacked)
        return w.Label22->text().toStdString();
    if (row.Id == Length::MaxPick) return w.Label2->text().toStdString();
    return row.Caption;
}

double TakenEarHeight(const TForm1& w, const EarHeightRow& row, double metres) {
    return Taken(metres, false, w.FHeightStep, kEarHeightMin, kEarHeightMax, row.Caption);
}

std::string ReachOf(const TForm1& w, const LengthRow& row) { return Reach(StepOf(w, row), Positions(row)); }

std::string EarHeightReach(const TForm1& w) {
    return Reach(w.FHeightStep, {kEarHeightMin, kEarHeightMax});
}

void ToWindow(TForm1& w, const VenueData& d) {
    ForEachField([&](const auto& row) {
        using U = std::remove_cvref_t<decltype(w.*row.Field)>;
        // The cast lets a venue value land in a window field of another type, such as a flag kept
        // in a byte.
        w.*row.Field = static_cast<U>(d.*row.Data);
    });
}

double ChosenEarHeight(const TForm1& w, const EarHeightRow& row) {
    const QRadioButton* sit = w.*row.Sit;
    // Either radio being checked picks seated or standing; only when neither is checked is the
    // custom edit read, in the window's current units.
    if (sit->isChecked() || (w.*row.Stand)->isChecked()) return rules::SeatedOrStanding(sit->isChecked());
    return EditMetres(w, w.*row.Edit, row.Caption, w.FMetric != 0);
}

// --- what the edits show -----------------------------------------------------------

QString ShownText(Shown kind, double metres, bool metric) {
    const double shown = units::ShownLength(metres, metric);
    // An ear height in metres is shown as it is kept (1.75 stays 1.75).
    if (kind == Shown::EarHeight && metric) return QString::fromStdString(rtl::FloatToStr(shown));
    return QString::fromStdString(rtl::FormatFixed(shown, 5, 1));
}

namespace {

void Write(TForm1& w, QLineEdit* edit, const QString& text, double metres, double kept) {
    TForm1::TShownValue shown;
    shown.Text = text.toStdString();
    shown.Exact = metres;
    shown.Kept = kept;
    formbuild::WriteEdit(w.FShownValues, edit, std::move(shown));
}

}  // namespace

void ShowKept(TForm1& w, QLineEdit* edit, Shown kind, double metres) {
    Write(w, edit, ShownText(kind, metres, w.FMetric != 0), metres, metres);
}

void KeepLength(TForm1& w, const LengthRow& row, double metres) {
    w.*row.Field = metres;
    ShowKept(w, w.*row.Edit, Shown::Length, metres);
}

void ShowStartValue(TForm1& w, const LengthRow& row, double metres) {
    // Whole metres read "2" in metric; in feet in imperial; either text
    // stands for the metres exactly.
    const QString text = w.FMetric != 0 ? QString::fromStdString(rtl::FloatToStr(metres))
                                        : ShownText(Shown::Length, metres, false);
    // Kept stays the field's value, so Exact can differ from Kept; that difference marks a
    // proposal the design start still has to take.
    Write(w, w.*row.Edit, text, metres, w.*row.Field);
}

void RefreshLength(TForm1& w, const LengthRow& row) {
    QLineEdit* edit = w.*row.Edit;
    const double kept = w.*row.Field;
    const TForm1::TShownValue* last = w.FShownValues.Last(edit);
    // The edit is left alone when the record's kept value is still current and either the user has
    // changed the text or the text is an untaken proposal; otherwise the kept value is rewritten.
    if (last != nullptr && last->Kept == kept &&
        (last->Text != edit->text().toStdString() || last->Exact != kept))
        return;
    ShowKept(w, edit, Shown::Length, kept);
}

double EditMetres(const TForm1& w, const QLineEdit* edit, const std::string& name, bool metricText) {
    // The factor turns the typed number into metres: 1 for metric text, metres per foot for
    // imperial text.
    return formbuild::EditValue(w.FShownValues, edit, metricText ? 1.0 : units::kMetresPerFoot, name);
}

void ConvertShownUnits(TForm1& w, bool metricBefore) {
    struct Converted {
        QLineEdit* edit;
        Shown kind;
        double metres, kept;
    };
    std::vector<Converted> all;
    const auto read = [&](QLineEdit* edit, Shown kind, const std::string& name) {
        const double metres = EditMetres(w, edit, name, metricBefore);
        const TForm1::TShownValue* last = w.FShownValues.Last(edit);
        // Carries the old Kept value forward, so that a typed or proposed value stays untaken
        // after the switch; an edit with no record keeps what it reads.
        all.push_back({edit, kind, metres, last != nullptr ? last->Kept : metres});
    };
    for (const Length id : kUnitConversionOrder) {
        const LengthRow& row = Row(id);
        read(w.*row.Edit, Shown::Length, ShownName(w, row));
    }
    for (const EarHeightRow& row : kEarHeights) read(w.*row.Edit, Shown::EarHeight, row.Caption);
    // Writing starts only after every read has succeeded, so a text that is no number throws while
    // all the edits are still untouched.
    for (const Converted& c : all)
        Write(w, c.edit, ShownText(c.kind, c.metres, w.FMetric != 0), c.metres, c.kept);
}

VenueData FromWindow(const TForm1& w) {
    VenueData d;
    ForEachField([&](const auto& row) {
        using T = std::remove_cvref_t<decltype(d.*row.Data)>;
        d.*row.Data = static_cast<T>(w.*row.Field);
    });
    // The splay list passes as the window's shared pointer rather than through a field row.
    d.Splay = w.FSplay.get();
    return d;
}

}  // namespace venuevalues
