#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Systems::Video::Files {

// The two materials that carry videos: one shared by the 3D card models, one copied per surface. Both
// read the frame from their "_ArtTexture" property.
class VideoMaterialsLibrary {
public:
    static constexpr const char* DEFAULT_SHADER = "Video/Default";
    static constexpr const char* CARD_3D_SHADER = "Video/Card3D";

    VideoMaterialsLibrary();
    VideoMaterialsLibrary(std::shared_ptr<Platform::Material> defaultMaterial,
                          std::shared_ptr<Platform::Material> card3DMaterial);

    std::shared_ptr<Platform::Material> DefaultMaterial;
    std::shared_ptr<Platform::Material> Card3DMaterial;

    // A mesh renderer (a 3D model) gets the shared card material itself; any other renderer a new copy of
    // the default one.
    std::shared_ptr<Platform::Material> GetMaterial(const Platform::Renderer* renderer) const;
    std::shared_ptr<Platform::Material> GetMaterial(const Platform::RawImage* image) const;
};

}  // namespace VMR::Core::Systems::Video::Files
