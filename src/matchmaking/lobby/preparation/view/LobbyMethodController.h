/*
 * Declares the panel where the player picks a way to play, as a thin layer over scene parts held
 * by handles. Its owner sets the parts, subscribes to the click events, and fills the deck tile
 * through SetDeck. Visibility can be awaited or simply started.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
// Forward declarations are enough for the handles and pointers below; the source file includes the
// types whose members it calls.
class Button;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class AnimatedCanvasGroup;
}
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
}

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View {

// The method panel: the chosen deck's tile, and the versus-AI, create and join buttons.
class LobbyMethodController : public Platform::Behaviour {
public:
    // Handles, not owners: the scene keeps the parts alive, and each use has to allow for one that
    // is gone or was never set.
    struct Parts {
        Platform::Handle<Common::UI::AnimatedCanvasGroup> Group;
        Platform::Handle<Services::Matchmaking::DeckSelectionWidget> Deck;
        Platform::Handle<Platform::Button> VersusAiButton;
        Platform::Handle<Platform::Button> CreateButton;
        Platform::Handle<Platform::Button> JoinButton;
    };

    LobbyMethodController() = default;
    // Copies the part handles alone. They still name the source's parts until RemapReferences has
    // run on the copy.
    LobbyMethodController(const LobbyMethodController& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Each event is taken from the part present at the call, so set the parts before subscribing;
    // a later SetParts does not move existing subscriptions.
    Platform::Observable<Platform::Unit> VersusAiEvent() const;
    Platform::Observable<Platform::Unit> CreateEvent() const;
    Platform::Observable<Platform::Unit> JoinEvent() const;
    Platform::Observable<Platform::Unit> DeckEvent() const;

    bool IsVisible() const;
    // Starts the change and drops its task; use the awaitable form when the next step must wait
    // for it.
    void SetVisible(bool isVisible) { SetVisibleAwaitable(isVisible).Forget(); }
    Platform::Task<> SetVisibleAwaitable(bool isVisible);
    // The deck tile stays clickable.
    void SetButtonsInteractables(bool isInteractable);
    // The tile's art surface, for the showcased card.
    Services::Cards::ArtworkDisplayerUI* SetDeck(const std::string& name, int power, std::shared_ptr<Platform::Sprite> blastIcon,
                                                 std::shared_ptr<Platform::Sprite> box,
                                                 std::shared_ptr<Platform::Sprite> boxInfos);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View
