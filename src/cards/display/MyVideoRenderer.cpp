/*
 * Switches a video surface on or off and sets its alpha, trying the UI image first and a mesh
 * renderer second.
 */
#include "cards/display/MyVideoRenderer.h"

#include "cards/display/ArtworkDisplayerConsts.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;

void MyVideoRenderer::SetActive(bool state) const {
    if (auto* image = VideoRendererUI.Get()) {
        // The UI branch switches the whole game object, while the 3D branch below switches just
        // the renderer.
        image->GetGameObject().SetActive(state);
    } else if (IsRenderer3D()) {
        VideoRendererGame.Get()->SetEnabled(state);
    }
}

void MyVideoRenderer::SetAlpha(float a) const {
    const Color color(1.0f, 1.0f, 1.0f, a);
    if (auto* image = VideoRendererUI.Get()) {
        if (auto* own = image->GetMaterial()) own->SetColor(ArtworkDisplayerConsts::COLOR, color);
        const auto& drawn = image->MaterialForRendering();
        // The image may be drawn with another material than its own, which then needs the colour
        // too.
        if (drawn && drawn.get() != image->GetMaterial()) drawn->SetColor(ArtworkDisplayerConsts::COLOR, color);
    } else if (IsRenderer3D()) {
        if (auto material = VideoRendererGame.Get()->GetMaterial()) material->SetColor(ArtworkDisplayerConsts::COLOR, color);
    }
}

}  // namespace VMR::Core::Services::Cards
