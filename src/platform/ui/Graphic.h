#pragma once

#include <memory>

#include "platform/core/DisplayChanges.h"
#include "platform/core/RaycastChanges.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VertexHelper.h"

namespace VMR::Platform {

class Camera;
class Canvas;
class Material;

// Something drawn in a canvas: a colour, whether it takes ray casts, a material, the colour its
// renderer shows (which cross-fades towards a target over time) and the mesh it generates.
class Graphic : public UIBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) {
        if (value != _raycastTarget) RaycastChanges::Mark();
        _raycastTarget = value;
    }
    // The material drawn with; absent means the canvas's default material.
    Material* GetMaterial() const { return _material.get(); }
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    // The material actually drawn with: the own one until a modifier (a mask's stencil) replaces it.
    // Absent, like the own one, means the canvas's default material.
    const std::shared_ptr<Material>& MaterialForRendering() const { return _modified ? _modified : _material; }
    // A modifier's replacement for the own material; a new own material drops it.
    void SetModifiedMaterial(std::shared_ptr<Material> material);

    // The redraw mark: material values changed in place, so the batch drawn with them is stale.
    void SetMaterialDirty() {
        ++_materialDirtyMarks;
        DisplayChanges::Mark();
    }
    int MaterialDirtyMarks() const { return _materialDirtyMarks; }

    // The renderer's tint moves from its current value to the target over duration seconds (scaled
    // time unless ignoreTimeScale). useAlpha / useRgb choose which channels follow the target.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color RendererColor() const;
    void SetRendererColor(Color color);
    float RendererAlpha() const { return RendererColor().a; }
    // A cross-fade still on its way: what is shown changes with every frame until it ends.
    bool Fading() const;
    void SetRendererAlpha(float alpha);
    // What the player sees: colour times renderer tint, alpha times the canvas groups above.
    Color VisibleColor() const;

    // The nearest active canvas at or above the graphic.
    Canvas* GetCanvas() const;
    // Whether the point passes every filter on the graphic and above it (masks, groups, hit tests).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    void SetVerticesDirty() {
        _verticesDirty = true;
        DisplayChanges::Mark();
    }
    void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    // The generated mesh (rebuilt when stale).
    const VertexHelper& Mesh();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // Default: one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

private:
    double Now(bool unscaled) const;

    Color _color = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Material> _modified;
    int _materialDirtyMarks = 0;
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    double _fadeStart = 0.0;
    double _fadeDuration = 0.0;
    bool _fadeUnscaled = false;
    VertexHelper _mesh;
    bool _verticesDirty = true;
};

}  // namespace VMR::Platform
