#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"

namespace VMR::Core::Scenes::Common::UI {

// An image drawn as one quad whose four corners are shifted by their offsets.
class SkewedImage : public Platform::Image {
public:
    SkewedImage() = default;
    SkewedImage(const SkewedImage& other) = default;

    Platform::Vector2 BottomLeft;
    Platform::Vector2 TopLeft;
    Platform::Vector2 TopRight;
    Platform::Vector2 BottomRight;

protected:
    void OnPopulateMesh(Platform::VertexHelper& mesh) override;
};

}  // namespace VMR::Core::Scenes::Common::UI
