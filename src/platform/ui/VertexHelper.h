#pragma once

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

struct UIVertex {
    Vector3 Position;
    Color Tint = Color::White();
    Vector2 Uv0;
};

// The vertices and triangles a graphic generates; graphics fill it in OnPopulateMesh and mesh
// modifiers rework it afterwards.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }
    void AddVert(Vector3 position, Color tint, Vector2 uv0) { _vertices.push_back({position, tint, uv0}); }
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Four vertices in order bottom left, top left, top right, bottom right, as two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
        const int start = CurrentVertCount();
        for (const UIVertex& vertex : quad) AddVert(vertex);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = _vertices.at(static_cast<size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { _vertices.at(static_cast<size_t>(index)) = vertex; }
    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

// A component beside a graphic that reworks its generated mesh.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace VMR::Platform
