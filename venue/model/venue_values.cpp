/*
 * Checks the values of a hand-over, copies them between VenueData and TVenue, and keeps the undo
 * snapshot, all by walking the value list of venue_values.h. Every check dispatches at compile
 * time on the member's type, so text, flags and the splay pointer never reach the number checks.
 * CheckVenueData adds up cabinet counts in list order, so each count is judged against those
 * before it. The snapshot copies values, derived fields and splay lists, then takes the array
 * itself; Restore puts all of it back once and evaluates the restored array again.
 */
#include "venue/model/venue_values.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "platform/core/numtext.h"

namespace {

// NaN and infinities are spelled out so that a refusal names them; only finite values go through
// rtl::FormatGeneral.
std::string Shown(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "+Inf" : "-Inf";
    return rtl::FormatGeneral(x);
}

// The error's Name() is the value's name, and its text reads e.g. "FTValue = 0: the push-over
// force must be above 0".
[[noreturn]] void Refuse(std::string_view name, const std::string& value, const std::string& why) {
    throw VenueValueError(std::string(name), std::string(name) + " = " + value + ": " + why);
}

// The derived state a hand-over or a load changes besides the values of the
// list: the drawing's scale, the plane lines, the heights the venue works
// out, and what a load reads from a file into the venue alone.
constexpr double TVenue::*kDerivedReals[] = {
    &TVenue::MarginX,         &TVenue::MarginY,     &TVenue::ExtentY,         &TVenue::ExtentX,
    &TVenue::ScaleX,          &TVenue::ScaleY,      &TVenue::Plane2Slope,     &TVenue::Plane2Intercept,
    &TVenue::Plane2Angle,     &TVenue::Plane1Slope, &TVenue::Plane1Intercept, &TVenue::Plane1Angle,
    &TVenue::Plane3Slope,     &TVenue::Plane3Intercept, &TVenue::Plane3Angle, &TVenue::DownfillFactor,
    &TVenue::DrawOffset,      &TVenue::LowestHeight, &TVenue::TopHeight,      &TVenue::SeatedEarHeight};
// Copied and put back one by one next to kDerivedReals; CombinationGrid here is the venue's own
// field, which the value list cannot reach because its TVenue member there is nullptr.
constexpr bool TVenue::*kDerivedFlags[] = {&TVenue::Plane2Present, &TVenue::Plane3Present,
                                           &TVenue::CombinationGrid};

template <class T>
using Member = T TVenue::*;

}  // namespace

namespace {

// Every double must be finite; a Force must also be above 0, so FTValue = 0 or -5 is refused while
// a negative Length passes.
template <class V>
void CheckOne(const V& v, double x) {
    if (!std::isfinite(x)) Refuse(v.Name, Shown(x), "not a finite number");
    if (v.Kind == VenueValueKind::Force && !(x > 0))
        Refuse(v.Name, Shown(x), "the push-over force must be above 0");
}

// Only cabinet counts and the rig mode are checked; Integer and Option values pass as they are.
template <class V>
void CheckOne(const V& v, int x) {
    if (v.Kind == VenueValueKind::CabinetCount && x < 0)
        Refuse(v.Name, std::to_string(x), "a cabinet count cannot be negative");
    if (v.Kind == VenueValueKind::RigMode && x != 1 && x != 2)
        Refuse(v.Name, std::to_string(x), "unknown rig mode (1 flown, 2 ground-stacked)");
}

// Compares names only among values whose VenueData member has type X; the if constexpr keeps
// CheckOne from being instantiated for strings, flags or the splay pointer.
template <class X>
void CheckNamed(std::string_view name, X x) {
    ForEachVenueValue([&](const auto& v) {
        using T = std::remove_cvref_t<decltype(std::declval<VenueData>().*(v.Data))>;
        if constexpr (std::is_same_v<T, X>)
            if (v.Name == name) CheckOne(v, x);
    });
}

}  // namespace

