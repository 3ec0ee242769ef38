#include "app/load_checks.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>

#include "app/background1.h"
#include "app/form_venue_values.h"
#include "app/rules/array_page.h"
#include "app/rules/type_controls.h"
#include "model/arrays/lsarray.h"
#include "model/hardware/box.h"
#include "model/hardware/grid.h"
#include "model/hardware/groundstackbar.h"
#include "model/hardware/splay.h"
#include "platform/core/errors.h"
#include "platform/core/numtext.h"
#include "platform/qtapp/updown.h"
#include "venue/model/venue.h"
#include "venue/model/venue_values.h"
#include "venue/storage/venue_storage.h"

namespace loadcheck {

namespace {

// The file keeps 15 significant digits: an angle written from a table reads
// back within far less of it, and no two steps lie anywhere as near.
bool SameAngle(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// No cabinet's table has more steps.
constexpr int kLastStep = 8;

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// "<name> = <value>: <why>" at its line.
[[noreturn]] void Refuse(const std::string& name, double value, const std::string& why,
                         const std::string& path, int line) {
    RefuseInFile(name + " = " + rtl::FormatGeneral(value) + ": " + why, path, line);
}

// The name the venue value list gives the value kept in `data`.
template <class T>
std::string VenueValueName(T VenueData::*data) {
    std::string name;
    ForEachVenueValue([&](const auto& v) {
        if constexpr (std::is_same_v<decltype(v.Data), T VenueData::*>)
            if (v.Data == data) name = v.Name;
    });
    return name;
}

// Whether `angle` is the step `index` of element e's cabinet.
bool IsStepOf(TLoudspeakerArray& a, int e, int index, double angle) {
    a.SelectCabinet(e);
    return index < a.CurrentBox->SplayCount && SameAngle(angle, a.CurrentBox->SplayAngles[index]);
}

// The cabinets of the array: a single type's are the first count alone.
int Cabinets(rules::ArrayType type, int n1, int n2, int n3) {
    return rules::IsSingleModel(type) ? n1 : n1 + n2 + n3;
}

// How many joints from the top rows show: the array's, or none where a
// type whose rows do not stack is stacked (its flown rows tell nothing of
// a stacked joint).
int JointsShown(rules::ArrayType type, int rigMode, int n1, int n2, int n3) {
    const rules::GridRows rows = rules::TypeControlsFor(type).Rows;
    const bool shown = rigMode == rules::kFlown ||
                       (rows != rules::GridRows::Mix && rows != rules::GridRows::SingleFlownOnly);
    return shown ? Cabinets(type, n1, n2, n3) : 0;
}

}  // namespace

std::optional<TJointShown> JointShownOtherwise(TLoudspeakerArray& a, int rigMode, int k, int n1, int n2,
                                               const TSplay& splay, int chosenAllowed) {
    const rules::ArrayType type = a.ArrayType();
    const double angle = splay.Angle[k];
    const int index = splay.ChoiceIndex[k];
    if (k == 0 && (rigMode == rules::kFlown || IsStepOf(a, 0, index, angle))) return {};
    const rules::RowText row = rules::RowTextFor(type, rigMode, k, n1, n2);
    switch (row.Shows) {
    case rules::RowShows::SplayLabel: {
        if (IsStepOf(a, row.Element, index, angle)) return {};
        const TBox& box = *a.CurrentBox;
        if (index < box.SplayCount)
            return TJointShown{box.SplayAngles[index], index,
                               "step " + std::to_string(index) + " (\"" + Trimmed(box.SplayTexts[index]) +
                                   "\") of the " + box.ModelName + " cabinet gives " +
                                   rtl::FormatGeneral(box.SplayAngles[index])};
        // No label: files of the design of one Arvo or Rudd over one Bexa
        // that raised the joint by the Bexa's table hold such an index, with
        // one of the cabinet's own steps.
        for (int j = 0; j < box.SplayCount; ++j)
            if (SameAngle(angle, box.SplayAngles[j])) return {};
        // The list shows the last step there is, as a step down from such
        // an index would.
        const int last = std::max(box.SplayCount - 1, 0);
        return TJointShown{box.SplayAngles[last], last, "no step of the " + box.ModelName + " cabinet gives it"};
    }
    case rules::RowShows::StackBarValue: {
        // The row shows the hole nearest to the angle; the bar stands at
        // that hole's angle.
        TGroundStackBar bar = *a.GroundStackBar;
        bar.SelectNearestHole(angle);
        const double hole = bar.Angles[bar.CurrentIndex];
        if (SameAngle(angle, hole)) return {};
        return TJointShown{hole, index, "the ground-stack bar's nearest hole gives " + rtl::FormatGeneral(hole)};
    }
    case rules::RowShows::JoinAngle: {
        a.SelectCabinet(row.Element);
        const TBox& box = *a.CurrentBox;
        if (SameAngle(angle, box.JoinSplay)) return {};
        return TJointShown{box.JoinSplay, index,
                           "the " + box.ModelName + " cabinet joins at " + rtl::FormatGeneral(box.JoinSplay)};
    }
    case rules::RowShows::AllowedAngle: {
        const double chosen = AllowedAngles.Angles[chosenAllowed];
        if (SameAngle(angle, chosen)) return {};
        std::string entries;
        for (int j = 0; j < AllowedAngles.Count; ++j)
            entries += (j > 0 ? ", " : "") + rtl::FormatGeneral(AllowedAngles.Angles[j]);
        return TJointShown{chosen, index, "not one of the allowed angles " + entries};
    }
    case rules::RowShows::SplayAngle:
        return {};  // set by its angle: the row shows the angle itself
    }
    return {};
}

void LayJointsAsShown(TLoudspeakerArray& array, int rigMode, int n1, int n2, int n3, TSplay& splay) {
    const int joints = JointsShown(array.ArrayType(), rigMode, n1, n2, n3);
    for (int k = 0; k < joints; ++k)
        if (const std::optional<TJointShown> shown =
                JointShownOtherwise(array, rigMode, k, n1, n2, splay, AllowedAngles.ChosenIndex)) {
            splay.Angle[k] = shown->Angle;
            splay.ChoiceIndex[k] = shown->Index;
        }
}

std::string InFile(const std::string& what, const std::string& path, int line) {
    return what + " (" + path + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ")";
}

void RefuseInFile(const std::string& what, const std::string& path, int line) {
    throw rtl::RuntimeError(rtl::RangeError().code(), InFile(what, path, line));
}

TTrialLoad::TTrialLoad(TVenue& windowVenue) : windowVenue_(windowVenue), chosen_(AllowedAngles.ChosenIndex) {}

TTrialLoad::~TTrialLoad() {
    AllowedAngles.ChosenIndex = chosen_;
    TLoudspeakerArray* a = windowVenue_.LSArray.get();
    try {
        if (a != nullptr && a->MechanicsDone) a->CalcMechanics();
    } catch (const std::exception&) {
        // Evaluated with these very values before; the load's own outcome
        // is what the user needs to see.
    }
}

void TakeValues(const TForm1& w, VenueData& values, const TVenueFileLines& lines, const std::string& path) {
    const auto outside = [&](const std::string& name, double value, const std::string& reach) {
        Refuse(name, value, "outside the " + reach + " of its up/down", path, lines.Of(name));
    };
    for (const venuevalues::LengthRow& row : venuevalues::kLengths) {
        try {
            values.*row.Data = venuevalues::TakenLength(w, row, values.*row.Data);
        } catch (const rtl::RuntimeError&) {
            outside(VenueValueName(row.Data), values.*row.Data, venuevalues::ReachOf(w, row));
        }
    }
    for (const venuevalues::EarHeightRow& row : venuevalues::kEarHeights) {
        try {
            values.*row.Data = venuevalues::TakenEarHeight(w, row, values.*row.Data);
        } catch (const rtl::RuntimeError&) {
            outside(VenueValueName(row.Data), values.*row.Data, venuevalues::EarHeightReach(w));
        }
    }
    // A layout without the force keeps the window's.
    const qtapp::UpDown& force = *w.FTupdn;
    if (lines.FTValue > 0 && !(values.FTValue >= force.Min() && values.FTValue <= force.Max()))
        outside("FTValue", values.FTValue, std::to_string(force.Min()) + " to " + std::to_string(force.Max()));
}

std::optional<int> AllowedAngleEntry(double angle) {
    for (int j = 0; j < AllowedAngles.Count; ++j)
        if (SameAngle(angle, AllowedAngles.Angles[j])) return j;
    return std::nullopt;
}

void CheckSplay(TLoudspeakerArray& array, int rigMode, int n1, int n2, int n3, const TSplay& splay,
                const TVenueFileLines& lines, const std::string& path) {
    const rules::ArrayType type = array.ArrayType();
    const int cabinets = Cabinets(type, n1, n2, n3);
    const int shown = JointsShown(type, rigMode, n1, n2, n3);
    for (int k = 0; k < cabinets; ++k) {
        const int line = lines.SplayAngle(k);
        if (line == 0) continue;  // a pair the file's layout does not hold
        const int index = splay.ChoiceIndex[k];
        if (index < 0 || index > kLastStep)
            Refuse("Splay index " + std::to_string(k), index,
                   "no cabinet has a step " + std::to_string(index), path, line + 1);
        if (k >= shown) continue;
        // The load chooses the allowed angle the file holds.
        const double angle = splay.Angle[k];
        const int chosen = AllowedAngleEntry(angle).value_or(AllowedAngles.ChosenIndex);
        if (const std::optional<TJointShown> row = JointShownOtherwise(array, rigMode, k, n1, n2, splay, chosen))
            Refuse("Splay angle " + std::to_string(k), angle, row->Why, path, line);
    }
}

}  // namespace loadcheck
