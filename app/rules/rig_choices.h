#pragma once
// The rig choices in force for an array type.  The window keeps the user's
// rigging choices and hands them to the venue, which evaluates, prints and
// saves them.  A choice the current type cannot have (its control is greyed
// or hidden for the type) is no choice in force: it is put back to what the
// type allows whenever the type changes or a venue file is loaded, so that
// the screen, the rig evaluation, the paper and the file agree.  What the
// type offers comes from the type table (type_controls.h) and the array
// type's lift bar.

#include <string>

#include "app/rules/array_type.h"

namespace rules {

// The pick options.
inline constexpr int kFrontAndRearPicks = 1;
inline constexpr int kLiftBarOnePoint = 4;
inline constexpr int kLiftBarTwoPoint = 5;
inline constexpr int kStackPick = 6;

struct RigChoices {
    int RigMode = kFlown;
    int PickOption = kFrontAndRearPicks;
    std::string GridPosition = "FRONT";
    int LiftBarPosition = 2;  // 0 none, 1 front, 2 rear
    bool CombinationGrid = false;
    bool Install = false;
    double FTValue = 200.0;  // the push-over test force of a stack
    // The type and rig mode the force was set for: in any other, a type
    // with a force of its own takes that force.
    std::string ForceType;
    int ForceRigMode = 0;

    bool operator==(const RigChoices&) const = default;
};

// `chosen` with every choice `type` cannot have put back to what it allows;
// the others as chosen.
RigChoices RigChoicesInForce(ArrayType type, RigChoices chosen);

// A Hoba sub array is matched to a designed main array that hangs on tour:
// a flown touring Arvo or Bexa.  Anywhere else there is nothing to match.
bool HobaMatchOffered(ArrayType type, const RigChoices& inForce, bool designed);

}  // namespace rules
