/*
 * Builds simple shapes and derives bounds and normals from the public vertex and index lists.
 * Those lists can be edited directly, so RecalculateBounds and RecalculateNormals have to be
 * called after an edit; the shape builders fill in both themselves. Sub-mesh 0 lives in Triangles
 * and sub-mesh n in _subMeshes[n - 1], a shift that SetTriangles and GetTriangles hide.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace VMR::Platform {

void Mesh::RecalculateBounds() {
    if (Vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box: x values 5 and
    // 7 give 5 to 7, not 0 to 7.
    Vector3 min = Vertices.front();
    Vector3 max = Vertices.front();
    for (const Vector3& v : Vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    _bounds.SetMinMax(min, max);
}

bool Mesh::TrianglesValid() const {
    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = GetTriangles(subMesh);
        // Checked per sub-mesh, so two lists of wrong length cannot make up for each other.
        if (triangles.size() % 3 != 0) return false;
        for (int index : triangles) {
            if (index < 0 || index >= VertexCount()) return false;
        }
    }
    return true;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height, std::string name) {
    auto mesh = Create(std::move(name));
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    mesh->Vertices = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
    mesh->UV = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The order makes the cross product in RecalculateNormals point to -Z, in agreement with the
    // normals assigned below.
    mesh->Triangles = {0, 1, 2, 0, 2, 3};
    mesh->Normals.assign(mesh->Vertices.size(), Vector3::Back());
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FlatQuad(float width, float depth, std::string name) {
    auto mesh = Create(std::move(name));
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    mesh->Vertices = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    mesh->UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Corners run round the rectangle in the XZ plane, so the indices go 0, 2, 1 to make the face
    // normal point up.
    mesh->Triangles = {0, 2, 1, 0, 3, 2};
    mesh->Normals.assign(mesh->Vertices.size(), Vector3::Up());
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rows, int columns, std::string name) {
    rows = std::max(rows, 2);
    columns = std::max(columns, 3);
    constexpr float PI = 3.14159265f;
    auto mesh = Create(std::move(name));
    for (int row = 0; row <= rows; ++row) {
        const float theta = PI * static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            const float phi = 2.0f * PI * static_cast<float>(column) / static_cast<float>(columns);
            // Row 0 is the +Y pole and the last row the -Y pole. The unit normal scaled by the
            // radius is also the vertex position.
            const Vector3 normal{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh->Vertices.push_back(normal * radius);
            mesh->Normals.push_back(normal);
            mesh->UV.push_back({static_cast<float>(column) / static_cast<float>(columns), static_cast<float>(row) / static_cast<float>(rows)});
        }
    }
    // The seam's column is doubled so a texture wraps once; wound so the outside is the front.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each row holds columns + 1 vertices, so b lies directly below a in the next row.
            // With 4 columns, row 1 and column 2 give a = 7 and b = 12.
            const int a = row * (columns + 1) + column;
            const int b = a + columns + 1;
            mesh->Triangles.insert(mesh->Triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Only the sub-meshes after the first are stored here, so a count of 3 resizes to 2, and 1 or less
// leaves just Triangles. Shrinking discards the lists at the end.
void Mesh::SetSubMeshCount(int count) { _subMeshes.resize(count > 1 ? static_cast<size_t>(count - 1) : 0); }

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    // Triangles for a sub-mesh that does not exist are dropped; SetSubMeshCount has to make room
    // first.
    if (subMesh < 0 || subMesh >= SubMeshCount()) return;
    if (subMesh == 0) Triangles = std::move(triangles);
    else _subMeshes[static_cast<size_t>(subMesh - 1)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<int> none;
    if (subMesh == 0) return Triangles;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
    return _subMeshes[static_cast<size_t>(subMesh - 1)];
}

void Mesh::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vector3::Zero());
    // Bad indices would read outside Vertices; in that case the normals stay zero.
    if (!TrianglesValid()) return;
    for (size_t i = 0; i + 2 < Triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(Triangles[i]);
        const auto b = static_cast<size_t>(Triangles[i + 1]);
        const auto c = static_cast<size_t>(Triangles[i + 2]);
        // The cross product's length is twice the triangle's area. Adding it without normalising
        // gives larger faces more weight.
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
    _subMeshes.clear();
    _bounds = Bounds();
}

}  // namespace VMR::Platform