void CheckVenueValue(std::string_view Name, double X) { CheckNamed(Name, X); }
void CheckVenueValue(std::string_view Name, int X) { CheckNamed(Name, X); }

// With Before = 30 cabinets above, Count = 15 is refused because 15 > 40 - 30 = 10, and Count = 10
// passes.
void CheckCabinetCount(std::string_view Name, int Count, int Before) {
    if (Count < 0) Refuse(Name, std::to_string(Count), "a cabinet count cannot be negative");
    if (Count > kMaxVenueCabinets - Before)
        Refuse(Name, std::to_string(Count),
               "more cabinets in the array than the " + std::to_string(kMaxVenueCabinets) +
                   " of the splay list");
}

// Every angle's error carries the Name() "Splay"; only the text names the index.
void CheckSplayAngle(int I, double Angle) {
    const std::string name = "Splay angle " + std::to_string(I);
    if (!std::isfinite(Angle))
        throw VenueValueError("Splay", name + " = " + Shown(Angle) + ": not a finite number");
    // No cabinet turns further; angles beyond add up to tilts that are no
    // number.
    if (std::fabs(Angle) > kMaxSplayAngle)
        throw VenueValueError("Splay", name + " = " + Shown(Angle) + ": beyond a full turn");
}

// A linear search; an unknown name gives 0, the same as a value no file line keeps.
int VenueValueFileLine(std::string_view Name) {
    for (const VenueValueInfo& v : VenueValueInfos())
        if (v.Name == Name) return v.FileLine;
    return 0;
}

void CheckVenueData(const VenueData& D) {
    // Running total of NumBoxes1, NumBoxes2 and NumBoxes3 in that order, so NumBoxes3 is checked
    // against the sum of the other two.
    int cabinets = 0;
    ForEachVenueValue([&](const auto& v) {
        const auto& x = D.*(v.Data);
        using X = std::remove_cvref_t<decltype(x)>;
        if constexpr (std::is_same_v<X, double> || std::is_same_v<X, int>) {
            CheckOne(v, x);
            if constexpr (std::is_same_v<X, int>) {
                if (v.Kind == VenueValueKind::CabinetCount) {
                    CheckCabinetCount(v.Name, x, cabinets);
                    cabinets += x;
                }
            }
        } else if constexpr (std::is_same_v<X, TSplay*>) {
            // A null pointer keeps the venue's current list, so there is nothing to check;
            // otherwise angles 0 through 40 are each checked.
            if (x != nullptr)
                for (int i = 0; i <= 40; ++i) CheckSplayAngle(i, x->Angle[i]);
        }
    });
}

// With N1 = 12, N2 = 0, N3 = 4 the text ends "with NumBoxes1 = 12, NumBoxes3 = 4" and the error
// names NumBoxes3; with all three 0 it reads "NumBoxes1 = 0" and names NumBoxes1.
VenueValueError SetUpRefusal(const rtl::RuntimeError& E, const std::string& ArrayType, int N1,
                             int N2, int N3) {
    std::string counts;
    std::string last = "NumBoxes1";
    const std::pair<const char*, int> all[] = {{"NumBoxes1", N1}, {"NumBoxes2", N2}, {"NumBoxes3", N3}};
    for (const auto& [name, n] : all) {
        if (n == 0) continue;
        counts += (counts.empty() ? "" : ", ") + std::string(name) + " = " + std::to_string(n);
        last = name;
    }
    if (counts.empty()) counts = "NumBoxes1 = 0";
    return VenueValueError(last, std::string(E.what()) + ": " +
                                     (ArrayType.empty() ? std::string("Arvo") : ArrayType) +
                                     " array cannot be set up with " + counts);
}

// Copies each value that has a venue field, the splay pointer included; the combination grid comes
// from the array and is false when there is none.
VenueData VenueDataOf(const TVenue& V) {
    VenueData D;
    ForEachVenueValue([&](const auto& v) {
        if (v.Venue != nullptr) D.*(v.Data) = V.*(v.Venue);
    });
    D.CombinationGrid = V.LSArray != nullptr && V.LSArray->CombinationGrid;
    return D;
}

