/*
 * Turns a step or a choice from the array page, the venue section or the keys into what it
 * changes. Grid-angle and table-index steps are plain arithmetic on the sign of the direction.
 * ClickTargetFor defers to RowTextFor, so a step moves exactly what the element's row shows.
 * ListChoiceFor picks its target from the type, the rig mode and where the element sits against
 * the junctions between models.
 */
#include "app/rules/splay_steps.h"

#include <initializer_list>

#include "app/rules/array_page.h"

namespace rules {

namespace {

bool IsOneOf(ArrayType t, std::initializer_list<ArrayType> types) {
    for (ArrayType u : types)
        if (t == u) return true;
    return false;
}

// Only the sign counts: a direction of 3 steps once, and 0 does not step.
int Sign(int direction) { return direction > 0 ? 1 : direction < 0 ? -1 : 0; }

}  // namespace

double StepGridAngle(double angle, int direction) {
    return angle + Sign(direction) * kGridAngleStep;
}

int StepIndex(int index, int direction, int count) {
    // An empty table has no valid index, so 0 comes back whatever is passed in; otherwise the
    // index is clamped before stepping, e.g. 8 of 4 entries becomes 3 and a down step then gives
    // 2.
    if (count < 1) return 0;
    const int last = count - 1;
    if (index < 0) index = 0;
    if (index > last) index = last;
    const int step = Sign(direction);
    if ((step > 0 && index < last) || (step < 0 && index > 0)) index += step;
    return index;
}

ClickStep ClickTargetFor(ArrayType type, int rigMode, int s, int n1, int n2) {
    if (s < 0) return {};
    // Stacked, the top row shows a step of the top cabinet's table, which
    // its up/down steps too.
    if (s == 0)
        return rigMode == kGroundStacked ? ClickStep{ClickTarget::SplayStep, 0} : ClickStep{ClickTarget::GridAngle, 0};
    // For s > 0 the row's content decides, so the step and the row's text cannot disagree.
    const RowText row = RowTextFor(type, rigMode, s, n1, n2);
    switch (row.Shows) {
    case RowShows::SplayLabel: return {ClickTarget::SplayStep, row.Element};
    case RowShows::StackBarValue: return {ClickTarget::GroundStackHole, row.Element};
    case RowShows::AllowedAngle: return {ClickTarget::AllowedAngle, row.Element};
    // A junction or a joint set by its angle alone has nothing to step, so it falls through to
    // Nothing.
    case RowShows::JoinAngle:
    case RowShows::SplayAngle: break;
    }
    return {};
}

ListChoice ListChoiceFor(ArrayType type, int rigMode, int i, int n1, int n2) {
    if (rigMode == kFlown) {
        // Flown, element n1 is the first cabinet of the second model; for the junction types this
        // selects cabinet n1 + 1, e.g. DoviElka with n1 = 6 selects cabinet 7.
        if (type == type::HobaBexa && i == n1) return {ListTarget::AllowedAngle, 0, 0};
        if (IsOneOf(type, {type::ArvoGiraF, type::DoviElka, type::BexaCadri}) && i == n1)
            return {ListTarget::JunctionAngle, i + 1, 0};
        if (IsOneOf(type, {type::IvorElka, type::IvorDovi, type::IvorDoviElka}) && i == n1)
            return {ListTarget::ZeroJunction, i + 1, 0};
        // Only IvorDoviElka has a second junction, at n1 + n2; its first junction was set to zero
        // above.
        if (type == type::IvorDoviElka && i == n1 + n2) return {ListTarget::JunctionAngle, i + 1, 0};
        return {ListTarget::SplayStep, i, 0};
    }
    if (rigMode == kGroundStacked) {
        // Stacked, the last element n1 + n2 - 1 stands on the bar and sets its hole; other
        // elements select cabinet i + 1, one further down than flown.
        if (i == n1 + n2 - 1) return {ListTarget::GroundStackHole, 0, 0};
        // The stacked junction is the last cabinet of the first model: DoviElka with n1 = 3 and i
        // = 2 selects cabinet 4, then 2 again.
        if (IsOneOf(type, {type::ArvoGiraF, type::DoviElka, type::BexaCadri, type::IvorDovi,
                           type::IvorElka}) &&
            i == n1 - 1)
            return {ListTarget::JunctionAngle, n1 + 1, i};
        return {ListTarget::SplayStep, i + 1, 0};
    }
    return {};
}

}  // namespace rules
