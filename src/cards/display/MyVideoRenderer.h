#pragma once

#include "platform/engine/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Services::Cards {

// Where a surface plays card videos: a UI video image, a scene renderer, or neither.
class MyVideoRenderer {
public:
    Platform::Handle<Platform::RawImage> VideoRendererUI;
    Platform::Handle<Platform::Renderer> VideoRendererGame;

    bool IsRendererUI() const { return VideoRendererUI.Get() != nullptr; }
    // A 2D sprite renderer does not count.
    bool IsRenderer3D() const { return dynamic_cast<Platform::MeshRenderer*>(VideoRendererGame.Get()) != nullptr; }

    void SetActive(bool state) const;
    // White with the alpha on the surface's materials; a sprite renderer is left as it is.
    void SetAlpha(float a) const;
};

}  // namespace VMR::Core::Services::Cards
