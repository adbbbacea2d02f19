#include "ui/widgets/SkewedImage.h"

#include "platform/ui/PixelAdjustedRect.h"

namespace VMR::Core::Scenes::Common::UI {

void SkewedImage::OnPopulateMesh(Platform::VertexHelper& mesh) {
    mesh.Clear();
    const Platform::Rect r = Platform::PixelAdjustedRect::Of(*this);
    const Platform::Color c = GetColor();
    mesh.AddVert(Platform::Vector3(r.XMin() + BottomLeft.x, r.YMin() + BottomLeft.y, 0.0f), c, {0.0f, 0.0f});
    mesh.AddVert(Platform::Vector3(r.XMin() + TopLeft.x, r.YMax() + TopLeft.y, 0.0f), c, {0.0f, 1.0f});
    mesh.AddVert(Platform::Vector3(r.XMax() + TopRight.x, r.YMax() + TopRight.y, 0.0f), c, {1.0f, 1.0f});
    mesh.AddVert(Platform::Vector3(r.XMax() + BottomRight.x, r.YMin() + BottomRight.y, 0.0f), c, {1.0f, 0.0f});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

}  // namespace VMR::Core::Scenes::Common::UI
