#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

// A selectable that raises its click event on a left click or a submit while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    UiEvent<>& OnClick() { return _onClick; }
    Observable<Unit> OnClickAsObservable() { return _onClick.AsObservable(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();

    UiEvent<> _onClick;
};

}  // namespace VMR::Platform
