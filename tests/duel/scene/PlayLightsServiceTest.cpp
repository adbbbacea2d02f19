/*
 * Checks that the point light flag starts true and that setting the value it already holds
 * publishes nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "duel/scene/helpers/PlayLightsService.h"

TEST(PlayLightsServiceTest, TheLightsStartVisibleAndNotifyOnlyChanges) {
    VMR::Core::Scenes::Main::Play::Root::Helpers::PlayLightsService lights;
    lights.Initialize();
    std::vector<bool> seen;
    auto subscription =
        lights.ArePointLightsVisibles().Subscribe([&](bool visible) { seen.push_back(visible); });
    lights.SetPointLightsVisibles(true);
    lights.SetPointLightsVisibles(false);
    lights.SetPointLightsVisibles(false);
    lights.SetPointLightsVisibles(true);
    // The leading true is the value replayed on subscribing; of the four sets only the second and
    // the fourth change it.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    subscription.Dispose();
    lights.Dispose();
}
