/*
 * Builds a tube by sampling a spline at even parameter steps, placing a ring of points at each
 * sample and joining neighbouring rings with triangles. Ring points, normals and two sets of
 * texture coordinates share one vertex index, i * R + j, which the triangles and the tangent pass
 * rely on. Tangents come last because they are derived from the finished positions, normals,
 * triangles and first texture coordinates. GetSubSpline is a separate step that cuts a section out
 * of a guide to feed the generator.
 */
#include "utils/spline/CurveMeshGenerator.h"

#include <cmath>
#include <numbers>

#include "platform/math/Quaternion.h"

namespace VMR::Core::Utils::Spline {

using Platform::Mesh;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;

namespace {

// Per-vertex tangents from the first texture coordinates, w carrying the bitangent's handedness.
void RecalculateTangents(Mesh& mesh) {
    const auto count = mesh.Vertices.size();
    std::vector<Vector3> tangents(count), bitangents(count);
    for (size_t k = 0; k + 2 < mesh.Triangles.size(); k += 3) {
        const auto a = static_cast<size_t>(mesh.Triangles[k]);
        const auto b = static_cast<size_t>(mesh.Triangles[k + 1]);
        const auto c = static_cast<size_t>(mesh.Triangles[k + 2]);
        const Vector3 e1 = mesh.Vertices[b] - mesh.Vertices[a];
        const Vector3 e2 = mesh.Vertices[c] - mesh.Vertices[a];
        const Vector2 d1{mesh.UV[b].x - mesh.UV[a].x, mesh.UV[b].y - mesh.UV[a].y};
        const Vector2 d2{mesh.UV[c].x - mesh.UV[a].x, mesh.UV[c].y - mesh.UV[a].y};
        const float det = d1.x * d2.y - d2.x * d1.y;
        // A triangle whose texture coordinates span no area would divide by nearly zero, so it
        // adds nothing to its corners. With uvMultiply.x at 0 this holds for every triangle and
        // the default tangents stay.
        if (std::fabs(det) < 1e-12f) continue;
        const float r = 1.0f / det;
        const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
        const Vector3 s = (e2 * d1.x - e1 * d2.x) * r;
        for (const auto v : {a, b, c}) {
            tangents[v] += t;
            bitangents[v] += s;
        }
    }
    // The default remains for vertices whose summed tangent turns out unusable below.
    mesh.Tangents.assign(count, Vector4{1.0f, 0.0f, 0.0f, 1.0f});
    for (size_t v = 0; v < count; ++v) {
        const Vector3 n = mesh.Normals[v];
        // Removes the part along the normal, so the tangent lies in the surface.
        Vector3 t = tangents[v] - n * Vector3::Dot(n, tangents[v]);
        if (t.SqrMagnitude() < 1e-12f) continue;
        t = t.Normalized();
        const float w = Vector3::Dot(Vector3::Cross(n, t), bitangents[v]) < 0.0f ? -1.0f : 1.0f;
        mesh.Tangents[v] = Vector4{t.x, t.y, t.z, w};
    }
}

}  // namespace

std::vector<Vector3> CurveMeshGenerator::OrientedPointCircle(Vector3 position, Vector3 forward, Vector3 upward, float radius,
                                                              int radiusPointCount) {
    // A zero vector gives no rotation to look along; the ring then stays in the XY plane.
    const bool degenerate = forward.SqrMagnitude() == 0.0f || upward.SqrMagnitude() == 0.0f;
    const Quaternion rotation = degenerate ? Quaternion::Identity() : Quaternion::LookRotation(forward, upward);
    std::vector<Vector3> ring;
    if (radiusPointCount < 1) return ring;
    ring.reserve(static_cast<size_t>(radiusPointCount));
    // Five points are 90 degrees apart, at 0, 90, 180, 270 and 360; a single point skips the
    // division by zero.
    const double stepDegrees = radiusPointCount > 1 ? 360.0 / (radiusPointCount - 1) : 0.0;
    for (int i = 0; i < radiusPointCount; ++i) {
        // The last point lands on 360 degrees: the seam is duplicated on purpose.
        const double angle = stepDegrees * i * std::numbers::pi / 180.0;
        const Vector3 local{static_cast<float>(std::cos(angle)) * radius, static_cast<float>(std::sin(angle)) * radius, 0.0f};
        ring.push_back(rotation * local + position);
    }
    return ring;
}

std::shared_ptr<Mesh> CurveMeshGenerator::GenerateMesh(const BezierSpline& spline, float radius, int step, int radiusPointCount,
                                                       Vector2 uvMultiply, const RadiusFunction& radiusFunction) {
    auto mesh = Mesh::Create("CurveMesh");
    // These bounds also protect the divisions by step and R - 1 below.
    if (spline.CurveCount() == 0 || step < 1 || radiusPointCount < 2) return mesh;
    const int R = radiusPointCount;
    const auto vertexCount = static_cast<size_t>(R) * static_cast<size_t>(step + 1);
    std::vector<Vector3> vertices(vertexCount), normals(vertexCount);
    std::vector<Vector2> uv(vertexCount), uv2(vertexCount);
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(step) * static_cast<size_t>(R) * 6);
    float travelled = 0.0f;
    for (int i = 0; i <= step; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(step);
        const Vector3 p = spline.GetPoint(t);
        // Past the last ring the parameter exceeds 1 and evaluates to the spline's end, so q
        // equals p and adds no length.
        const Vector3 q = spline.GetPoint(static_cast<float>(i + 1) / static_cast<float>(step));
        const Vector3 forward = spline.GetDirection(t);
        // At the end the neighbour is taken backwards, since a point further on would be the end
        // point itself.
        const Vector3 neighbour = spline.GetPoint(t >= 1.0f ? t - 0.01f : t + 0.01f);
        // The hint crosses the direction with the neighbour's position vector; it only has to be
        // stable from ring to ring, not geometric.
        const Vector3 upHint = Vector3::Cross(forward, neighbour);
        const float ringRadius = radiusFunction ? radius * radiusFunction(t) : radius;
        const auto ring = OrientedPointCircle(p, forward, upHint, ringRadius, R);
        for (int j = 0; j < R; ++j) {
            const auto v = static_cast<size_t>(i * R + j);
            vertices[v] = ring[static_cast<size_t>(j)];
            const Vector3 out = ring[static_cast<size_t>(j)] - p;
            const float distance = out.Magnitude();
            // A ring of radius zero collapses onto its centre and gets zero normals instead of a
            // division by zero.
            normals[v] = distance > 0.00001f ? out / distance : Vector3::Zero();
            // The first set runs along the tube by distance covered, so the texture keeps its
            // scale where samples lie unevenly; the second runs by the parameter.
            uv[v] = Vector2{travelled * uvMultiply.x, static_cast<float>(j) / static_cast<float>(R - 1) * uvMultiply.y};
            uv2[v] = Vector2{t, static_cast<float>(j) / static_cast<float>(R)};
            if (i < step) {
                const int index = i * R + j;
                // With R = 5, j = 1 on the first ring gives (1, 2, 6) and (1, 6, 5). At j = 0 the
                // second triangle is (0, 5, 4), which has no area because 4 is the seam copy of 0;
                // the first triangle at j = 4 is flat for the same reason. The highest index used
                // is the last vertex.
                triangles.insert(triangles.end(), {index, index + 1, index + R, index, index + R, index + R - 1});
            }
        }
        // Added after the ring is written, so the first ring starts at distance 0.
        travelled += (p - q).Magnitude();
    }
    mesh->Vertices = std::move(vertices);
    mesh->Triangles = std::move(triangles);
    mesh->Normals = std::move(normals);
    mesh->UV = std::move(uv);
    mesh->UV2 = std::move(uv2);
    mesh->RecalculateBounds();
    RecalculateTangents(*mesh);
    return mesh;
}

