/*
 * Checks the copy methods of the participant state: each takes a base record and returns a new one
 * with its own update type and its own fields replaced. FieldsOf flattens a record into a tuple,
 * so one comparison covers the changed fields and the untouched ones alike. The base itself is
 * compared at the end to show that no copy altered it.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "duel/scene/models/PlayParticipantStateModel.h"

namespace PlayParticipantStateModelTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayParticipantStateModel;
using Type = VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayParticipantStateUpdateType;
using Unit = VMR::DTO::TcgCommon::DuelDiscardRessource;

// Every field, in declaration order, so that a case names exactly what its copy may change.
using Fields = std::tuple<Type, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool, bool, int32_t,
                          Unit, int32_t, Unit, int32_t>;

// The order here has to match Fields. Two int32_t entries swapped would still compile, and the
// expected tuples below would then be read against the wrong fields.
Fields FieldsOf(const PlayParticipantStateModel& state) {
    return {state.Type,
            state.Health,
            state.OldHealth,
            state.PlayablePower,
            state.OldPlayablePower,
            state.MaximumPlayablePower,
            state.DamagePreview,
            state.IsAttack,
            state.CanDiscard,
            state.DiscardCost,
            state.DiscardCostUnit,
            state.DiscardGain,
            state.DiscardGainUnit,
            state.DestroyedTotemCount};
}

// Copy is made while the table is built, so the cases all start from the same base and do not
// build on each other.
struct Case {
    std::string Name;
    PlayParticipantStateModel Copy;
    Fields Expected;
};

TEST(PlayParticipantStateModelTest, EachCopyNamesItsChangeSetsOnlyItsFieldsAndKeepsTheMaximumPlayablePower) {
    // An attack record with a distinct value in every field: a copy that drops or swaps one shows.
    const PlayParticipantStateModel base(Type::Health, 15, 20, 4, 5, 10, 6, true, true, 1, Unit::HEALTH, 2,
                                         Unit::PLAYABLE_POWER, 3);
    // The base has IsAttack set, and only WithHealth takes that flag from its caller; the other
    // copies reset it to false. WithHealth and WithPlayablePower take the new value first and the
    // old one second: WithPlayablePower(7, 4) turns 4 and 5 into 7 and 4, while the maximum stays
    // 10.
    const std::vector<Case> cases{
        {"WithHealth keeps the given attack flag",
         base.WithHealth(12, 15, false),
         {Type::Health, 12, 15, 4, 5, 10, 6, false, true, 1, Unit::HEALTH, 2, Unit::PLAYABLE_POWER, 3}},
        {"WithHealth from an attack",
         base.WithHealth(9, 12, true),
         {Type::Health, 9, 12, 4, 5, 10, 6, true, true, 1, Unit::HEALTH, 2, Unit::PLAYABLE_POWER, 3}},
        {"WithPlayablePower",
         base.WithPlayablePower(7, 4),
         {Type::PlayablePower, 15, 20, 7, 4, 10, 6, false, true, 1, Unit::HEALTH, 2, Unit::PLAYABLE_POWER,
          3}},
        {"WithDiscard",
         base.WithDiscard(false, 3, Unit::PLAYABLE_POWER, 4, Unit::HEALTH),
         {Type::Draw, 15, 20, 4, 5, 10, 6, false, false, 3, Unit::PLAYABLE_POWER, 4, Unit::HEALTH, 3}},
        {"WithDamagePreview",
         base.WithDamagePreview(8),
         {Type::DamagePreview, 15, 20, 4, 5, 10, 8, false, true, 1, Unit::HEALTH, 2, Unit::PLAYABLE_POWER,
          3}},
        {"WithDestroyedTotemCount",
         base.WithDestroyedTotemCount(2),
         {Type::TotemCount, 15, 20, 4, 5, 10, 6, false, true, 1, Unit::HEALTH, 2, Unit::PLAYABLE_POWER, 2}},
    };
    // The name is streamed because a failed tuple comparison shows only values, not which copy was
    // wrong.
    for (const auto& testCase : cases) EXPECT_EQ(FieldsOf(testCase.Copy), testCase.Expected) << testCase.Name;
    // The original is left as it was.
    EXPECT_EQ(FieldsOf(base), (Fields{Type::Health, 15, 20, 4, 5, 10, 6, true, true, 1, Unit::HEALTH, 2,
                                      Unit::PLAYABLE_POWER, 3}));
}

}  // namespace PlayParticipantStateModelTestSupport
