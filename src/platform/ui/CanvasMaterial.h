#pragma once

#include <memory>

namespace VMR::Platform {

class Graphic;
class Material;

// The material of every graphic that has none of its own. Its shader can be replaced for all of them.
class CanvasMaterial {
public:
    static constexpr const char* DEFAULT_SHADER = "UI/Default";

    static const std::shared_ptr<Material>& Default();
    // The graphic's own material, else the default one.
    static const Material& ForRendering(const Graphic& graphic);
    // Back to a fresh default material with the default shader.
    static void Reset();
};

}  // namespace VMR::Platform
