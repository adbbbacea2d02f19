/*
 * Checks that the two debugging components exist in the HUD scenes only when the application is
 * flagged as an editor, and that their operations can be called by hand. The flag is set before
 * OpenHud, and a typed search through the scene's roots then tells whether a panel is there. A
 * static rounding helper is tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/PlayHelpersDebugger.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/ui/PlayUiDebugger.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Core::Scenes::Main::Play::Branches::Helpers::PlayHelpersDebugger;
using Core::Scenes::Main::Play::Branches::UI::PlayUiDebugger;

class PlayDebugPanelsTest : public HudSceneWorld {
protected:
    // Returns the first match in root order. Null covers both a scene that is not found and a
    // scene that holds no such component.
    template <class T>
    T* Find(const char* scene) {
        auto* found = SceneOf(scene);
        if (!found) return nullptr;
        for (Platform::GameObject* root : found->GetRootGameObjects())
            if (auto* component = root->GetComponentInChildren<T>(true)) return component;
        return nullptr;
    }
};

TEST_F(PlayDebugPanelsTest, ThePanelsAreAbsentOutsideAnEditorRun) {
    OpenHud();
    EXPECT_EQ(Find<PlayUiDebugger>("PlayUiScene"), nullptr);
    EXPECT_EQ(Find<PlayHelpersDebugger>("PlayHelpersScene"), nullptr);
}

TEST_F(PlayDebugPanelsTest, AnEditorRunPlacesBothAndAMockSelectionWithAnEmptyHandOnlyLogs) {
    Platform::Application::SetEditor(true);
    OpenHud();
    auto* ui = Find<PlayUiDebugger>("PlayUiScene");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->SwordView && ui->Vignette && ui->Header && ui->Footer);
    auto* helpers = Find<PlayHelpersDebugger>("PlayHelpersScene");
    ASSERT_NE(helpers, nullptr);
    // The expected message below depends on this: its "got 0 and 3" is the empty hand's count
    // followed by the second argument of DebugSelection(1, 3).
    ASSERT_EQ(RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlayHandService>().Cards().Count(), 0u);
    LogCapture logs;
    helpers->DebugSelection(1, 3);
    Loop().StepFrames(5);
    const auto errors = logs.LinesAt(Platform::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "PlayHelpersDebugger | A mock selection needs a card in the hand and at least 2 cards, got 0 and 3"),
              errors.end());
    auto& selection = SceneOf("PlayHelpersScene")
                          ->Container()
                          ->Resolve<Core::Scenes::Main::Play::Branches::Helpers::CardSelection::PlayCardSelectionService>();
    // The refused request must leave no selection behind in the service.
    EXPECT_FALSE(selection.Selection().Value());
    // The operations run on the scene's views without a duel event.
    ui->ShowChrono(true, true);
    ui->ShowVignette(true);
    ui->ShowVignette(false);
    ui->SetPlayablePower(true);
    ui->Attack(true, 1);
    ui->StopAttack();
    Loop().StepFrames(2);
}

TEST_F(PlayDebugPanelsTest, ThePowersRoundHalvesToEven) {
    // Ties go to the even neighbour. 2.5 gives 2 where rounding away from zero would give 3, so x
    // is the component that tells the two rules apart; 3.5 and -1.5 give 4 and -2 under both.
    const auto rounded = PlayUiDebugger::Rounded({2.5f, 3.5f, -1.5f});
    EXPECT_EQ(rounded.x, 2.0f);
    EXPECT_EQ(rounded.y, 4.0f);
    EXPECT_EQ(rounded.z, -2.0f);
    const auto plain = PlayUiDebugger::Rounded({2.4f, 9.6f, 0.0f});
    EXPECT_EQ(plain.x, 2.0f);
    EXPECT_EQ(plain.y, 10.0f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
