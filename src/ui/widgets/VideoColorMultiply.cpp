/*
 * Finds the raw image and the renderer on its own object, then writes each colour it receives into
 * the material of whichever is present.
 */
#include "ui/widgets/VideoColorMultiply.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

namespace VMR::Core::Scenes::Common {

void VideoColorMultiply::Start() {
    _img = GetGameObject().GetComponent<Platform::RawImage>();
    _renderer = GetGameObject().GetComponent<Platform::Renderer>();
    // Comes after the lookups, so that a colour delivered during the Subscribe call already finds
    // the handles filled.
    _subscription = _color.Subscribe([this](const Platform::Color& color) { Apply(color); });
}

void VideoColorMultiply::Apply(Platform::Color color) {
    if (Platform::RawImage* image = _img.Get())
        if (Platform::Material* material = image->GetMaterial()) material->SetColor(COLOR_PROPERTY, color);
    if (Platform::Renderer* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetColor(COLOR_PROPERTY, color);
}

}  // namespace VMR::Core::Scenes::Common
