#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"

namespace VMR::Platform {

// Shows its object with materials. The shared materials may be shared with other renderers; the first
// read of GetMaterial() (or GetMaterials()) gives this renderer its own copies, so later changes stay local.
class Renderer : public Behaviour {
public:
    std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<Material> GetMaterial();
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    int SortingOrder = 0;
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // The renderer's own property overrides: read them into a block, change it, write it back, so that
    // values set earlier for other properties stay. Setting one never copies the material.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        _properties = block;
        DisplayChanges::Mark();
    }
    bool HasPropertyBlock() const { return !_properties.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return _properties; }
    // What the shader reads: the override when there is one, else the first material's value.
    float ReadFloat(std::string_view name) const;
    int ReadInt(std::string_view name) const;

protected:
    Renderer() = default;
    // A copy shares the materials until it reads its own.
    Renderer(const Renderer& other);

private:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _instanced;
    MaterialPropertyBlock _properties;
};

class MeshRenderer : public Renderer {};

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), SharedMesh(other.SharedMesh) {}
    std::shared_ptr<Mesh> SharedMesh;
    // The filter's own copy, made on first read (as for materials).
    std::shared_ptr<Mesh> GetMesh();

private:
    bool _instanced = false;
};

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    // The drawn size follows the new sprite (its pixels at PIXELS_PER_UNIT), whatever the draw mode.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // The drawn size in world units; a sliced or tiled renderer stretches its sprite to it.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) {
        if (size != _size) DisplayChanges::Mark();
        _size = size;
    }

    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    Color Tint = Color::White();
    bool FlipX = false;
    bool FlipY = false;

private:
    std::shared_ptr<Sprite> _sprite;
    Vector2 _size;
};

// The material and sorting a particle system on the same object is drawn with.
class ParticleSystemRenderer : public Renderer {};

// A trail behind a moving object: while emitting, the object's positions (each at least MinVertexDistance
// from the last) for `Time` seconds, drawn as a strip facing the camera, its width going from StartWidth
// at the object to EndWidth at the tail and its colour along ColorGradient (0 at the object).
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    // A copy starts without points.
    TrailRenderer(const TrailRenderer& other);

    float Time = 5.0f;
    float WidthMultiplier = 1.0f;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    float MinVertexDistance = 0.1f;
    bool Emitting = true;
    Gradient ColorGradient;
    int ClearCount() const { return _clears; }
    void Clear();

    struct Point {
        Vector3 Position;
        double Time = 0.0;
    };
    const std::vector<Point>& Points() const { return _points; }
    // The clock the points' times are on.
    double Now() const { return _now; }

protected:
    void LateUpdate() override;
    void OnDisable() override { _points.clear(); }

private:
    int _clears = 0;
    std::vector<Point> _points;
    double _now = 0.0;
};

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) {
        _positions.resize(count < 0 ? 0 : static_cast<size_t>(count));
        DisplayChanges::Mark();
    }
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) {
        _positions = std::move(positions);
        DisplayChanges::Mark();
    }
    const std::vector<Vector3>& Positions() const { return _positions; }

    float WidthMultiplier = 1.0f;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    // The width along the line (0 at the first point, 1 at the last), times WidthMultiplier; while it
    // has no key the width goes from StartWidth to EndWidth.
    AnimationCurve WidthCurve;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    bool UseWorldSpace = true;
    bool Loop = false;

private:
    std::vector<Vector3> _positions;
};

}  // namespace VMR::Platform
