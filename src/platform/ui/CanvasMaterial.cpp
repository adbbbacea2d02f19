/*
 * Holds the shared default material in one static slot, created on first use, and hands it out
 * when a graphic yields no material for rendering.
 */
#include "platform/ui/CanvasMaterial.h"

#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

namespace VMR::Platform {

namespace {

std::shared_ptr<Material>& Slot() {
    static std::shared_ptr<Material> material = Material::Create(CanvasMaterial::DEFAULT_SHADER);
    return material;
}

}  // namespace

const std::shared_ptr<Material>& CanvasMaterial::Default() { return Slot(); }

const Material& CanvasMaterial::ForRendering(const Graphic& graphic) {
    if (const auto& drawn = graphic.MaterialForRendering()) return *drawn;
    return *Slot();
}

// Replaces the pointer inside the slot, so a reference from Default() sees the new material, while
// a reference from ForRendering() does not keep the old one alive.
void CanvasMaterial::Reset() { Slot() = Material::Create(DEFAULT_SHADER); }

}  // namespace VMR::Platform
