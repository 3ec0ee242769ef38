/*
 * Holds a venue's values together with the loudspeaker array designed for it, and works out plane
 * lines, top and lowest heights and the bottom face angle from them. Every hand-over runs through
 * HandOver: it checks the values, takes a snapshot, stores the values and a freshly built array,
 * sets the array up, and, when asked to evaluate, runs the design and the rig calculations. Any
 * failure on that path restores the snapshot before the error is passed on. Each set-up ends in
 * AfterSetUp, which counts it and calls OnSetUp. Splay points at the venue's own list until a
 * hand-over supplies another.
 */
#include "venue/model/venue.h"

#include <cmath>
#include <numbers>

#include "platform/core/checked.h"
#include "model/hardware/zmath.h"
#include "venue/model/design_steps.h"
#include "venue/model/venue_values.h"

namespace {

// Kept in long double so the degree-to-radian conversions in the height calculations keep extended
// precision.
constexpr long double kPi = std::numbers::pi_v<long double>;

}  // namespace

// Splay starts on the owned list; a later hand-over may repoint it, but OwnSplay_ keeps that list
// alive.
TVenue::TVenue()
    : LSArray(CreateLoudspeakerArray("Arvo")), OwnSplay_(std::make_unique<TSplay>()) {
    Splay = OwnSplay_.get();
}

void TVenue::SetArrayType(const std::string& AType) {
    // Built before anything is replaced, so an unknown type changes nothing.
    InstallArray(CreateLoudspeakerArray(AType), AType);
}

void TVenue::InstallArray(std::unique_ptr<TLoudspeakerArray> AFresh, const std::string& AType) {
    LSArray = std::move(AFresh);
    // An empty type name is stored as "Arvo", the type the array factory is given it for; the
    // downfill factor always follows the installed array's type.
    ArrayType = AType.empty() ? std::string("Arvo") : AType;
    DownfillFactor = LSArray->TypeInfo().DownfillFactor();
}

void TVenue::MatchSubArray(uint8_t AMainTypeCode, const TSplay& ASplay, int AMainCount,
                           double AMainArrayHeight) {
    // A refused main type leaves the current array in place.
    auto sub = THobaARRAY::CreateWithMainArray(AMainTypeCode, ASplay, AMainCount,
                                               AMainArrayHeight, NumBoxes1, ArrayHeight);
    // Bypasses InstallArray, so DownfillFactor keeps the value of the array that was replaced.
    LSArray = std::move(sub);
    ArrayType = "Hoba";
}

void TVenue::SetVenueData(const VenueData& D) {
    // Evaluates; ApplyVenueData below passes false, so it stores and sets up but skips the design,
    // controller settings, mechanics and top height.
    HandOver(D, true, nullptr);
}

void TVenue::SetVenueData(const VenueData& D, const TJointLayer& LayJoints) {
    HandOver(D, true, LayJoints);
}

void TVenue::ApplyVenueData(const VenueData& D) {
    HandOver(D, false, nullptr);
}

void TVenue::HandOver(const VenueData& D, bool Evaluate, const TJointLayer& LayJoints) {
    // All or nothing: the values are checked first, and a failure of the
    // set-up, the design or the rig evaluation puts back everything the
    // hand-over changed.
    CheckVenueData(D);
    // Taken before anything is stored, including the splay list named by D, so its angles come
    // back on failure as well.
    TVenueSnapshot before(*this, D.Splay);
    try {
        StoreHandOver(D);
        // A joint layer is used only when the design will not lay the angles itself; the array is
        // then set up again over the laid joints.
        if (LayJoints && !DesignLaysAngles()) {
            LayJoints(*LSArray, *Splay);
            SetUpWithVenueSplay();
        }
        if (Evaluate) {
            if (AutoDesign) Design();
            LSArray->CalcControllerSettings();
            LSArray->CalcMechanics();
            CalcTopHeight();
            CheckFiniteResult();
        }
    } catch (const VenueValueError&) {
        before.Restore();
        throw;
    } catch (const rtl::RuntimeError& e) {
        before.Restore();
        // Range and overflow errors become a refusal naming the type and cabinet counts; other
        // runtime errors pass on unchanged.
        if (e.code() == rtl::RangeError().code() || e.code() == rtl::OverflowError().code())
            throw SetUpRefusal(e, D.ArrayType, D.NumBoxes1, D.NumBoxes2, D.NumBoxes3);
        throw;
    } catch (...) {
        before.Restore();
        throw;
    }
}

