/*
 * Takes the positions of the object's children as control points, passes them to the mesh
 * generator and puts the result on the object's mesh filter, which it adds when there is none.
 */
#include "utils/spline/CurveMeshTester.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "utils/spline/CurveMeshGenerator.h"

namespace VMR::Core::Utils::Spline {

void CurveMeshTester::Update() {
    auto& own = GetTransform();
    // Too few children for one curve: the filter is left alone and keeps its last mesh.
    if (own.ChildCount() < 4) return;
    std::vector<Platform::Vector3> points;
    for (int i = 0; i < own.ChildCount(); ++i) points.push_back(own.GetChild(i).Position());
    CurveMeshGenerator::RadiusFunction radius;
    if (_radiusFunction) radius = [curve = *_radiusFunction](float t) { return curve.Evaluate(t); };
    auto* filter = GetGameObject().GetComponent<Platform::MeshFilter>();
    if (!filter) filter = &GetGameObject().AddComponent<Platform::MeshFilter>();
    filter->SharedMesh = CurveMeshGenerator::GenerateMesh(points, _radius, _step, _radiusPointCount, _uvMultiply, radius);
}

}  // namespace VMR::Core::Utils::Spline
