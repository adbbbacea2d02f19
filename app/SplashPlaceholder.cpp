/*
 * Offers a minimal first scene, the game's name on a painted background, when no "InitScene" is
 * registered. The builder makes no event system, as nothing on this canvas takes input.
 */
#include "SplashPlaceholder.h"

#include <string>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/Di.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/GameInfo.h"

namespace VMR::App {

namespace {

using E = Core::Scenes::Context::OverlayElements;

constexpr Platform::Color BACKGROUND{0.06f, 0.07f, 0.11f, 1.0f};
constexpr Platform::Color TITLE{0.93f, 0.86f, 0.66f, 1.0f};

}  // namespace

void SplashPlaceholder::RegisterIfMissing(Platform::SceneManager& scenes) {
    // The name tested is the file stem of PATH, so the two must change together.
    if (scenes.IsRegistered("InitScene")) return;
    scenes.Register(std::string(PATH), [&scenes](Platform::SceneBuildContext& context) {
        // The game's name over a plain background, below every overlay canvas.
        Platform::RectTransform& canvas = E::CanvasRoot(context, "Splash", Core::Scenes::Context::CanvasOrder::MAIN_SCENES);
        Platform::RectTransform& background = E::Stretch("Background", canvas);
        E::Paint(background, BACKGROUND);
        std::string name;
        // Looked up at build time; without a container or a GameInfo the title is blank.
        if (auto* container = scenes.ApplicationContainer())
            if (const auto* game = container->TryResolve<Core::Utils::GameInfo>()) name = game->GameName;
        E::Label("Title", background, {0, 0}, {900, 160}, 96, TITLE).SetText(name);
    });
}

}  // namespace VMR::App
