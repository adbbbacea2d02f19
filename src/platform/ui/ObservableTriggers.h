/*
 * Turns the callbacks a game object's components receive into streams that other code can
 * subscribe to. ObservableTriggers::For finds or adds the component for one kind of event and
 * hands out its stream. When the callback arrives the component pushes the event into its own
 * Subject, and when it is destroyed the Subject completes. The event triggers share this path
 * through the ObservableTrigger template and differ in the handler interface and data type they
 * name, while the enable trigger keeps a Subject of Unit of its own.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Platform {

// A component that republishes one kind of notification of its object as a stream. Each kind is its
// own component, so adding a click stream does not make the object a drag target. The stream
// completes when the object is destroyed.
template <class Handler, class Data>
class ObservableTrigger : public Behaviour, public Handler {
public:
    using Ref = std::shared_ptr<Data>;

    Observable<Ref> AsObservable() const { return _subject->AsObservable(); }

protected:
    ObservableTrigger() = default;
    // The Subject sits in a unique_ptr and cannot be copied, so the member falls back to its
    // initializer: a copied trigger starts with a Subject of its own and none of the original's
    // subscribers.
    ObservableTrigger(const ObservableTrigger& other) : Behaviour(other), Handler(other) {}

    // Hands the event on as a shared pointer, so a subscriber may keep it after the callback has
    // returned.
    void Publish(Data& data) {
        std::shared_ptr<Data> shared;
        // The lock succeeds only when a shared pointer already owns the event. Subscribers then
        // get that same object, and what they change on it is seen by whoever sent it.
        if (auto self = data.weak_from_this().lock()) {
            shared = std::static_pointer_cast<Data>(self);
        } else {
            // An event without a shared owner, such as one on the stack, cannot be kept alive from
            // here. A copy is published instead, and changes made to the copy do not reach the
            // sender's event.
            shared = std::make_shared<Data>(data);
        }
        _subject->OnNext(shared);
    }
    void OnDestroy() override { _subject->OnCompleted(); }

private:
    // Made with the component and never replaced, so publishing, completing and subscribing need
    // no null check.
    std::unique_ptr<Subject<Ref>> _subject = std::make_unique<Subject<Ref>>();
};

class ObservablePointerDownTrigger : public ObservableTrigger<IPointerDownHandler, PointerEventData> {
public:
    void OnPointerDown(PointerEventData& data) override { Publish(data); }
};
class ObservablePointerUpTrigger : public ObservableTrigger<IPointerUpHandler, PointerEventData> {
public:
    void OnPointerUp(PointerEventData& data) override { Publish(data); }
};
class ObservablePointerClickTrigger : public ObservableTrigger<IPointerClickHandler, PointerEventData> {
public:
    void OnPointerClick(PointerEventData& data) override { Publish(data); }
};
class ObservablePointerEnterTrigger : public ObservableTrigger<IPointerEnterHandler, PointerEventData> {
public:
    void OnPointerEnter(PointerEventData& data) override { Publish(data); }
};
class ObservablePointerExitTrigger : public ObservableTrigger<IPointerExitHandler, PointerEventData> {
public:
    void OnPointerExit(PointerEventData& data) override { Publish(data); }
};
class ObservableInitializePotentialDragTrigger
    : public ObservableTrigger<IInitializePotentialDragHandler, PointerEventData> {
public:
    void OnInitializePotentialDrag(PointerEventData& data) override { Publish(data); }
};
// Implements the begin notification alone. A caller that follows a whole gesture also asks for the
// drag and end streams, which adds two more components.
class ObservableBeginDragTrigger : public ObservableTrigger<IBeginDragHandler, PointerEventData> {
public:
    void OnBeginDrag(PointerEventData& data) override { Publish(data); }
};
class ObservableDragTrigger : public ObservableTrigger<IDragHandler, PointerEventData> {
public:
    void OnDrag(PointerEventData& data) override { Publish(data); }
};
class ObservableEndDragTrigger : public ObservableTrigger<IEndDragHandler, PointerEventData> {
public:
    void OnEndDrag(PointerEventData& data) override { Publish(data); }
};
class ObservableScrollTrigger : public ObservableTrigger<IScrollHandler, PointerEventData> {
public:
    void OnScroll(PointerEventData& data) override { Publish(data); }
};
// Selection events carry BaseEventData, so subscribers to this stream and the deselect stream are
// not handed a PointerEventData as the others are.
class ObservableSelectTrigger : public ObservableTrigger<ISelectHandler, BaseEventData> {
public:
    void OnSelect(BaseEventData& data) override { Publish(data); }
};
class ObservableDeselectTrigger : public ObservableTrigger<IDeselectHandler, BaseEventData> {
public:
    void OnDeselect(BaseEventData& data) override { Publish(data); }
};

// Each time the object becomes active in the hierarchy (or the trigger is enabled). Added to an active
// object, it publishes nothing for that first enable: nobody can have subscribed yet.
class ObservableEnableTrigger : public Behaviour {
public:
    ObservableEnableTrigger() = default;
    // Leaves the Subject to its initializer, so a copy does not publish to the original's
    // subscribers.
    ObservableEnableTrigger(const ObservableEnableTrigger& other) : Behaviour(other) {}
    Observable<Unit> AsObservable() const { return _subject->AsObservable(); }

protected:
    // The Subject exists from construction on, so this holds even for an enable that runs while
    // the component is still being added.
    void OnEnable() override { _subject->OnNext(Unit{}); }
    void OnDestroy() override { _subject->OnCompleted(); }

private:
    std::unique_ptr<Subject<Unit>> _subject = std::make_unique<Subject<Unit>>();
};

// The stream of one notification of an object, adding its trigger on first use.
class ObservableTriggers {
public:
    // Trigger must be a component with an AsObservable method; the return type follows from it, a
    // stream of shared event data or of Unit.
    template <class Trigger>
    static auto For(GameObject& object) {
        // An existing trigger is reused: asking twice for the clicks of one object leaves one
        // ObservablePointerClickTrigger, and both callers listen to its Subject.
        Trigger* trigger = object.GetComponent<Trigger>();
        if (!trigger) trigger = &object.AddComponent<Trigger>();
        return trigger->AsObservable();
    }
    static auto OnPointerDownAsObservable(GameObject& o) { return For<ObservablePointerDownTrigger>(o); }
    static auto OnPointerUpAsObservable(GameObject& o) { return For<ObservablePointerUpTrigger>(o); }
    static auto OnPointerClickAsObservable(GameObject& o) { return For<ObservablePointerClickTrigger>(o); }
    static auto OnPointerEnterAsObservable(GameObject& o) { return For<ObservablePointerEnterTrigger>(o); }
    static auto OnPointerExitAsObservable(GameObject& o) { return For<ObservablePointerExitTrigger>(o); }
    static auto OnInitializePotentialDragAsObservable(GameObject& o) {
        return For<ObservableInitializePotentialDragTrigger>(o);
    }
    static auto OnBeginDragAsObservable(GameObject& o) { return For<ObservableBeginDragTrigger>(o); }
    static auto OnDragAsObservable(GameObject& o) { return For<ObservableDragTrigger>(o); }
    static auto OnEndDragAsObservable(GameObject& o) { return For<ObservableEndDragTrigger>(o); }
    static auto OnScrollAsObservable(GameObject& o) { return For<ObservableScrollTrigger>(o); }
    static auto OnSelectAsObservable(GameObject& o) { return For<ObservableSelectTrigger>(o); }
    static auto OnDeselectAsObservable(GameObject& o) { return For<ObservableDeselectTrigger>(o); }
    static auto OnEnableAsObservable(GameObject& o) { return For<ObservableEnableTrigger>(o); }
};

}  // namespace VMR::Platform
