/*
 * Picks a colour by platform and writes it once to the shared material of every listed renderer
 * that still exists.
 */
#include "duel/board/world/helpers/PlayBaseMapColorSetter.h"

#include "platform/app/Application.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

void PlayBaseMapColorSetter::Start() {
    if (_renderers.empty()) return;
    const Platform::Color color = Platform::Application::IsMobilePlatform() ? _mobileColor : _standaloneColor;
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        // A renderer with no shared material is passed over.
        if (auto material = renderer->SharedMaterial()) material->SetColor(BASE_COLOR, color);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
