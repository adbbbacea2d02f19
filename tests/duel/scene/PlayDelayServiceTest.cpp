/*
 * Registers delays for moves of cards and totems and takes them back, checking that each can be
 * taken only once. Every case is data: a list of registrations, then a list of takes with the
 * value expected from each. The takes run in order on one service, since a take can change what
 * the next one finds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "duel/scene/helpers/PlayDelayService.h"

namespace PlayDelayServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Helpers::PlayDelayService;
using Coordinates = VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;

// Cards and totems are kept apart, so the kind is part of what identifies a delay.
enum class Kind { Card, Totem };

struct Registration {
    Kind Of;
    Coordinates From;
    Coordinates To;
    float Delay;
};

struct Take {
    Kind Of;
    Coordinates From;
    Coordinates To;
    float Expected;
};

struct Case {
    std::string Name;
    std::vector<Registration> Registered;
    std::vector<Take> Takes;
};

TEST(PlayDelayServiceTest, EachDelayIsTakenOnceByItsOwnKindAndExactMoveInRegistrationOrder) {
    const Coordinates a(0, 0);
    const Coordinates b(0, 1);
    const Coordinates c(2, 3);
    // A delay is found by kind, From and To together, and 0 means there is none. In the fifth case
    // the delay from c to a is taken from between two delays from a to b, which must still come
    // out as 0.3 and then 0.7.
    const std::vector<Case> cases{
        {"two delays of one move come in order, then nothing",
         {{Kind::Card, a, b, 0.5f}, {Kind::Card, a, b, 0.6f}},
         {{Kind::Card, a, b, 0.5f}, {Kind::Card, a, b, 0.6f}, {Kind::Card, a, b, 0.0f}}},
        {"the reverse move and the other kind do not take it",
         {{Kind::Card, a, b, 0.5f}},
         {{Kind::Card, b, a, 0.0f}, {Kind::Totem, a, b, 0.0f}, {Kind::Card, a, b, 0.5f}}},
        {"a totem delay is not a card delay",
         {{Kind::Totem, a, b, 0.25f}},
         {{Kind::Card, a, b, 0.0f}, {Kind::Totem, a, b, 0.25f}, {Kind::Totem, a, b, 0.0f}}},
        {"zero, negative and not-a-number delays are not stored",
         {{Kind::Card, a, b, 0.0f}, {Kind::Card, a, b, -1.0f}, {Kind::Totem, a, b, std::nanf("")}},
         {{Kind::Card, a, b, 0.0f}, {Kind::Totem, a, b, 0.0f}}},
        {"taking one move leaves the delays of others in their order",
         {{Kind::Card, a, b, 0.3f}, {Kind::Card, c, a, 0.4f}, {Kind::Card, a, b, 0.7f}},
         {{Kind::Card, c, a, 0.4f},
          {Kind::Card, a, b, 0.3f},
          {Kind::Card, c, a, 0.0f},
          {Kind::Card, a, b, 0.7f}}},
        {"nothing registered gives 0", {}, {{Kind::Card, a, b, 0.0f}, {Kind::Totem, c, a, 0.0f}}},
    };
    for (const auto& testCase : cases) {
        PlayDelayService delays;
        for (const auto& entry : testCase.Registered) {
            if (entry.Of == Kind::Card)
                delays.AddCardMoveDelay(entry.From, entry.To, entry.Delay);
            else
                delays.AddTotemMoveDelay(entry.From, entry.To, entry.Delay);
        }
        std::vector<float> taken;
        std::vector<float> expected;
        for (const auto& take : testCase.Takes) {
            taken.push_back(take.Of == Kind::Card ? delays.GetCardMoveDelay(take.From, take.To)
                                                  : delays.GetTotemMoveDelay(take.From, take.To));
            expected.push_back(take.Expected);
        }
        // Comparing floats exactly works because a delay comes back as it was registered, with no
        // arithmetic in between. A NaN that had been stored would fail here, as NaN equals
        // nothing.
        EXPECT_EQ(taken, expected) << testCase.Name;
    }
}

}  // namespace PlayDelayServiceTestSupport
