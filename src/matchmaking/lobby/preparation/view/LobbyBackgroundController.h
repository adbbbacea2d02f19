#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Image;
}

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View {

// The lobby's backdrop: an underlay switched at once, and a top and a bottom band that slide over it.
class LobbyBackgroundController : public Platform::Behaviour {
public:
    static constexpr float SLIDE_DURATION = 0.25f;

    struct Parts {
        Platform::Handle<Platform::Image> Underlay;
        Platform::Handle<Platform::Image> Top;
        Platform::Handle<Platform::Image> Bottom;
    };

    LobbyBackgroundController() = default;
    LobbyBackgroundController(const LobbyBackgroundController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~LobbyBackgroundController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // The G and H keys show and hide it; only editor runs of non-live builds turn them on.
    void SetShortcutsEnabled(bool isEnabled) { _shortcuts = isEnabled; }

    bool IsVisible() const { return _isVisible; }
    // Asking for the visibility already asked for does nothing, also while that slide runs.
    Platform::Task<> SetVisibleAwaitable(bool isVisible);
    void SetVisible(bool isVisible) { SetVisibleAwaitable(isVisible).Forget(); }

protected:
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);

    Parts _parts;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isVisible = false;
    bool _shortcuts = false;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View
