#include "platform/render/Mesh.h"

namespace VMR::Platform {

void Mesh::RecalculateBounds() {
    if (Vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    Vector3 min = Vertices.front();
    Vector3 max = Vertices.front();
    for (const Vector3& v : Vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    _bounds.SetMinMax(min, max);
}

bool Mesh::TrianglesValid() const {
    if (Triangles.size() % 3 != 0) return false;
    for (int index : Triangles) {
        if (index < 0 || index >= VertexCount()) return false;
    }
    return true;
}

void Mesh::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vector3::Zero());
    if (!TrianglesValid()) return;
    for (size_t i = 0; i + 2 < Triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(Triangles[i]);
        const auto b = static_cast<size_t>(Triangles[i + 1]);
        const auto c = static_cast<size_t>(Triangles[i + 2]);
        const Vector3 face = Vector3::Cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
        Normals[a] += face;
        Normals[b] += face;
        Normals[c] += face;
    }
    for (Vector3& normal : Normals) normal = normal.Normalized();
}

void Mesh::Clear() {
    Vertices.clear();
    Triangles.clear();
    Normals.clear();
    UV.clear();
    UV2.clear();
    Tangents.clear();
    Colors.clear();
    _bounds = Bounds();
}

}  // namespace VMR::Platform
