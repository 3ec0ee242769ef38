/*
 * Settles the rig choices an array type can have, checking each against the type's control table
 * and whether it has a lift bar. The rig mode is settled first, then what depends on it: picks and
 * grid place, then the lift bar, combination grid, install and stack force. HobaMatchOffered
 * expects choices already settled this way.
 */
#include "app/rules/rig_choices.h"

#include "app/rules/type_controls.h"

namespace rules {

RigChoices RigChoicesInForce(ArrayType type, RigChoices c) {
    const TypeControls& offer = TypeControlsFor(type);
    const bool liftBar = ArrayTypeInfo(type).HasLiftBar();
    // Forcing flown before the mode branches gives a hang-only type flown picks and a grid place
    // as well.
    if (offer.HangsOnly) c.RigMode = kFlown;
    if (c.RigMode == kGroundStacked) {
        // A stack stands on its base: no picks, the cabinets at the front.
        c.PickOption = kStackPick;
        c.GridPosition = "FRONT";
    } else if (c.RigMode == kFlown) {
        const bool onLiftBar = c.PickOption == kLiftBarOnePoint || c.PickOption == kLiftBarTwoPoint;
        // A lift-bar pick survives only on a type with a lift bar; any other flown pick becomes
        // front and rear.
        if (!(liftBar && onLiftBar)) c.PickOption = kFrontAndRearPicks;
        if (!offer.RearGrid) c.GridPosition = "FRONT";
    }
    if (!liftBar) c.LiftBarPosition = 0;
    if (!offer.CombinationGrid) c.CombinationGrid = false;
    if (!offer.Install) c.Install = false;
    const std::string_view name = ArrayTypeInfo(type).Name;
    // Recording the type and mode lets a later call keep a force the user has since changed; a
    // type whose FTDefault is 0 keeps any force.
    if (offer.FTDefault > 0.0 && (c.ForceType != name || c.ForceRigMode != c.RigMode)) {
        c.FTValue = offer.FTDefault;
        c.ForceType = std::string(name);
        c.ForceRigMode = c.RigMode;
    }
    return c;
}

bool HobaMatchOffered(ArrayType type, const RigChoices& inForce, bool designed) {
    return designed && TypeControlsFor(type).MatchAfterDesign && inForce.RigMode == kFlown && !inForce.Install;
}

}  // namespace rules
