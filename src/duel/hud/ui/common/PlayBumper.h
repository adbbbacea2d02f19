#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class CancellationTokenSource;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

// A short scale pulse of its object, on demand or on the clicks of its optional button or clickable.
// The first bump fixes the rest scale, so repeated taps never let the element grow.
class PlayBumper : public Platform::Behaviour {
public:
    static constexpr float BUMP_STEP_SECONDS = 0.1f;

    PlayBumper() = default;
    ~PlayBumper() override;

    Platform::Handle<Platform::Button> ButtonOptional;
    Platform::Handle<Core::UI::Clickable> ClickableOptional;

    void Bump();
    std::optional<float> InitialScale() const { return _initialScale; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<float> _initialScale;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::Disposable _sub;
    Platform::Disposable _buttonListener;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
