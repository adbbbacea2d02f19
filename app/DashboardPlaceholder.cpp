/*
 * Offers a minimal dashboard scene when none has been registered. The builder handed to the scene
 * manager creates one canvas with a painted background, a title taken from the game's info, a
 * fixed second line and an event system. A real dashboard has to be registered before this call,
 * because the check happens once, here.
 */
#include "DashboardPlaceholder.h"

#include <string>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/Di.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/navigation/SceneUtils.h"
#include "utils/GameInfo.h"

namespace VMR::App {

namespace {

using E = Core::Scenes::Context::OverlayElements;

constexpr Platform::Color BACKGROUND{0.10f, 0.16f, 0.14f, 1.0f};
constexpr Platform::Color TITLE{0.93f, 0.86f, 0.66f, 1.0f};
constexpr Platform::Color INK{0.95f, 0.95f, 0.95f, 1.0f};

}  // namespace

void DashboardPlaceholder::RegisterIfMissing(Platform::SceneManager& scenes) {
    if (scenes.IsRegistered(Core::Services::Navigation::SceneUtils::DASHBOARD_SCENE)) return;
    // The manager is captured by reference and must outlive the stored builder. The container is
    // asked for when the scene is built, so it may be set after registration.
    scenes.Register(std::string(PATH), [&scenes](Platform::SceneBuildContext& context) {
        // The game's name and a line over a plain background, below every overlay canvas.
        Platform::RectTransform& canvas = E::CanvasRoot(context, "Dashboard", Core::Scenes::Context::CanvasOrder::MAIN_SCENES);
        auto& scaler = canvas.GetGameObject().AddComponent<Platform::CanvasScaler>();
        scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1920, 1080});
        scaler.SetScreenMatchMode(Platform::CanvasScaler::ScreenMatchMode::Expand);
        Platform::RectTransform& background = E::Stretch("Background", canvas);
        E::Paint(background, BACKGROUND);
        // Stays empty when there is no container or no GameInfo bound in it; the scene is then
        // built with a blank title.
        std::string name;
        if (auto* container = scenes.ApplicationContainer())
            if (const auto* game = container->TryResolve<Core::Utils::GameInfo>()) name = game->GameName;
        E::Label("Title", background, {0, 80}, {900, 160}, 96, TITLE).SetText(name);
        E::Label("Subtitle", background, {0, -60}, {900, 80}, 40, INK).SetText("Dashboard");
        // The scenes before it took their event system with them.
        context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();
    });
}

}  // namespace VMR::App