void StoreVenueValues(TVenue& V, const VenueData& D) {
    ForEachVenueValue([&](const auto& v) {
        // The splay pointer, the array type and the combination grid are left for the hand-over,
        // which sets them with the array it builds.
        if (v.Venue == nullptr || v.Kind == VenueValueKind::SplayList || v.Name == "ArrayType") return;
        V.*(v.Venue) = D.*(v.Data);
    });
}

// SplayRef records which list the venue used and SplayCopy its contents, so Restore puts back both
// the pointer and the angles.
struct TVenueSnapshot::State {
    VenueData Values;
    std::array<double, std::size(kDerivedReals)> Reals{};
    std::array<bool, std::size(kDerivedFlags)> Flags{};
    bool ValuesCombinationGrid = false;
    TSplay* SplayRef = nullptr;
    TSplay SplayCopy;
    TSplay* NewSplayRef = nullptr;
    TSplay NewSplayCopy;
    std::uint64_t SetUpCount = 0;
    TDesignRoutine LastDesign = TDesignRoutine::None;
    std::unique_ptr<TLoudspeakerArray> Array;
    bool Restored = false;
};

TVenueSnapshot::TVenueSnapshot(TVenue& V, TSplay* NewSplay)
    : venue_(V), state_(std::make_unique<State>()) {
    State& s = *state_;
    s.Values = VenueDataOf(V);
    s.Values.ArrayType = V.ArrayType;
    for (std::size_t i = 0; i < std::size(kDerivedReals); ++i) s.Reals[i] = V.*kDerivedReals[i];
    for (std::size_t i = 0; i < std::size(kDerivedFlags); ++i) s.Flags[i] = V.*kDerivedFlags[i];
    s.SplayRef = V.Splay;
    if (V.Splay != nullptr) s.SplayCopy = *V.Splay;
    // The caller's list is kept apart only when it differs from the venue's; when it is the same
    // list, SplayCopy already covers it.
    if (NewSplay != nullptr && NewSplay != V.Splay) {
        s.NewSplayRef = NewSplay;
        s.NewSplayCopy = *NewSplay;
    }
    s.SetUpCount = V.SetUpCount;
    s.LastDesign = V.LastDesign;
    // Last, once nothing more can fail: the venue is without an array until
    // Restore or the operation puts one in.
    s.Array = std::move(V.LSArray);
}

TVenueSnapshot::~TVenueSnapshot() = default;

void TVenueSnapshot::Restore() {
    State& s = *state_;
    // A second call does nothing, since the array has already been moved back out of the state.
    if (s.Restored) return;
    s.Restored = true;
    TVenue& V = venue_;
    V.LSArray = std::move(s.Array);
    StoreVenueValues(V, s.Values);
    V.ArrayType = s.Values.ArrayType;
    for (std::size_t i = 0; i < std::size(kDerivedReals); ++i) V.*kDerivedReals[i] = s.Reals[i];
    for (std::size_t i = 0; i < std::size(kDerivedFlags); ++i) V.*kDerivedFlags[i] = s.Flags[i];
    V.Splay = s.SplayRef;
    // V.Splay is set before the write, so the contents go back into the list the venue used before
    // the operation.
    if (V.Splay != nullptr) *V.Splay = s.SplayCopy;
    if (s.NewSplayRef != nullptr) *s.NewSplayRef = s.NewSplayCopy;
    V.SetUpCount = s.SetUpCount;
    V.LastDesign = s.LastDesign;
    // The rigging library holds one model, that of the array evaluated last,
    // which may now be the refused one: evaluate the restored array again so
    // that its grading and results are its own.  It was evaluated with these
    // very values before; should that fail now, the refusal being reported
    // is still the one the caller needs to see.
    if (V.LSArray != nullptr && V.LSArray->MechanicsDone) {
        try {
            V.LSArray->CalcMechanics();
        } catch (const rtl::RuntimeError&) {
        }
    }
}
