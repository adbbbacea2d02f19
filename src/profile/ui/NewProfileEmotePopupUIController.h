/*
 * Declares the emote page as a passive view: callers hand it handles through SetParts, show or
 * hide it, and react to its two streams, while the page itself changes no emote. The subjects stay
 * private and listeners get observables only.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Profile::UI {

class CosmeticPoolContainer;
class EmoteSlotWidget;

// The editor's emote page: the slots in duel order, whose taps empty them, and the grid of owned emotes.
class NewProfileEmotePopupUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Button> QuitBtn;
        // The position in this vector, counted from 0, is the number ClickOnSlotEvent publishes,
        // so reordering the handles changes which slot a listener acts on.
        std::vector<Platform::Handle<EmoteSlotWidget>> Slots;
        Platform::Handle<CosmeticPoolContainer> EmotePooler;
        Platform::Handle<Platform::GameObject> EmoteLoader;
    };

    NewProfileEmotePopupUIController() = default;
    // Copies the base and the handles alone. The subjects are unique_ptrs and can't be copied, so
    // the copy builds new ones and has no subscriptions until its own Start.
    NewProfileEmotePopupUIController(const NewProfileEmotePopupUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~NewProfileEmotePopupUIController() override { _lifeDisposables.Dispose(); }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<int> ClickOnSlotEvent() const { return _clickOnSlotEvent->AsObservable(); }
    Platform::Observable<Platform::Unit> QuitEvent() const { return _quitEvent->AsObservable(); }
    void Show(bool show);
    void EnableEmoteLoader(bool enable);

protected:
    void Start() override;
    void OnDestroy() override { _lifeDisposables.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::unique_ptr<Platform::Subject<int>> _clickOnSlotEvent = std::make_unique<Platform::Subject<int>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _quitEvent = std::make_unique<Platform::Subject<Platform::Unit>>();
    // The handlers subscribed in Start capture this, so they must be disposed before the object
    // goes.
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
