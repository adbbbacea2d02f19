#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace VMR::Platform {

// Geometry as values: vertices, triangles (three indices each), normals, two UV sets, tangents, colours
// and the bounds around the vertices. `Triangles` is the first sub-mesh; a renderer's n-th material
// draws the n-th sub-mesh.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh") {
        auto mesh = std::make_shared<Mesh>();
        mesh->Name = std::move(name);
        return mesh;
    }
    // A rectangle centred on its object in the XY plane, facing -Z (a camera looking down +Z).
    static std::shared_ptr<Mesh> Quad(float width, float height, std::string name = "Quad");
    // A rectangle centred on its object in the XZ plane, facing up.
    static std::shared_ptr<Mesh> FlatQuad(float width, float depth, std::string name = "Quad");
    // A UV sphere centred on its object: rows from pole to pole (at least 2), columns around (at least 3),
    // normals pointing out.
    static std::shared_ptr<Mesh> Sphere(float radius, int rows, int columns, std::string name = "Sphere");

    std::string Name;
    std::vector<Vector3> Vertices;
    std::vector<int> Triangles;
    std::vector<Vector3> Normals;
    std::vector<Vector2> UV;
    std::vector<Vector2> UV2;
    std::vector<Vector4> Tangents;
    std::vector<Color> Colors;

    int SubMeshCount() const { return 1 + static_cast<int>(_subMeshes.size()); }
    // At least one; new sub-meshes start empty.
    void SetSubMeshCount(int count);
    void SetTriangles(std::vector<int> triangles, int subMesh);
    // Empty for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    // False when an index points past the vertices or the count is not a multiple of three.
    bool TrianglesValid() const;
    void Clear();

private:
    Bounds _bounds;
    // Sub-meshes after the first.
    std::vector<std::vector<int>> _subMeshes;
};

}  // namespace VMR::Platform
