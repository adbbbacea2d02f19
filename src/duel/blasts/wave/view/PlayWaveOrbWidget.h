#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Platform {
class Renderer;
class SphereCollider;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Hoverable;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastWaveParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

// One of the sixteen level-1 targets beside the board. Hovered, it shows its own distortion and lights
// itself and the orb at the other end of its row or column.
class PlayWaveOrbWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view IS_VERTICAL = "_IsVertical";
    static constexpr std::string_view SPEED = "_Speed";

    PlayWaveOrbWidget() = default;
    // A copy (from the template) follows its own hover; subscriptions are never copied.
    PlayWaveOrbWidget(const PlayWaveOrbWidget& other)
        : Platform::Behaviour(other), _distortion(other._distortion), _collider(other._collider), _hover(other._hover), _glow(other._glow) {}
    ~PlayWaveOrbWidget() override;

    void SetParts(Platform::Renderer& distortion, Platform::SphereCollider& collider, Core::UI::Hoverable& hover, Platform::Renderer& glow);

    Platform::ReadOnlyReactiveProperty<bool> IsHovered() const;
    void SetDistortion(Platform::Vector3 position, bool isVertical, float speed, Platform::Transform& parent);
    void SetFacing(PlayWaveOrbWidget& facing, const Root::Parameters::Blasts::BlastWaveParameters& parameters);
    void ShowDistortion(bool isVisible);
    void SetGlowing(bool isGlowing);

    Platform::Renderer* GetDistortion() const { return _distortion.Get(); }
    Platform::Renderer* GetGlow() const { return _glow.Get(); }
    Core::UI::Hoverable* GetHover() const { return _hover.Get(); }
    PlayWaveOrbWidget* GetFacing() const { return _facing.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Renderer> _distortion;
    Platform::Handle<Platform::SphereCollider> _collider;
    Platform::Handle<Core::UI::Hoverable> _hover;
    Platform::Handle<Platform::Renderer> _glow;
    const Root::Parameters::Blasts::BlastWaveParameters* _params = nullptr;
    Platform::Handle<PlayWaveOrbWidget> _facing;
    Platform::CompositeDisposable _disposables;
    // Answered by an orb built without its hover part.
    Platform::ReactiveProperty<bool> _unhovered{false};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
