#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/hud/PlayHelpersScene.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/root/PlayRootWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Helpers = Core::Scenes::Main::Play::Branches::Helpers;

class PlayHelpersSceneTest : public PlayRootWorld {};

TEST_F(PlayHelpersSceneTest, TheHelpersSceneLoadsFirstUnderTheRootAndItsServicesResolveFromTheLaterSubScenes) {
    Helpers::PlayHelpersScene::Register(World.Scenes());
    Start();
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    ASSERT_GE(Loaded.size(), 2u);
    EXPECT_EQ(Loaded[0], "PlayRootScene");
    EXPECT_EQ(Loaded[1], "PlayHelpersScene");

    auto* helpers = SceneOf("PlayHelpersScene");
    ASSERT_TRUE(helpers && helpers->Container());
    auto& slots = helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionService>();
    auto& runes = helpers->Container()->Resolve<Helpers::RuneInput::PlayRuneInputService>();
    for (const char* later : {"PlayWorldScene", "PlayUiScene", "PlayEventScene", "PlayBlastsScene", "PlayFieldsScene"}) {
        SCOPED_TRACE(later);
        auto* container = SceneOf(later)->Container();
        EXPECT_EQ(&container->Resolve<Helpers::SlotSelection::PlaySlotSelectionService>(), &slots);
        EXPECT_EQ(&container->Resolve<Helpers::RuneInput::PlayRuneInputService>(), &runes);
        EXPECT_EQ(&container->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>(),
                  &helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>());
    }
    EXPECT_FALSE(slots.IsSelecting());
    // The view's pieces keep stable names for the tree queries.
    auto& view = helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>();
    EXPECT_EQ(view.GetGameObject().Name(), "SlotSelection");
    EXPECT_EQ(view.SelectorsContainer->GetGameObject().Name(), "Selectors");
    EXPECT_EQ(view.SelectedsContainer->GetGameObject().Name(), "Selecteds");
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