std::shared_ptr<Mesh> CurveMeshGenerator::GenerateMesh(const std::vector<Vector3>& points, float radius, int step,
                                                       int radiusPointCount, Vector2 uvMultiply,
                                                       const RadiusFunction& radiusFunction) {
    return GenerateMesh(BezierSpline(points), radius, step, radiusPointCount, uvMultiply, radiusFunction);
}

BezierSpline CurveMeshGenerator::GetSubSpline(const BezierSpline& guideSpline, float offset, float lenght, int steps) {
    std::vector<Vector3> samples;
    // No samples means no curve, which GenerateMesh answers with an empty mesh.
    if (steps < 1) return BezierSpline(samples);
    samples.reserve(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // fmod keeps the sign: a negative position clamps to the guide's start.
        const float at = std::fmod(offset + (lenght / static_cast<float>(steps)) * static_cast<float>(i), 1.0f);
        // Offset 0.75, length 0.75 and 3 steps sample at 0.75, 0 and 0.25: the second wraps, and
        // the last stays one share short of the section's end.
        samples.push_back(guideSpline.GetPoint(at));
    }
    // As control points, only every third sample lies on the new curve for certain; those between
    // merely pull it towards them.
    return BezierSpline(std::move(samples));
}

}  // namespace VMR::Core::Utils::Spline
