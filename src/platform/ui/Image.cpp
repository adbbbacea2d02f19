#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Platform {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    _type = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    _fillClockwise = value;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
    _preserveAspect = value;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnit(float value) {
    _pixelsPerUnit = value > 0.0f ? value : 1.0f;
    SetAllDirty();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = RectRef();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(_sprite->Size() / _pixelsPerUnit);
}

float Image::PreferredWidth() const { return _sprite ? _sprite->Size().x / _pixelsPerUnit : 0.0f; }

float Image::PreferredHeight() const { return _sprite ? _sprite->Size().y / _pixelsPerUnit : 0.0f; }

Rect Image::DrawingRect() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    Rect r = rect->GetRect();
    const Vector2 spriteSize = _sprite ? _sprite->Size() : Vector2();
    if (_preserveAspect && spriteSize.x > 0.0f && spriteSize.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        const float spriteRatio = spriteSize.x / spriteSize.y;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rect->Pivot();
        if (spriteRatio > rectRatio) {
            const float height = r.width / spriteRatio;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            const float width = r.height * spriteRatio;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }
    return r;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (_alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (_alphaHitTestMinimumThreshold > 1.0f) return false;
    const Texture2D* texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    if (!texture || !texture->HasPixels()) return true;
    const RectTransform* rect = GetRectTransform();
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) {
        return false;
    }
    const Rect r = DrawingRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const float u = (local.x - r.x) / r.width;
    const float v = (local.y - r.y) / r.height;
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return false;
    // The sprite's region of the texture, rows bottom up, four bytes a pixel.
    const Rect region = _sprite->GetRect();
    const int x = std::clamp(static_cast<int>(region.x + u * region.width), 0, texture->Width() - 1);
    const int y = std::clamp(static_cast<int>(region.y + v * region.height), 0, texture->Height() - 1);
    const size_t index = (static_cast<size_t>(y) * static_cast<size_t>(texture->Width()) + static_cast<size_t>(x)) * 4 + 3;
    return static_cast<float>(texture->Pixels()[index]) / 255.0f >= _alphaHitTestMinimumThreshold;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = DrawingRect();
    const Color tint = GetColor();
    if (_type == Type::Filled) {
        if (_fillAmount <= 0.0f) return;
        // Linear fills shrink the quad; radial fills are approximated by the same fraction of the area.
        if (_fillMethod == FillMethod::Horizontal) {
            const float width = r.width * _fillAmount;
            if (_fillOrigin == 1) r.x += r.width - width;
            r.width = width;
        } else if (_fillMethod == FillMethod::Vertical) {
            const float height = r.height * _fillAmount;
            if (_fillOrigin == 1) r.y += r.height - height;
            r.height = height;
        } else {
            r.height *= _fillAmount;
        }
    }
    mesh.AddUIVertexQuad({UIVertex{Vector3(r.XMin(), r.YMin()), tint, Vector2(0.0f, 0.0f)},
                          UIVertex{Vector3(r.XMin(), r.YMax()), tint, Vector2(0.0f, 1.0f)},
                          UIVertex{Vector3(r.XMax(), r.YMax()), tint, Vector2(1.0f, 1.0f)},
                          UIVertex{Vector3(r.XMax(), r.YMin()), tint, Vector2(1.0f, 0.0f)}});
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect rect) {
    _uvRect = rect;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Rect r = rect->GetRect();
    const Color tint = GetColor();
    const Rect uv = _uvRect;
    mesh.AddUIVertexQuad({UIVertex{Vector3(r.XMin(), r.YMin()), tint, Vector2(uv.XMin(), uv.YMin())},
                          UIVertex{Vector3(r.XMin(), r.YMax()), tint, Vector2(uv.XMin(), uv.YMax())},
                          UIVertex{Vector3(r.XMax(), r.YMax()), tint, Vector2(uv.XMax(), uv.YMax())},
                          UIVertex{Vector3(r.XMax(), r.YMin()), tint, Vector2(uv.XMax(), uv.YMin())}});
}

}  // namespace VMR::Platform
