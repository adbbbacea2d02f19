/*
 * Carries out the renderer components' changes to materials, meshes, trail points, line points and
 * sprites. _materials and _instanced run in parallel, one flag per slot, so code that changes the
 * number of materials must resize both. A set flag means the slot already holds this renderer's
 * own copy; the setters clear it, and the next GetMaterial or GetMaterials copies again. The
 * setters here also mark DisplayChanges.
 */
#include "platform/render/Renderer.h"

namespace VMR::Platform {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other), SortingOrder(other.SortingOrder), _materials(other._materials),
      _instanced(other._materials.size(), false), _properties(other._properties) {}

float Renderer::ReadFloat(std::string_view name) const {
    // The test is whether an override exists, not its value, so an override of 0 still hides the
    // material's value.
    if (auto value = _properties.TryGetFloat(name)) return *value;
    auto material = SharedMaterial();
    return material ? material->GetFloat(name) : 0.0f;
}

int Renderer::ReadInt(std::string_view name) const {
    if (auto value = _properties.TryGetInt(name)) return *value;
    auto material = SharedMaterial();
    return material ? material->GetInt(name) : 0;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    DisplayChanges::Mark();
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _instanced.push_back(false);
    } else {
        _materials.front() = std::move(material);
        _instanced.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    DisplayChanges::Mark();
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (_materials.empty()) return nullptr;
    // A null first slot is left unflagged, so a material set there later still gets its own copy.
    if (!_instanced.front() && _materials.front()) {
        auto copy = _materials.front()->Copy();
        copy->Name += " (Instance)";
        _materials.front() = std::move(copy);
        _instanced.front() = true;
    }
    return _materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (_instanced[i] || !_materials[i]) continue;
        auto copy = _materials[i]->Copy();
        copy->Name += " (Instance)";
        _materials[i] = std::move(copy);
        _instanced[i] = true;
    }
    return _materials;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!_instanced) {
        SharedMesh = SharedMesh ? std::make_shared<Mesh>(*SharedMesh) : Mesh::Create();
        _instanced = true;
    }
    return SharedMesh;
}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), Time(other.Time), WidthMultiplier(other.WidthMultiplier), StartWidth(other.StartWidth),
      EndWidth(other.EndWidth), MinVertexDistance(other.MinVertexDistance), Emitting(other.Emitting),
      ColorGradient(other.ColorGradient) {}

void TrailRenderer::Clear() {
    ++_clears;
    _points.clear();
}

void TrailRenderer::LateUpdate() {
    _now += GetGameObject().GetEngine().Loop().GetTime().DeltaTime;
    // Ages points before the Emitting check, so a trail that stopped emitting still shortens. With
    // Time 5, a point laid at 2.0 goes once _now passes 7.0.
    std::erase_if(_points, [this](const Point& point) { return _now - point.Time > Time; });
    if (!Emitting) return;
    const Vector3 position = GetTransform().Position();
    // Only the newest point is compared. Once the list has aged empty, a resting object lays a
    // point again.
    if (!_points.empty() && Vector3::Distance(_points.back().Position, position) < MinVertexDistance) return;
    _points.push_back({position, _now});
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    DisplayChanges::Mark();
    if (index < 0 || index >= PositionCount()) return;
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A bad index reads as zero, just as SetPosition ignores one.
    if (index < 0 || index >= PositionCount()) return Vector3::Zero();
    return _positions[static_cast<size_t>(index)];
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    DisplayChanges::Mark();
    // Must run before the move below empties the pointer. A 200 by 100 pixel sprite becomes 2 by 1
    // units; no sprite gives a default size.
    _size = sprite ? sprite->Size() * (1.0f / PIXELS_PER_UNIT) : Vector2{};
    _sprite = std::move(sprite);
}

}  // namespace VMR::Platform
