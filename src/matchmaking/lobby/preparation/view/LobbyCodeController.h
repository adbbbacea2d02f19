#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class InputField;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class AnimatedCanvasGroup;
}

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View {

// The code panel: the code field, shown in groups of three digits, and the join and spectate buttons.
class LobbyCodeController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Common::UI::AnimatedCanvasGroup> Group;
        Platform::Handle<Platform::InputField> CodeField;
        Platform::Handle<Platform::Button> JoinButton;
        Platform::Handle<Platform::Button> SpectateButton;
    };

    LobbyCodeController() = default;
    LobbyCodeController(const LobbyCodeController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~LobbyCodeController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The field's text as shown, separators included.
    std::string Code() const;
    bool IsVisible() const;
    void SetVisible(bool isVisible) { SetVisibleAwaitable(isVisible).Forget(); }
    Platform::Task<> SetVisibleAwaitable(bool isVisible);
    Platform::Observable<Platform::Unit> JoinEvent() const;
    Platform::Observable<Platform::Unit> SpectateButton() const;
    void SetButtonsInteractable(bool isInteractable);
    // Rewrites the field one frame after a change, without raising the change again.
    Platform::Task<> FormatAsync(std::string code);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::Disposable _changes;
    std::unique_ptr<Platform::CancellationTokenSource> _lifetime;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View
