#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/hud/CardSelectionWorld.h"
#include "duel/hud/PlayHelpersScene.h"
#include "duel/hud/PlayHelpersSceneRecord.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/root/PlayRootWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/CanvasQuery.h"
#include "ui/Clickable.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Helpers = Core::Scenes::Main::Play::Branches::Helpers;

// The root world with what the card selection asks of the application: sound, the card painter, the
// texts and the screen's shape.
class PlayHelpersSceneTest : public PlayRootWorld {
protected:
    PlayHelpersSceneTest() {
        auto& c = Container();
        c.Bind<Core::Services::Audio::AudioService>().To<DuelHelpers::SelectionSounds>();
        c.Bind<Core::Services::Cards::DisplayCardsService>().To<DuelHelpers::SelectionPainter>();
        c.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
        c.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        c.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
        c.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>();
    }

private:
    TempDirectory _folder;
    DuelHelpers::SelectionTexts _texts{_folder.Path()};
};

TEST_F(PlayHelpersSceneTest, TheHelpersSceneLoadsFirstUnderTheRootAndItsServicesResolveFromTheLaterSubScenes) {
    const auto record = Helpers::PlayHelpersSceneRecord::Load(SourceDir() + "/data");
    ASSERT_TRUE(record);
    Helpers::PlayHelpersScene::Register(World.Scenes(), *record);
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
    auto& cards = helpers->Container()->Resolve<Helpers::CardSelection::PlayCardSelectionService>();
    for (const char* later : {"PlayWorldScene", "PlayUiScene", "PlayEventScene", "PlayBlastsScene", "PlayFieldsScene"}) {
        SCOPED_TRACE(later);
        auto* container = SceneOf(later)->Container();
        EXPECT_EQ(&container->Resolve<Helpers::SlotSelection::PlaySlotSelectionService>(), &slots);
        EXPECT_EQ(&container->Resolve<Helpers::RuneInput::PlayRuneInputService>(), &runes);
        EXPECT_EQ(&container->Resolve<Helpers::CardSelection::PlayCardSelectionService>(), &cards);
        EXPECT_EQ(&container->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>(),
                  &helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>());
    }
    EXPECT_FALSE(slots.IsSelecting());
    // The view's pieces keep stable names for the tree queries.
    auto& view = helpers->Container()->Resolve<Helpers::SlotSelection::PlaySlotSelectionController>();
    EXPECT_EQ(view.GetGameObject().Name(), "SlotSelection");
    EXPECT_EQ(view.SelectorsContainer->GetGameObject().Name(), "Selectors");
    EXPECT_EQ(view.SelectedsContainer->GetGameObject().Name(), "Selecteds");
    const CanvasQuery overlay([&] { return SceneOf("PlayHelpersScene"); }, "CardSelectionCanvas");
    for (const char* path : {"CardSelection", "CardSelection/Cards/CardTemplate", "CardSelection/Title",
                             "CardSelection/Separator", "CardSelection/Timer/TimerTitle", "CardSelection/Timer/TimerValue",
                             "CardSelection/ValidateButton", "CardSelection/RevealBoardButton"})
        EXPECT_NE(overlay.Find(path), nullptr) << path;
    // Hidden until a selection shows it, and the long press of the reveal-board button never swallows its release.
    EXPECT_FALSE(overlay.Shown("CardSelection"));
    EXPECT_TRUE(overlay.Get("CardSelection/RevealBoardButton").GetComponent<Core::UI::Clickable>()->DisableLongClick);
    EXPECT_FALSE(cards.Selection().Value().has_value());
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
