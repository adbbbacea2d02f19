/*
 * Samples a section of the guide path, generates a tube around it and hands the mesh to this
 * object's mesh filter. The children are read anew on each call, so a moved path shows only after
 * the next update.
 */
#include "utils/spline/CurveMeshFollower.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "utils/spline/CurveMeshGenerator.h"

namespace VMR::Core::Utils::Spline {

void CurveMeshFollower::UpdateMesh() {
    auto* root = _pathRoot.Get();
    if (!root || root->ChildCount() < 4) return;
    std::vector<Platform::Vector3> guide;
    guide.reserve(static_cast<size_t>(root->ChildCount()));
    auto& own = GetTransform();
    // Guide points are taken into this object's local space, because the mesh is drawn relative to
    // its transform.
    for (int i = 0; i < root->ChildCount(); ++i) guide.push_back(own.InverseTransformPoint(root->GetChild(i).Position()));
    // The samples serve as control points: the default 7 give two curves, fewer than 4 give an
    // empty mesh.
    const auto section = CurveMeshGenerator::GetSubSpline(BezierSpline(std::move(guide)), _subSplineOffset, _subSplineLenght,
                                                          _subSplineSteps);
    CurveMeshGenerator::RadiusFunction radius;
    if (_radiusFunction) radius = [curve = *_radiusFunction](float t) { return curve.Evaluate(t); };
    auto mesh = CurveMeshGenerator::GenerateMesh(section, _radius, _step, _radiusPointCount, _uvMultiply, radius);
    auto* filter = GetGameObject().GetComponent<Platform::MeshFilter>();
    if (!filter) filter = &GetGameObject().AddComponent<Platform::MeshFilter>();
    filter->SharedMesh = std::move(mesh);
}

}  // namespace VMR::Core::Utils::Spline
