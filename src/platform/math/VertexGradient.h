#pragma once

#include "platform/math/Color.h"

namespace VMR::Platform {

// A text's four-corner vertex colours: each glyph quad takes the colour of its corner of the text's box,
// blended across it.
struct VertexGradient {
    Color TopLeft = Color::White();
    Color TopRight = Color::White();
    Color BottomLeft = Color::White();
    Color BottomRight = Color::White();
};

}  // namespace VMR::Platform
