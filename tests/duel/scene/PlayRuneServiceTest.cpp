/*
 * Checks that triggering a rune writes one info line and publishes the trigger model once. Each
 * case builds a RuneAction, gives it a cell if the case has one, wraps it in a
 * PlayRuneTriggerModel and hands that to the service.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/client/models/protocol/actions/RuneAction.h"
#include "duel/scene/services/PlayRuneService.h"

namespace PlayRuneServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayRuneTriggerModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayRuneService;
using VMR::Core::Services::Duel::Models::Protocol::Actions::RuneAction;
using Coordinates = VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using Rune = VMR::DTO::TcgCommon::ECardRune;

TEST(PlayRuneServiceTest, ARuneIsLoggedWithItsCellWhenItHasOneAndPublishedAsGiven) {
    struct Case {
        Rune Name;
        int32_t Level;
        std::optional<Coordinates> Cell;
        std::string Line;
    };
    // The cell shows up as a suffix: (1, 2) ends the line with "at (1;2)", while the case without
    // a cell stops after "triggered".
    const std::vector<Case> cases{
        {Rune::MAGE, 2, Coordinates(1, 2), "PlayRuneService | Rune MAGE (level: 2) triggered at (1;2)"},
        {Rune::EXPLOSIVE, 1, Coordinates(0, 0),
         "PlayRuneService | Rune EXPLOSIVE (level: 1) triggered at (0;0)"},
        {Rune::LOOT, 3, std::nullopt, "PlayRuneService | Rune LOOT (level: 3) triggered"},
    };
    for (const auto& testCase : cases) {
        // A new capture and service for each case, so the exact comparison below sees only this
        // case's line.
        VMR::Tests::LogCapture logs;
        PlayRuneService runes;
        runes.Initialize();
        std::vector<PlayRuneTriggerModel> published;
        auto subscription =
            runes.RuneEvent().Subscribe([&](const PlayRuneTriggerModel& rune) { published.push_back(rune); });

        RuneAction action(true, testCase.Name, testCase.Level, "card-1", std::nullopt,
                          VMR::Core::Services::Duel::MessageSource::WebSocket);
        // The action is constructed without a cell and gets it here, before the model is made from
        // it; when this is skipped, EffectPosition stays empty.
        if (testCase.Cell)
            action.Enrich(*testCase.Cell);
        runes.Trigger(PlayRuneTriggerModel(action));

        EXPECT_EQ(logs.LinesAt(VMR::Platform::LogLevel::Info), (std::vector<std::string>{testCase.Line}));
        // Stops the test before published[0] is read from an empty vector.
        ASSERT_EQ(published.size(), 1u) << testCase.Line;
        EXPECT_EQ(published[0].Name, testCase.Name);
        EXPECT_EQ(published[0].Level, testCase.Level);
        EXPECT_EQ(published[0].EffectPosition, testCase.Cell);
        subscription.Dispose();
        runes.Dispose();
    }
}

}  // namespace PlayRuneServiceTestSupport
