#include "duel/blasts/PlayBlastBall.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

namespace {
constexpr float BALL_SCALE_DURATION = 0.25f;
}  // namespace

std::shared_ptr<Platform::Mesh> BlastSphereMesh(float radius, int rows, int columns, std::string name) {
    rows = std::max(rows, 2);
    columns = std::max(columns, 3);
    constexpr float PI = 3.14159265f;
    auto mesh = Platform::Mesh::Create(std::move(name));
    for (int row = 0; row <= rows; ++row) {
        const float theta = PI * static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            const float phi = 2.0f * PI * static_cast<float>(column) / static_cast<float>(columns);
            const Platform::Vector3 normal{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh->Vertices.push_back(normal * radius);
            mesh->Normals.push_back(normal);
            mesh->UV.push_back({static_cast<float>(column) / static_cast<float>(columns), static_cast<float>(row) / static_cast<float>(rows)});
        }
    }
    // The seam's column is doubled so the texture wraps once.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = row * (columns + 1) + column;
            const int b = a + columns + 1;
            mesh->Triangles.insert(mesh->Triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

Platform::Task<> ScaleBallAsync(Platform::Handle<Platform::Transform> ball, bool isVisible, Platform::CancellationToken token) {
    if (!ball) co_return;
    const float start = ball->LocalScale().x;
    const float end = isVisible ? 1.0f : 0.0f;
    if (isVisible) ball->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress step = [ball, start, end](float p) {
        const float scale = start + std::clamp(p, 0.0f, 1.0f) * (end - start);
        if (ball) ball->SetLocalScale({scale, scale, scale});
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, BALL_SCALE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    if (token.IsCancellationRequested() || !ball) co_return;
    if (!isVisible) ball->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
