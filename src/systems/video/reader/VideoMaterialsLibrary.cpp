/*
 * Builds the default and card materials and picks one for a surface. The choice rests on the
 * surface's runtime type: mesh renderers share one object, while other surfaces receive copies
 * whose properties can change independently.
 */
#include "systems/video/reader/VideoMaterialsLibrary.h"

#include "systems/video/reader/VideoRenderer.h"

namespace VMR::Core::Systems::Video::Files {

using Platform::Material;

namespace {
std::shared_ptr<Material> VideoMaterial(const char* shader, const char* name) {
    auto material = Material::Create(shader);
    material->Name = name;
    material->SetTexture(VideoRenderer::TEXTURE, nullptr);
    return material;
}
}  // namespace

VideoMaterialsLibrary::VideoMaterialsLibrary()
    : VideoMaterialsLibrary(VideoMaterial(DEFAULT_SHADER, "VideoDefault"), VideoMaterial(CARD_3D_SHADER, "VideoCard3D")) {}

VideoMaterialsLibrary::VideoMaterialsLibrary(std::shared_ptr<Material> defaultMaterial,
                                             std::shared_ptr<Material> card3DMaterial)
    : DefaultMaterial(std::move(defaultMaterial)), Card3DMaterial(std::move(card3DMaterial)) {}

std::shared_ptr<Material> VideoMaterialsLibrary::GetMaterial(const Platform::Renderer* renderer) const {
    // A null renderer fails this cast as well and so takes the default branch. The card material
    // goes out uncopied, so a change made to it reaches every holder.
    if (dynamic_cast<const Platform::MeshRenderer*>(renderer)) return Card3DMaterial;
    return DefaultMaterial ? DefaultMaterial->Copy() : nullptr;
}

std::shared_ptr<Material> VideoMaterialsLibrary::GetMaterial(const Platform::RawImage*) const {
    return DefaultMaterial ? DefaultMaterial->Copy() : nullptr;
}

}  // namespace VMR::Core::Systems::Video::Files
