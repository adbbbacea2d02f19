#pragma once

#include "platform/math/Color.h"

namespace VMR::Platform {

// Scene-wide lighting: the ambient colour every lit material receives besides its one directional light.
class RenderSettings {
public:
    static Color AmbientLight() { return Ambient(); }
    static void SetAmbientLight(Color color) { Ambient() = color; }

private:
    static Color& Ambient() {
        static Color ambient(0.2f, 0.2f, 0.2f, 1.0f);
        return ambient;
    }
};

}  // namespace VMR::Platform
