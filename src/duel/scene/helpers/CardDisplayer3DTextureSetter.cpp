/*
 * Swaps a renderer's shared material for a copy that carries a fixed texture, once, on waking.
 * SetParts has to run before Awake, which otherwise finds no texture, logs an error and leaves the
 * renderer as it was.
 */
#include "duel/scene/helpers/CardDisplayer3DTextureSetter.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

void CardDisplayer3DTextureSetter::SetParts(Platform::Renderer* renderer, std::shared_ptr<Platform::Texture> texture) {
    _renderer = renderer ? renderer : GetGameObject().GetComponent<Platform::Renderer>();
    _texture = std::move(texture);
}

void CardDisplayer3DTextureSetter::Awake() {
    using Core::Utils::Logging::Log;
    if (!_texture) {
        Log::Error("Texture is null!", "");
        return;
    }
    if (!_renderer) {
        Log::Error("Renderer is null!", "");
        return;
    }
    const auto shared = _renderer->SharedMaterial();
    if (!shared) {
        Log::Error("Material is null!", "");
        return;
    }
    // Setting the texture on the shared material itself would change the other renderers that use
    // it, so the texture goes on a copy.
    auto own = shared->Copy();
    own->SetTexture(TEXTURE, _texture);
    _renderer->SetSharedMaterial(std::move(own));
}

void CardDisplayer3DTextureSetter::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_renderer); }

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
