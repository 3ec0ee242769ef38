// The rig choices in force after every change of type: each choice the new
// type cannot have is what it allows, each it can have stays the user's.
#include <gtest/gtest.h>

#include <string>

#include "app/rules/rig_choices.h"

namespace {

using T = TArrayType;

struct Offer {
    T type;
    bool hangs, liftBar, rear, combination, install;
    double force;  // the type's own push-over force, 0: none
};

// What each type offers, as its controls do: the mixes that only hang, the
// types hanging from a lifting bar, those whose rear grid place is open,
// those showing the combination grid, the install types, their forces.
constexpr bool o = false, X = true;
constexpr Offer kOffers[] = {
    {T::Arvo, o, o, X, o, o, 550},         {T::Bexa, o, X, X, X, X, 400},
    {T::Rudd, o, o, X, o, o, 450},         {T::ArvoBexa, X, o, o, o, o, 200},
    {T::RuddBexa, X, o, X, o, o, 0},       {T::Hoba, o, X, o, X, o, 0},
    {T::HobaBexa, o, X, o, X, o, 0},       {T::Dovi, o, X, X, X, X, 200},
    {T::RuddArvo, X, o, X, o, o, 0},       {T::BexaDovi, X, X, X, X, o, 0},
    {T::HobaDovi, o, X, o, X, o, 0},       {T::ArvoGiraF, X, o, o, o, o, 0},
    {T::Elka, o, X, X, X, X, 200},         {T::DoviElka, o, X, X, X, X, 200},
    {T::Ivor, o, X, o, X, o, 200},         {T::IvorDovi, o, X, o, X, o, 200},
    {T::IvorElka, o, X, o, X, o, 200},     {T::IvorDoviElka, o, X, o, X, o, 200},
    {T::BexaCadri, o, X, X, X, X, 200},
};

std::string Name(T t) { return std::string(ArrayTypeInfo(t).Name); }

// All a user can choose for `a`, hung or stacked, with a force of 650 set.
rules::RigChoices Chosen(const Offer& a, bool stacked) {
    rules::RigChoices c;
    c.RigMode = stacked ? rules::kGroundStacked : rules::kFlown;
    c.PickOption = stacked ? 6 : a.liftBar ? 5 : 1;
    c.GridPosition = a.rear && !stacked ? "REAR" : "FRONT";
    c.LiftBarPosition = a.liftBar ? 1 : 0;
    c.CombinationGrid = a.combination;
    c.Install = a.install;
    c.FTValue = 650;
    c.ForceType = Name(a.type);
    c.ForceRigMode = c.RigMode;
    return c;
}

TEST(RigChoices, EveryPairOfTypes) {
    for (const Offer& a : kOffers)
        for (const bool stacked : {false, true}) {
            if (stacked && a.hangs) continue;
            const rules::RigChoices chosen = Chosen(a, stacked);
            ASSERT_EQ(rules::RigChoicesInForce(a.type, chosen), chosen) << Name(a.type);
            for (const Offer& b : kOffers) {
                SCOPED_TRACE(Name(a.type) + (stacked ? " stacked" : "") + " to " + Name(b.type));
                const rules::RigChoices k = rules::RigChoicesInForce(b.type, chosen);
                const bool stays = stacked && !b.hangs;
                EXPECT_EQ(k.RigMode, stays ? rules::kGroundStacked : rules::kFlown);
                EXPECT_EQ(k.PickOption, stays ? 6 : a.liftBar && b.liftBar && !stacked ? 5 : 1);
                EXPECT_EQ(k.GridPosition, chosen.GridPosition == "REAR" && b.rear ? "REAR" : "FRONT");
                EXPECT_EQ(k.LiftBarPosition, b.liftBar ? chosen.LiftBarPosition : 0);
                EXPECT_EQ(k.CombinationGrid, a.combination && b.combination);
                EXPECT_EQ(k.Install, a.install && b.install);
                const bool sameRig = a.type == b.type;
                EXPECT_EQ(k.FTValue, b.force == 0 || sameRig ? 650 : b.force);
            }
        }
}

// A file's choices load as its type allows: a lifting bar, a rear grid or a
// stack it cannot have, a pick option no control offers.
TEST(RigChoices, LoadedChoicesATypeCannotHave) {
    rules::RigChoices bexa;
    bexa.PickOption = 4;
    bexa.ForceType = "Bexa";
    bexa.ForceRigMode = rules::kFlown;
    EXPECT_EQ(rules::RigChoicesInForce(T::Bexa, bexa).PickOption, 4);
    bexa.PickOption = 3;
    EXPECT_EQ(rules::RigChoicesInForce(T::Bexa, bexa).PickOption, 1);
    bexa.PickOption = 6;
    EXPECT_EQ(rules::RigChoicesInForce(T::Bexa, bexa).PickOption, 1);
    bexa.RigMode = rules::kGroundStacked;
    bexa.PickOption = 1;
    bexa.GridPosition = "REAR";
    const rules::RigChoices stack = rules::RigChoicesInForce(T::Bexa, bexa);
    EXPECT_EQ(stack.PickOption, 6);
    EXPECT_EQ(stack.GridPosition, "FRONT");
    EXPECT_EQ(stack.FTValue, 400);  // the force of a stacked Bexa
}

}  // namespace
