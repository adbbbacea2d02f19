#include "duel/scene/helpers/CardDisplayer3D.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

void CardDisplayer3D::SetParts(Platform::Transform* body, Platform::Renderer* back) {
    _body = body;
    _back = back;
}

void CardDisplayer3D::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_body, _back); }

void CardDisplayer3D::SetBackSide(std::shared_ptr<Platform::Texture> texture) {
    Platform::Renderer* back = _back.Get();
    if (!back) return;
    if (auto material = back->GetMaterial()) material->SetTexture(BACK_TEXTURE, std::move(texture));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
