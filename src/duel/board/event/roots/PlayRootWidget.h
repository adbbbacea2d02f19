/*
 * Carries one set of roots from template to reusable copy: the copy takes the renderer handle,
 * Init adds the parameters, and SetVisible can then be called again and again as roots come and
 * go.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Renderer;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayTotemsParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {

// Roots on one cell, fading through their material's "_Alpha"; hidden, they stay for the cell's next roots.
class PlayRootWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view PROPERTY = "_Alpha";

    PlayRootWidget() = default;
    // Parameters and token are left out, so a copy cannot fade until its own Init.
    PlayRootWidget(const PlayRootWidget& other) : Behaviour(other), _renderer(other._renderer) {}
    ~PlayRootWidget() override;

    void SetRenderer(Platform::Renderer& renderer) { _renderer = renderer; }
    void Init(const Root::Parameters::PlayTotemsParameters& parameters);
    void SetPosition(Platform::Vector3 position);
    void SetVisible(bool isVisible);
    // Awaited directly, it runs on the caller's token and does not cancel a fade begun by
    // SetVisible.
    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);

    // The material's, or 0 without one.
    float Alpha();
    Platform::Renderer* Renderer() const { return _renderer.Get(); }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Renderer> _renderer;
    // Not owned; null until Init.
    const Root::Parameters::PlayTotemsParameters* _params = nullptr;
    // Belongs to the latest SetVisible fade and is replaced by the next call.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots
