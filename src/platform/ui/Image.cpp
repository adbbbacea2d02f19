/*
 * Turns a sprite or a texture into the mesh of a graphic. Image::OnPopulateMesh fits the drawing
 * rectangle, finds the sprite's part of the texture and picks a builder: tiled, sliced, a radial
 * fan, or a single quad that may be cropped for a straight fill. The setters store a value, report
 * a changed hit shape and mark the mesh stale, so nothing is built until the mesh is next asked
 * for. The alpha hit test uses the same drawing rectangle as the mesh. RawImage stretches one quad
 * over its rectangle with texture coordinates of its own choosing.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/DisplayDamage.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Platform {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    HitShapeChanged();
    // The preferred size comes from the sprite, so the layout is marked along with the vertices.
    // The same holds for the pixels per unit; the other setters leave the preferred size alone and
    // mark only the vertices.
    DisplayDamage::Placed(*this, [this] { SetAllDirty(); });
}

void Image::SetType(Type type) {
    _type = type;
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}
void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}
void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}
void Image::SetFillClockwise(bool value) {
    _fillClockwise = value;
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}
void Image::SetFillOrigin(int origin) {
    // Stored as given, since its meaning depends on the fill method: for straight fills 1 means
    // the right or top end, and the radial ones use its lowest two bits.
    _fillOrigin = origin;
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}
void Image::SetPreserveAspect(bool value) {
    _preserveAspect = value;
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}
void Image::SetPixelsPerUnit(float value) {
    // Sizes are divided by this value, so zero and negative input become 1.
    _pixelsPerUnit = value > 0.0f ? value : 1.0f;
    HitShapeChanged();
    DisplayDamage::Placed(*this, [this] { SetAllDirty(); });
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = RectRef();
    // Bringing the anchors together makes the size delta the whole size, independent of the
    // parent. A 200 x 100 sprite at 2 pixels per unit becomes 100 x 50.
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
    // The aspect is kept only when all four lengths are positive, as each ratio needs a divisor
    // above zero.
    if (_preserveAspect && spriteSize.x > 0.0f && spriteSize.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        const float spriteRatio = spriteSize.x / spriteSize.y;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rect->Pivot();
        if (spriteRatio > rectRatio) {
            // The sprite is wider than the rectangle, so the height shrinks and the pivot shares
            // out the spare room. A 200 x 100 sprite in a 100 x 100 rectangle gets height 50, and
            // a pivot of 0.5 moves it up by 25.
            const float height = r.width / spriteRatio;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            // The sprite is narrower than the rectangle: the full height is kept, and the width
            // shrinks around the pivot in the same way.
            const float width = r.height * spriteRatio;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }
    return r;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A threshold of zero or less turns the test off, so the whole rectangle takes the pointer.
    if (_alphaHitTestMinimumThreshold <= 0.0f) return true;
    // No alpha value can reach a threshold above 1, so the pixel need not be looked up.
    if (_alphaHitTestMinimumThreshold > 1.0f) return false;
    const Texture2D* texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    // Without pixels to read, the image counts as solid.
    if (!texture || !texture->HasPixels()) return true;
    const RectTransform* rect = GetRectTransform();
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) {
        return false;
    }
    const Rect r = DrawingRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    // Position within the drawn area from 0 to 1. With the aspect kept, the empty margins beside
    // the sprite fall outside this range and are refused.
    const float u = (local.x - r.x) / r.width;
    const float v = (local.y - r.y) / r.height;
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return false;
    // The sprite's region of the texture, rows bottom up, four bytes a pixel.
    const Rect region = _sprite->GetRect();
    // At u = 1 the product is one past the last column of the region; the clamp keeps it inside
    // the texture.
    const int x = std::clamp(static_cast<int>(region.x + u * region.width), 0, texture->Width() - 1);
    const int y = std::clamp(static_cast<int>(region.y + v * region.height), 0, texture->Height() - 1);
    // The alpha is the fourth byte of a pixel. In a texture 64 pixels wide, pixel (2, 1) has its
    // alpha at (64 + 2) * 4 + 3 = 267.
    const size_t index = (static_cast<size_t>(y) * static_cast<size_t>(texture->Width()) + static_cast<size_t>(x)) * 4 + 3;
    if (texture->Pixels().size() <= index) return true;
    // With a threshold of 0.5, a stored alpha of 128 passes (about 0.502) and 127 does not (about
    // 0.498).
    return static_cast<float>(texture->Pixels()[index]) / 255.0f >= _alphaHitTestMinimumThreshold;
}

namespace {

// The sprite's region in texture coordinates (the whole texture without a sprite).
Rect OuterUv(const Sprite* sprite) {
    const Texture2D* texture = sprite ? sprite->GetTexture().get() : nullptr;
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const Rect r = sprite->GetRect();
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // Pixels become fractions of the texture: a region 64 wide starting at 128 in a texture 256
    // wide gives x 0.5 and width 0.25.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void AddQuad(VertexHelper& mesh, Rect position, Rect uv, Color tint) {
    mesh.AddUIVertexQuad({UIVertex{Vector3(position.XMin(), position.YMin()), tint, Vector2(uv.XMin(), uv.YMin())},
                          UIVertex{Vector3(position.XMin(), position.YMax()), tint, Vector2(uv.XMin(), uv.YMax())},
                          UIVertex{Vector3(position.XMax(), position.YMax()), tint, Vector2(uv.XMax(), uv.YMax())},
                          UIVertex{Vector3(position.XMax(), position.YMin()), tint, Vector2(uv.XMax(), uv.YMin())}});
}

// Each axis has its own fraction, so one call maps a point of one rectangle to the matching point
// of another.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Where a ray from the centre at an angle leaves the rectangle.
Vector2 RectEdgePoint(const Rect& r, Vector2 centre, float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // Each side the ray heads for offers a distance, and the nearest wins. Directions almost
    // parallel to a side skip it, which avoids dividing by nearly zero. From the centre of a 100 x
    // 50 rectangle at angle 0, the distance is 50 and the point is the middle of the right side.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.XMax() - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.XMin() - centre.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.YMax() - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.YMin() - centre.y) / dy);
    return {centre.x + dx * t, centre.y + dy * t};
}

void PopulateTiled(VertexHelper& mesh, const Rect& r, const Rect& uv, Color tint, Vector2 tile) {
    // A tile without width or height would never move the loops below forward.
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    // A huge rectangle of tiny tiles would make a huge mesh; past this many, the tiles grow.
    constexpr float MaxTiles = 10000.0f;
    float tileWidth = tile.x;
    float tileHeight = tile.y;
    const float count = (r.width / tileWidth) * (r.height / tileHeight);
    if (count > MaxTiles) {
        // The square root spreads the growth over both axes, so tiles keep their shape. A 1000 x
        // 1000 area with tiles of 5 would need 40000; growing by 2 makes them 10 wide and brings
        // the count to 10000.
        const float grow = std::sqrt(count / MaxTiles);
        tileWidth *= grow;
        tileHeight *= grow;
    }
    // Tiling starts at the bottom left. The small margin stops rounding from adding a sliver of a
    // tile at the far side.
    for (float y = r.YMin(); y < r.YMax() - 1e-4f; y += tileHeight) {
        const float height = std::min(tileHeight, r.YMax() - y);
        for (float x = r.XMin(); x < r.XMax() - 1e-4f; x += tileWidth) {
            const float width = std::min(tileWidth, r.XMax() - x);
            // A tile cut off by the edge shows only the matching part of the sprite: 30 units left
            // of a 100 unit tile use 0.3 of its texture width.
            AddQuad(mesh, Rect(x, y, width, height),
                    Rect(uv.x, uv.y, uv.width * width / tileWidth, uv.height * height / tileHeight), tint);
        }
    }
}

// Nine quads: the corners keep the sprite's border size (shrunk alike when the rect is smaller than
// the borders), the edges stretch along one axis and the centre along both.
void PopulateSliced(VertexHelper& mesh, const Rect& r, const Rect& uv, Color tint, const Sprite& sprite,
                    float pixelsPerUnit) {
    const Vector4 border = sprite.Border();
    const Vector2 size = sprite.Size();
    // The border is given in sprite pixels: x left, y bottom, z right, w top. Dividing by the
    // pixels per unit gives its size in the rectangle.
    Vector4 edge = border / pixelsPerUnit;
    const float horizontal = edge.x + edge.z;
    const float vertical = edge.y + edge.w;
    if (horizontal > r.width && horizontal > 0.0f) {
        // Opposite borders shrink by the same factor until they just fit: two of 30 in a width of
        // 40 are scaled by 2/3 to 20 each, leaving nothing for the middle.
        const float scale = r.width / horizontal;
        edge.x *= scale;
        edge.z *= scale;
    }
    if (vertical > r.height && vertical > 0.0f) {
        const float scale = r.height / vertical;
        edge.y *= scale;
        edge.w *= scale;
    }
    const float xs[4] = {r.XMin(), r.XMin() + edge.x, r.XMax() - edge.z, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + edge.y, r.YMax() - edge.w, r.YMax()};
    // Texture cuts come from the full border in pixels, not from the shrunk edges, so a shrunk
    // corner still shows its whole picture. A border of 16 on a sprite 64 wide cuts at a quarter
    // of the region.
    const float us[4] = {uv.XMin(), uv.XMin() + (size.x > 0 ? uv.width * border.x / size.x : 0.0f),
                         uv.XMax() - (size.x > 0 ? uv.width * border.z / size.x : 0.0f), uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + (size.y > 0 ? uv.height * border.y / size.y : 0.0f),
                         uv.YMax() - (size.y > 0 ? uv.height * border.w / size.y : 0.0f), uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells without width or height are left out, for instance the left column of a sprite
            // that has no left border.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            AddQuad(mesh, Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]),
                    Rect(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]), tint);
        }
    }
}

void PopulateRadial(VertexHelper& mesh, const Rect& r, const Rect& uv, Color tint, Image::FillMethod method, int fillOrigin,
                    bool clockwise, float amount) {
    constexpr float Pi = 3.14159265358979f;
    // The centre of the sweep, where it starts and how far it can go, by method and origin.
    Vector2 centreFraction{0.5f, 0.5f};
    float start = 0.0f;
    float range = 2.0f * Pi;
    // Keeps the index within 0 to 3 for whatever origin was stored, as the tables below have four
    // entries.
    const int origin = fillOrigin & 3;
    if (method == Image::FillMethod::Radial360) {
        // Origins: bottom, right, top, left.
        const float starts[4] = {-Pi / 2, 0.0f, Pi / 2, Pi};
        start = starts[origin];
    } else if (method == Image::FillMethod::Radial180) {
        // Origins: bottom, left, top, right edges as the centre; the sweep covers the half facing inwards.
        const Vector2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        const float starts[4] = {Pi, Pi / 2, 0.0f, -Pi / 2};
        centreFraction = centres[origin];
        start = starts[origin];
        range = Pi;
        // The same half is swept from its other end. For the bottom origin, clockwise runs from
        // the left (Pi) over the top to the right (0), and counter-clockwise starts at 0.
        if (!clockwise) start -= Pi;
    } else {
        // Origins: bottom left, top left, top right, bottom right corners as the centre.
        const Vector2 centres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        const float starts[4] = {Pi / 2, 0.0f, -Pi / 2, Pi};
        centreFraction = centres[origin];
        start = starts[origin];
        range = Pi / 2;
        // The same quarter from its other side: for the bottom left corner, clockwise starts
        // straight up and counter-clockwise starts to the right.
        if (!clockwise) start -= Pi / 2;
    }
    // Angles grow counter-clockwise from the right, so a clockwise sweep subtracts.
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = range * amount;
    const Vector2 centre = Lerp(Vector2(r.XMin(), r.YMin()), Vector2(r.XMax(), r.YMax()), centreFraction);
    auto uvOf = [&](Vector2 point) {
        const Vector2 t{r.width > 0 ? (point.x - r.x) / r.width : 0.0f, r.height > 0 ? (point.y - r.y) / r.height : 0.0f};
        return Lerp(Vector2(uv.XMin(), uv.YMin()), Vector2(uv.XMax(), uv.YMax()), t);
    };
    // Every corner the sweep passes is a point of its outline: at most the start, four corners and the
    // end, kept on the stack since a gauge is rebuilt whenever it moves.
    // Unused places sort last, so the whole array sorts (a bound the compiler cannot see warns at -O3).
    std::array<float, 6> angles;
    angles.fill(std::numeric_limits<float>::max());
    angles[0] = 0.0f;
    size_t count = 1;
    const float corners[4] = {std::atan2(r.YMin() - centre.y, r.XMin() - centre.x),
                              std::atan2(r.YMax() - centre.y, r.XMin() - centre.x),
                              std::atan2(r.YMax() - centre.y, r.XMax() - centre.x),
                              std::atan2(r.YMin() - centre.y, r.XMax() - centre.x)};
    for (const float corner : corners) {
        // How far along the sweep this corner lies, brought into the range from 0 to a full turn
        // whatever the direction and start.
        float offset = (corner - start) * direction;
        while (offset < 0.0f) offset += 2.0f * Pi;
        while (offset >= 2.0f * Pi) offset -= 2.0f * Pi;
        // Corners almost at the start or the end are left out, as they would only add triangles of
        // no visible area.
        if (offset > 1e-4f && offset < sweep - 1e-4f) angles[count++] = offset;
    }
    angles[count++] = sweep;
    // The fan needs its points in sweep order. Half a clockwise Radial360 fill of a square from
    // the bottom gives 0, Pi/4, 3Pi/4 and Pi: start, bottom left corner, top left corner, end.
    std::sort(angles.begin(), angles.end());
    // Taken before the centre is added, so the triangles point at the right vertices even when the
    // mesh already holds some.
    const int centreIndex = mesh.CurrentVertCount();
    mesh.AddVert(Vector3(centre.x, centre.y), tint, uvOf(centre));
    for (size_t i = 0; i < count; ++i) {
        const Vector2 point = RectEdgePoint(r, centre, start + angles[i] * direction);
        mesh.AddVert(Vector3(point.x, point.y), tint, uvOf(point));
    }
    // Each pair of neighbouring outline points forms a triangle with the centre, so four points
    // make three triangles.
    for (int i = 1; i < static_cast<int>(count); ++i) {
        mesh.AddTriangle(centreIndex, centreIndex + i, centreIndex + i + 1);
    }
}

}  // namespace

void Image::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = DrawingRect();
    const Color tint = GetColor();
    const Rect uv = OuterUv(_sprite.get());
    // Tiling needs a sprite for its tile size; without one the image ends up as the plain quad at
    // the bottom. A sliced image without a sprite or a border does the same.
    if (_type == Type::Tiled && _sprite) {
        PopulateTiled(mesh, r, uv, tint, _sprite->Size() / _pixelsPerUnit);
        return;
    }
    if (_type == Type::Sliced && _sprite && _sprite->HasBorder() && _pixelsPerUnit > 0.0f) {
        PopulateSliced(mesh, r, uv, tint, *_sprite, _pixelsPerUnit);
        return;
    }
    Rect area = uv;
    if (_type == Type::Filled) {
        // An empty fill adds nothing, so the mesh stays without vertices.
        if (_fillAmount <= 0.0f) return;
        if (_fillMethod == FillMethod::Horizontal) {
            const float width = r.width * _fillAmount;
            // Filling from the right moves the left side instead of the right one. A quarter of a
            // 200 wide rectangle is 50 wide and starts at 150, and the texture is cropped alike to
            // its last quarter, so the picture is uncovered and not squeezed.
            if (_fillOrigin == 1) r.x += r.width - width;
            r.width = width;
            area.width *= _fillAmount;
            if (_fillOrigin == 1) area.x += uv.width - area.width;
        } else if (_fillMethod == FillMethod::Vertical) {
            const float height = r.height * _fillAmount;
            if (_fillOrigin == 1) r.y += r.height - height;
            r.height = height;
            area.height *= _fillAmount;
            // Only a partial radial fill needs the fan; a full one covers the whole rectangle and
            // is drawn as the plain quad below.
            if (_fillOrigin == 1) area.y += uv.height - area.height;
        } else if (_fillAmount < 1.0f) {
            PopulateRadial(mesh, r, uv, tint, _fillMethod, _fillOrigin, _fillClockwise, _fillAmount);
            return;
        }
    }
    AddQuad(mesh, r, area, tint);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    // The same texture again changes nothing, so the mesh is not marked stale.
    if (_texture == texture) return;
    _texture = std::move(texture);
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

void RawImage::SetUvRect(Rect rect) {
    _uvRect = rect;
    DisplayDamage::Placed(*this, [this] { SetVerticesDirty(); });
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Rect r = rect->GetRect();
    const Color tint = GetColor();
    const Rect uv = _uvRect;
    // The chosen texture rectangle is stretched over the full rectangle with no regard to aspect;
    // {0, 0, 0.5, 1} shows the left half of the texture.
    mesh.AddUIVertexQuad({UIVertex{Vector3(r.XMin(), r.YMin()), tint, Vector2(uv.XMin(), uv.YMin())},
                          UIVertex{Vector3(r.XMin(), r.YMax()), tint, Vector2(uv.XMin(), uv.YMax())},
                          UIVertex{Vector3(r.XMax(), r.YMax()), tint, Vector2(uv.XMax(), uv.YMax())},
                          UIVertex{Vector3(r.XMax(), r.YMin()), tint, Vector2(uv.XMax(), uv.YMin())}});
}

}  // namespace VMR::Platform
