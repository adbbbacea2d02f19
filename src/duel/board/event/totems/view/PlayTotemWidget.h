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

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

// One totem on a cell: it appears by undoing its dissolve while its halo grows and it bumps, and
// vanishes the other way. Hidden, it stays in place, inactive, for the next totem of that cell.
class PlayTotemWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view PROPERTY = "_Dissolve";

    PlayTotemWidget() = default;
    // Copies share nothing running: a template's copy starts without a fade.
    PlayTotemWidget(const PlayTotemWidget& other) : Behaviour(other), _pumpkin(other._pumpkin), _halo(other._halo) {}
    ~PlayTotemWidget() override;

    void SetParts(Platform::Renderer& pumpkin, Platform::Renderer& halo) {
        _pumpkin = pumpkin;
        _halo = halo;
    }

    void Init(const Root::Parameters::PlayTotemsParameters& parameters);
    void SetPosition(Platform::Vector3 position);
    void SetVisible(bool isVisible);
    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);

    // 0 absent, 1 fully present.
    float Progress() const { return _progress; }
    float Dissolve();
    Platform::Renderer* Pumpkin() const { return _pumpkin.Get(); }
    Platform::Renderer* Halo() const { return _halo.Get(); }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Apply(float progress, float scale);

    Platform::Handle<Platform::Renderer> _pumpkin;
    Platform::Handle<Platform::Renderer> _halo;
    const Root::Parameters::PlayTotemsParameters* _params = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    float _progress = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