void TVenue::CheckFiniteResult() const {
    // Finite values far enough apart can still carry the design's arithmetic
    // past the largest number; such a design is refused as a whole rather
    // than shown, graded or saved.
    const TLoudspeakerArray& a = *LSArray;
    bool finite = std::isfinite(TopHeight);
    // Checks at most 41 elements, indexes 0 to 40, even when the array counts more.
    for (int i = 0; i < a.ElementCount && i <= 40; ++i)
        finite = finite && std::isfinite(a.Tilt[i]) && std::isfinite(a.ElementHeight[i]) &&
                 std::isfinite(a.ElementDistance[i]);
    if (!finite)
        throw VenueValueError("", "Range check error: the design gives no finite array for these venue values");
}

void TVenue::StoreHandOver(const VenueData& D) {
    // The new array first: an unknown type must leave the venue untouched.
    auto fresh = CreateLoudspeakerArray(D.ArrayType);

    StoreVenueValues(*this, D);
    InstallArray(std::move(fresh), D.ArrayType);

    TLoudspeakerArray& a = *LSArray;
    const bool rear = GridPosition == "REAR";
    // "REAR" uses the alternate holes and any other position the primary ones, so exactly one of
    // the two is 1.
    a.Grid->PrimaryHolesUsed = rear ? 0 : 1;
    a.Grid->AlternateHolesUsed = rear ? 1 : 0;

    PickOption = D.PickOption;
    // The lift bar is set only for types that have one and pick options 4 or 5; the grid gets the
    // pick option in every case.
    if (a.TypeInfo().HasLiftBar() && (PickOption == 4 || PickOption == 5)) {
        a.SetLiftBarOption(LiftBarPosition);
    }
    a.Grid->SetRigMode(PickOption, LiftBarPosition);

    RigMode = D.RigMode;
    a.SetRigMode(RigMode);

    CalcPlaneLines();

    // A null list keeps the current one.
    if (D.Splay != nullptr) Splay = D.Splay;
    // Only ever switches the flag on; false leaves the new array's own setting.
    if (D.CombinationGrid) a.CombinationGrid = true;

    // Last, so the set-up sees the stored counts, height, FTValue and splay pointer.
    SetUpWithVenueSplay();
}

void TVenue::CalcPlaneLines() {
    // Planes are derived in the order 2, 3, 1.
    if (Plane2Length > 0) {
        Plane2Present = true;
        Plane2Slope = Plane2Height / (Plane2Length + 0.000001);
        // Plane 2 starts where plane 1 ends. Example: height 3 over 30 m, elevation 2.5, ear 1.8
        // after a 20 m plane 1: slope 0.1, intercept 3 + 1.8 + 2.5 - 50 * 0.1 = 2.3.
        Plane2Intercept = Plane2Height + Plane2EarHeight + Plane2Elevation -
                          (Plane1Length + Plane2Length) * Plane2Slope;
        Plane2Angle = zmath::ArcTan2(static_cast<float>(Plane2Height),
                                     static_cast<float>(Plane2Length));
    } else {
        // Slope and intercept keep their earlier values; the designs never
        // read them while plane 2 is absent.
        Plane2Present = false;
        Plane2Angle = 0.0;
        Plane2Length = 0.0;
        Plane2Height = 0.0;
    }

    // Plane 3 also needs a positive height and is placed at Plane3Distance. Example: height 5 over
    // 10 m at 60 m, elevation 4, ear 1.4: slope 0.5, intercept 10.4 - 70 * 0.5 = -24.6.
    if (Plane3Length > 0 && Plane3Height > 0) {
        Plane3Present = true;
        Plane3Slope = Plane3Height / (Plane3Length + 0.00000001);
        Plane3Intercept = Plane3Height + Plane3EarHeight + Plane3Elevation -
                          (Plane3Length + Plane3Distance) * Plane3Slope;
        Plane3Angle = zmath::ArcTan2(static_cast<float>(Plane3Height),
                                     static_cast<float>(Plane3Length));
    } else {
        Plane3Present = false;
        Plane3Angle = 0.0;
        Plane3Length = 0.0;
        Plane3Height = 0.0;
    }

    // The small addend keeps a zero-length plane 1 from dividing by zero. Example: 2 m over 20 m,
    // ear 1.4: slope 0.1, intercept 2 + 1.4 - 2 = 1.4.
    Plane1Slope = Plane1Height / (Plane1Length + 0.00000001);
    Plane1Intercept = Plane1Height + Plane1EarHeight - Plane1Length * Plane1Slope;
    Plane1Angle =
        zmath::ArcTan2(static_cast<float>(Plane1Height), static_cast<float>(Plane1Length));
}

void TVenue::CalcTopHeight() {
    TLoudspeakerArray& a = *LSArray;
    const TGrid& g = *a.Grid;
    // Flown: plate and gap lifted by cos of the top tilt, less the rear shift when the alternate
    // holes are used; the grid length adds only when the top tilts down or level. Rig modes other
    // than 1 and 2 leave TopHeight unchanged.
    if (RigMode == 1) {
        const long double t = static_cast<long double>(a.Tilt[0]) * kPi / 180.0L;
        const long double lift = std::cos(t) * (static_cast<long double>(g.PlateThickness) + g.TopGap);
        const long double rear = g.PrimaryHolesUsed ? 0.0L : std::sin(t) * g.AlternateHoleShift;
        long double top = ArrayHeight + lift - rear;
        if (a.Tilt[0] >= 0) top += std::sin(t) * g.Length;
        TopHeight = static_cast<double>(top);
    } else if (RigMode == 2) {
        // Stacked Ivor Dovi: the top is measured from element NumBoxes1; the cabinet is selected
        // first so CurrentBox gives the matching front height.
        if (a.ArrayType() == TArrayType::IvorDovi) {
            a.SelectCabinet(rtl::CheckedAdd(NumBoxes1, 1));
            const long double t = static_cast<long double>(a.Tilt[NumBoxes1]) * kPi / 180.0L;
            TopHeight = static_cast<double>(a.ElementHeight[NumBoxes1] +
                                            std::cos(t) * (a.CurrentBox->FrontHeight / 2.0L));
        } else {
            const long double t = static_cast<long double>(a.Tilt[0]) * kPi / 180.0L;
            TopHeight = static_cast<double>(a.ElementHeight[0] +
                                            std::cos(t) * (a.CurrentBox->FrontHeight / 2.0L) +
                                            g.PlateThickness + g.TopGap);
        }
    }
}

void TVenue::CalcLowestHeight() {
    TLoudspeakerArray& a = *LSArray;
    // Not flown, or no cabinets: the lowest point is the array height itself.
    if (RigMode != 1) {
        LowestHeight = ArrayHeight;
        return;
    }
    const int last = LastElement();
    if (last < 0) {
        LowestHeight = ArrayHeight;
        return;
    }
    a.SelectCabinet(rtl::CheckedAdd(last, 1));
    const long double t = static_cast<long double>(a.Tilt[last]) * kPi / 180.0L;
    LowestHeight = static_cast<double>(a.ElementHeight[last] -
                                       std::cos(t) * (a.CurrentBox->FrontHeight / 2.0L));
}

void TVenue::UpdateArrayAngles() {
    TLoudspeakerArray& a = *LSArray;
    // Down to the last cabinet hung, a third model's too (the Elka under an
    // Ivor Dovi mix hangs at the bottom).
    const int n = rtl::CheckedAdd(rtl::CheckedAdd(NumBoxes1, NumBoxes2), NumBoxes3);
    // The array's own elements 0..n-1; the entry after the last belongs to
    // no cabinet.
    long double sum = 0.0L;
    // The top angle at index 0 is included; entries from n on are ignored.
    for (int i = 0; i < n; ++i) sum += Splay->Angle[i];
    if (NumBoxes2 > 0 || NumBoxes3 > 0) {
        a.SelectCabinet(n);
    } else {
        a.SelectCabinet(rtl::CheckedSub(NumBoxes1, 1));
    }
    // Elka uses its last tilt plus face angle plus one degree instead of the sum, e.g. 21 + 10 + 1
    // = 32.
    if (a.ArrayType() == TArrayType::Elka) {
        a.LastBoxFaceAngle =
            a.Tilt[rtl::CheckedSub(NumBoxes1, 1)] + a.CurrentBox->BottomFaceAngle + 1.0;
    } else {
        a.LastBoxFaceAngle = static_cast<double>(sum + a.CurrentBox->BottomFaceAngle);
    }
}

// Starts at 1, so the top angle and its choice index stay.
void TVenue::ClearSplay() { venue_design::ClearSplayFrom(*Splay, 1); }

void TVenue::SetUpWithVenueSplay() {
    LSArray->SetUp(*Splay, NumBoxes1, NumBoxes2, NumBoxes3, ArrayHeight, FTValue);
    AfterSetUp();
}

void TVenue::SetUpWithArraySplay() {
    TLoudspeakerArray& a = *LSArray;
    // Uses the array's own splay and tip force instead of the venue's list and FTValue.
    a.SetUp(*a.Splay, NumBoxes1, NumBoxes2, NumBoxes3, ArrayHeight, a.TipForce);
    AfterSetUp();
}

void TVenue::AfterSetUp() {
    ++SetUpCount;
    if (OnSetUp) OnSetUp();
}

int TVenue::LastElement() const {
    // -1 when no cabinets are counted; CalcLowestHeight relies on that.
    return rtl::CheckedSub(rtl::CheckedAdd(rtl::CheckedAdd(NumBoxes1, NumBoxes2), NumBoxes3), 1);
}
