#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/ILayoutElement.h"

namespace VMR::Platform {

// A picture graphic: a sprite drawn simple, sliced, tiled or filled to a fraction, with an optional
// alpha threshold for pointer hits (read from the sprite's pixels when its texture has them).
class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // The sprite's name, empty for none.
    std::string SpriteName() const { return _sprite ? _sprite->Name : std::string(); }
    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    float AlphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) {
        if (threshold != _alphaHitTestMinimumThreshold) RaycastChanges::Mark();
        _alphaHitTestMinimumThreshold = threshold;
    }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float value);

    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

protected:
    // Simple and sliced (nine quads with the sprite's borders) fill the rectangle; tiled repeats the sprite;
    // filled draws the filled fraction of it.
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Rect DrawingRect() const;
    // The alpha hit test reads the sprite's pixels over the drawing rect: its settings move what is hit.
    void HitShapeChanged() const {
        if (_alphaHitTestMinimumThreshold > 0.0f) RaycastChanges::Mark();
    }

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
    float _alphaHitTestMinimumThreshold = 0.0f;
    float _pixelsPerUnit = 1.0f;
};

// A graphic showing a texture, with a sub-rectangle of it in texture coordinates.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace VMR::Platform
