// The rig choices in force after a change between any two types: each the
// new type cannot have is what it allows, each it can have the user's.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/rules/rig_choices.h"

namespace {

using T = TArrayType;

// As each type's controls offer them: a mix that only hangs, a lifting bar,
// the rear grid place, the combination grid, install; its own force (0 none).
struct Offer { T type; bool hangs, liftBar, rear, combination, install; double force; };
constexpr bool o = false, X = true;
constexpr Offer kOffers[] = {
    {T::Arvo, o, o, X, o, o, 550},     {T::Bexa, o, X, X, X, X, 400},     {T::Rudd, X, o, X, o, o, 450},
    {T::ArvoBexa, X, o, o, o, o, 200}, {T::RuddBexa, X, o, X, o, o, 0},   {T::Hoba, X, X, o, X, o, 0},
    {T::HobaBexa, X, X, o, X, o, 0},   {T::Dovi, o, X, X, X, X, 200},     {T::RuddArvo, X, o, X, o, o, 0},
    {T::BexaDovi, X, X, X, X, o, 0},   {T::HobaDovi, X, X, o, X, o, 0},   {T::ArvoGiraF, X, o, o, o, o, 0},
    {T::Elka, o, X, X, X, X, 200},     {T::DoviElka, o, X, X, X, X, 200}, {T::Ivor, X, X, o, X, o, 200},
    {T::IvorDovi, X, X, o, X, o, 200}, {T::IvorElka, X, X, o, X, o, 200}, {T::IvorDoviElka, X, X, o, X, o, 200},
    {T::BexaCadri, o, X, X, X, X, 200},
};

TEST(RigChoices, EveryPairOfTypes) {
    for (const Offer& a : kOffers)
        for (const bool stacked : {false, true}) {
            if (stacked && a.hangs) continue;
            const std::string name(ArrayTypeInfo(a.type).Name);
            // All a user can choose for `a`, with a force of 650 set.
            const int mode = stacked ? rules::kGroundStacked : rules::kFlown;
            const rules::RigChoices chosen{mode, stacked ? 6 : a.liftBar ? 5 : 1, a.rear && !stacked ? "REAR" : "FRONT",
                                           a.liftBar ? 1 : 0, a.combination, a.install, 650, name, mode};
            ASSERT_EQ(rules::RigChoicesInForce(a.type, chosen), chosen) << name;
            for (const Offer& b : kOffers) {
                SCOPED_TRACE(name + (stacked ? " stacked, then " : ", then ") + std::string(ArrayTypeInfo(b.type).Name));
                const rules::RigChoices k = rules::RigChoicesInForce(b.type, chosen);
                const bool staysStacked = stacked && !b.hangs;
                EXPECT_EQ(std::tie(k.RigMode, k.PickOption, k.GridPosition, k.LiftBarPosition),
                          std::make_tuple(staysStacked ? 2 : 1, staysStacked ? 6 : a.liftBar && b.liftBar && !stacked ? 5 : 1,
                                          std::string(b.rear ? chosen.GridPosition : "FRONT"), b.liftBar ? chosen.LiftBarPosition : 0));
                EXPECT_EQ(std::tie(k.CombinationGrid, k.Install, k.FTValue),
                          std::make_tuple(a.combination && b.combination, a.install && b.install,
                                          b.force == 0 || a.type == b.type ? 650.0 : b.force));
            }
        }
}

}  // namespace
