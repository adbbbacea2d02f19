#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

// On a full-screen click catcher shown while a context menu is open: a click outside the menu closes it
// and still reaches what lies under the catcher.
class OutsideClickDetectionWithEvent : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    OutsideClickDetectionWithEvent() = default;
    OutsideClickDetectionWithEvent(const OutsideClickDetectionWithEvent& other)
        : Platform::Behaviour(other),
          Platform::IPointerClickHandler(other),
          CanClickOnSelfToClose(other.CanClickOnSelfToClose),
          _contextMenu(other._contextMenu),
          _canvas(other._canvas) {}

    void SetParts(Platform::RectTransform* contextMenu, Platform::Canvas* canvas) {
        _contextMenu = contextMenu;
        _canvas = canvas;
    }
    bool CanClickOnSelfToClose = false;

    Platform::Observable<Platform::Unit> CloseTargetEvent() const { return _closeTarget.AsObservable(); }
    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override { _closeTarget.OnCompleted(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_contextMenu, _canvas); }

private:
    Platform::Handle<Platform::RectTransform> _contextMenu;
    Platform::Handle<Platform::Canvas> _canvas;
    Platform::Subject<Platform::Unit> _closeTarget;
};

}  // namespace VMR::Core::Scenes::Common::UI
