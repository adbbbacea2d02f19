/*
 * Exercises tube meshes swept along a spline, from a single ring of points up to the component
 * that builds a mesh from guide objects. A spline is sampled at evenly spaced parameters, a ring
 * is placed at each sample and neighbouring rings are joined by triangles. The tests fix the
 * vertex layout, ring after ring, because the indices, seams and texture coordinates depend on it.
 * The last test drives the component through the engine loop, where the mesh appears on a
 * MeshFilter of the same object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Renderer.h"
#include "support/VectorExpectations.h"
#include "utils/spline/CurveMeshFollower.h"
#include "utils/spline/CurveMeshGenerator.h"

using namespace VMR::Core::Utils::Spline;
using VMR::Platform::Vector2;
using VMR::Platform::Vector3;

namespace {
// Seven points form two curves that share (4,0,2). The path is open: its two ends are different
// places.
const std::vector<Vector3> ARC = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 2}, {5, -1, 3}, {6, 0, 3}, {7, 1, 2}};

using VMR::Tests::ExpectNear;
}  // namespace

TEST(CurveMeshGeneratorTest, RingsOfDuplicatedSeamPoints) {
    // The last of the 5 points repeats the first to close the ring, so 4 distinct points lie 90
    // degrees apart. With radius 2 around (1,2,3), the first is (3,2,3) and the second is (1,4,3).
    const auto ring = CurveMeshGenerator::OrientedPointCircle({1, 2, 3}, {0, 0, 1}, {0, 1, 0}, 2.0f, 5);
    ASSERT_EQ(ring.size(), 5u);
    ExpectNear(ring[0], {3, 2, 3});
    ExpectNear(ring[1], {1, 4, 3});
    ExpectNear(ring[4], ring[0]);
    for (const auto& point : ring) EXPECT_NEAR((point - Vector3{1, 2, 3}).Magnitude(), 2.0f, 1e-4f);
    // No orientation to follow: the identity rotation.
    ExpectNear(CurveMeshGenerator::OrientedPointCircle({}, {}, {0, 1, 0}, 1.0f, 5)[1], {0, 1, 0});
}

TEST(CurveMeshGeneratorTest, TubeCountsSeamsAndCoordinates) {
    const BezierSpline spline(ARC);
    // 10 segments need 11 rings, and 11 * 5 gives 55 vertices. The index count is 10 segments * 5
    // points * 2 triangles * 3 = 300.
    const auto mesh = CurveMeshGenerator::GenerateMesh(spline, 0.5f, 10, 5, Vector2{2, 3});
    EXPECT_EQ(mesh->Vertices.size(), 55u);
    EXPECT_EQ(mesh->Triangles.size(), 300u);
    EXPECT_EQ(mesh->Normals.size(), 55u);
    EXPECT_EQ(mesh->UV.size(), 55u);
    EXPECT_EQ(mesh->UV2.size(), 55u);
    EXPECT_EQ(mesh->Tangents.size(), 55u);
    EXPECT_TRUE(mesh->TrianglesValid());
    float along = -1.0f;
    for (int i = 0; i <= 10; ++i) {
        const auto first = static_cast<size_t>(i * 5);
        // The first and last points of a ring share a position but stay separate vertices, so they
        // can carry different texture coordinates at the seam.
        ExpectNear(mesh->Vertices[first], mesh->Vertices[first + 4]);
        const Vector3 centre = spline.GetPoint(static_cast<float>(i) / 10.0f);
        for (size_t j = 0; j < 5; ++j) {
            EXPECT_NEAR((mesh->Vertices[first + j] - centre).Magnitude(), 0.5f, 1e-3f);
            EXPECT_NEAR(mesh->Normals[first + j].Magnitude(), 1.0f, 1e-4f);
            // UV.y divides by 4, the gaps in a ring of 5, and so reaches the full tiling of 3 at
            // the seam copy. UV2.y divides by 5 and stops at 0.8.
            EXPECT_NEAR(mesh->UV[first + j].y, static_cast<float>(j) / 4.0f * 3.0f, 1e-5f);
            EXPECT_NEAR(mesh->UV2[first + j].x, static_cast<float>(i) / 10.0f, 1e-5f);
            EXPECT_NEAR(mesh->UV2[first + j].y, static_cast<float>(j) / 5.0f, 1e-5f);
        }
        EXPECT_GT(mesh->UV[first].x, along);  // travelled length grows along the tube
        along = mesh->UV[first].x;
    }
    EXPECT_FLOAT_EQ(mesh->UV[0].x, 0.0f);
    // The first ring's first quad: this ring j, j + 1, next ring j; then j, next j, next j - 1.
    EXPECT_EQ(std::vector<int>(mesh->Triangles.begin(), mesh->Triangles.begin() + 6), (std::vector<int>{0, 1, 5, 0, 5, 4}));
    EXPECT_TRUE(mesh->GetBounds().Contains(spline.GetPoint(0.5f)));
}

TEST(CurveMeshGeneratorTest, RadiusFunctionCanCloseTheEnd) {
    // With 6 points per ring, the ring at t = 0.5 starts at vertex 2 * 6 = 12 and has radius 0.5.
    // The last ring starts at 4 * 6 = 24 and has radius 0.
    const auto mesh = CurveMeshGenerator::GenerateMesh(ARC, 1.0f, 4, 6, Vector2{1, 1}, [](float t) { return 1.0f - t; });
    const BezierSpline spline(ARC);
    for (size_t j = 0; j < 6; ++j) {
        ExpectNear(mesh->Vertices[24 + j], spline.GetPoint(1.0f));
        // At radius 0 the points sit on the centre, so there is no outward direction and the
        // normal is zero.
        EXPECT_EQ(mesh->Normals[24 + j], Vector3::Zero());
    }
    EXPECT_NEAR((mesh->Vertices[12] - spline.GetPoint(0.5f)).Magnitude(), 0.5f, 1e-3f);
}

TEST(CurveMeshGeneratorTest, NothingToBuildGivesAnEmptyMesh) {
    // Three ways to have nothing to build: too few points for a curve, no segments, and a ring of
    // one point. The result is still a mesh object, just without vertices.
    EXPECT_TRUE(CurveMeshGenerator::GenerateMesh(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 10, 5, {1, 1})->Vertices.empty());
    EXPECT_TRUE(CurveMeshGenerator::GenerateMesh(ARC, 1, 0, 5, {1, 1})->Vertices.empty());
    EXPECT_TRUE(CurveMeshGenerator::GenerateMesh(ARC, 1, 10, 1, {1, 1})->Vertices.empty());
}

TEST(CurveMeshGeneratorTest, SubSplineSamplesWrapAroundTheGuide) {
    const BezierSpline guide(ARC);
    // Seven samples over a length of 0.7 are 0.1 apart, so the last one sits at 0.9 + 0.6 = 1.5,
    // which wraps to 0.5. The samples become the control points of the section, hence two curves.
    const auto section = CurveMeshGenerator::GetSubSpline(guide, 0.9f, 0.7f, 7);
    ASSERT_EQ(section.points.size(), 7u);
    EXPECT_EQ(section.CurveCount(), 2);
    for (int i = 0; i < 7; ++i) {
        const float at = std::fmod(0.9f + 0.1f * static_cast<float>(i), 1.0f);
        ExpectNear(section.points[static_cast<size_t>(i)], guide.GetPoint(at));
    }
    // A negative start resolves to the beginning of the guide; wrapping it would have given 0.5.
    ExpectNear(CurveMeshGenerator::GetSubSpline(guide, -0.5f, 0.1f, 7).points[0], guide.GetPoint(0.0f));
}

TEST(CurveMeshFollowerTest, BuildsFromFourGuidesAndNotFromThree) {
    VMR::Platform::TestLoop loop;
    VMR::Platform::Engine engine{loop.Loop()};
    auto& path = VMR::Platform::GameObject::Create("Path");
    for (int i = 0; i < 3; ++i) {
        auto& guide = VMR::Platform::GameObject::Create("Guide", path.GetTransform());
        guide.GetTransform().SetPosition(ARC[static_cast<size_t>(i)]);
    }
    auto& trail = VMR::Platform::GameObject::Create("Trail");
    auto& follower = trail.AddComponent<CurveMeshFollower>();
    // Set before the first frame, so the follower already has its root and the three guides when
    // the loop first reaches it.
    follower._pathRoot = path.GetTransform();
    follower._subSplineLenght = 0.5f;
    loop.StepFrames(1);
    EXPECT_EQ(trail.GetComponent<VMR::Platform::MeshFilter>(), nullptr);

    auto& fourth = VMR::Platform::GameObject::Create("Guide", path.GetTransform());
    fourth.GetTransform().SetPosition(ARC[3]);
    // A guide added later is picked up by an explicit call, since rebuilding on each frame is off
    // at this point.
    follower.UpdateMesh();
    auto* filter = trail.GetComponent<VMR::Platform::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->SharedMesh, nullptr);
    EXPECT_EQ(filter->SharedMesh->Vertices.size(), 55u);
    const auto first = filter->SharedMesh;
    loop.StepFrames(1);
    EXPECT_EQ(filter->SharedMesh, first);  // not rebuilt unless asked every frame
    // With the flag set, one frame is enough to put a different mesh object on the filter.
    follower.UpdateEveryFrame = true;
    loop.StepFrames(1);
    EXPECT_NE(filter->SharedMesh, first);
}
