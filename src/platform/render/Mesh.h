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
// and the bounds around the vertices.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh") {
        auto mesh = std::make_shared<Mesh>();
        mesh->Name = std::move(name);
        return mesh;
    }

    std::string Name;
    std::vector<Vector3> Vertices;
    std::vector<int> Triangles;
    std::vector<Vector3> Normals;
    std::vector<Vector2> UV;
    std::vector<Vector2> UV2;
    std::vector<Vector4> Tangents;
    std::vector<Color> Colors;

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
};

}  // namespace VMR::Platform
