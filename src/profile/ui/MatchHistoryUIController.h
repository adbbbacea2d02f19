/*
 * Exposes the panel's parts and switches to whoever fills the list; the controller itself loads no
 * matches. Parts are assigned first, then Start connects the open button, and the subscription
 * ends in OnDestroy or the destructor.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
// Declared only, since handles and pointers to these types are all the header needs.
class Button;
class GameObject;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class LobbyDropdown;
}

namespace VMR::Core::Scenes::Transition::Profile::UI {

class MatchPoolContainer;

// The match history panel: the list, its type filter, the loader and the empty-list message.
class MatchHistoryUIController : public Platform::Behaviour {
public:
    // Handles rather than raw pointers, so a part that is unset or already destroyed reads as
    // null. A new field also belongs in RemapReferences, or a clone would keep pointing at the
    // original's part.
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<MatchPoolContainer> Pooler;
        Platform::Handle<Common::UI::LobbyDropdown> Dropdown;
        Platform::Handle<Platform::GameObject> Loader;
        Platform::Handle<Platform::GameObject> NoGame;
        Platform::Handle<Platform::Button> OpenBtn;
        Platform::Handle<Platform::Button> CloseBtn;
    };

    MatchHistoryUIController() = default;
    // The subscription is left out: its callback is bound to the original, and the copy makes its
    // own in Start.
    MatchHistoryUIController(const MatchHistoryUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~MatchHistoryUIController() override { _openSubscription.Dispose(); }

    // Replaces all parts at once and connects nothing, so an open button supplied after Start
    // stays without its handler.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Null when the part is unset or gone; callers test it, as with Dropdown.
    MatchPoolContainer* Pooler() const { return _parts.Pooler.Get(); }
    Common::UI::LobbyDropdown* Dropdown() const { return _parts.Dropdown.Get(); }

    // True on each open click, false on each close click.
    Platform::Observable<bool> MatchHistoryStateChanged() const;
    void EnableMatchHistory(bool enable);
    void EnableLoader(bool enable);
    void EnableNoGame(bool enable);

protected:
    void Start() override;
    void OnDestroy() override { _openSubscription.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Covers the open button only. Subscriptions to MatchHistoryStateChanged belong to their
    // callers.
    Platform::Disposable _openSubscription;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
