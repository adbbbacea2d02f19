/*
 * A cloneable slot whose click stream exists from construction, while the button is connected to
 * it only in Start. Callers can therefore subscribe before the slot has started.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

// One of the eight emote slots of a duel: the art of the emote in that place, or nothing.
class EmoteSlotWidget : public Platform::Behaviour {
public:
    EmoteSlotWidget() = default;
    // Only the part handles are copied. The copy gets its own click subject and no subscription,
    // and connects its own button when it starts.
    EmoteSlotWidget(const EmoteSlotWidget& other) : Platform::Behaviour(other), _slotBtn(other._slotBtn), _art(other._art) {}
    // Disposed here as well as in OnDestroy, since the callback captures this and must not outlive
    // the widget.
    ~EmoteSlotWidget() override { _clickSubscription.Dispose(); }

    // Call before Start: a button set later is not connected.
    void SetParts(Platform::Button* slotBtn, Platform::Image* art) {
        _slotBtn = slotBtn;
        _art = art;
    }
    void EnableArt(bool enable);
    void SetArt(std::shared_ptr<Platform::Sprite> sprite);
    Platform::Observable<Platform::Unit> ClickEvent() const { return _clickEvent->AsObservable(); }

protected:
    void Start() override;
    void OnDestroy() override { _clickSubscription.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Button> _slotBtn;
    Platform::Handle<Platform::Image> _art;
    // Held through a pointer made with the object, so it is never null in ClickEvent or in the
    // button's callback.
    std::unique_ptr<Platform::Subject<Platform::Unit>> _clickEvent = std::make_unique<Platform::Subject<Platform::Unit>>();
    Platform::Disposable _clickSubscription;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
