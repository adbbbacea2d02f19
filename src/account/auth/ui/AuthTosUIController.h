#pragma once

#include <string>
#include <vector>

#include "account/auth/ui/AuthStepView.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class ScrollRect;
class Text;
class Toggle;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Auth::UI {

// The terms screen: the terms page (one text element per line, copied from a template), a tick box,
// a confirm button and an optional return button.
class AuthTosUIController : public AuthStepView {
public:
    struct Parts {
        Platform::Handle<Platform::Text> LineTemplate;
        Platform::Handle<Platform::ScrollRect> Scroll;
        Platform::Handle<Platform::Toggle> Check;
        Platform::Handle<Platform::GameObject> CheckMark;
        Platform::Handle<Platform::Button> ConfirmBtn;
        Platform::Handle<Platform::Button> ReturnBtn;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // The terms in light markdown, set with the scene.
    std::string TosContent;

    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    Platform::Observable<Platform::Unit> ReturnEvent() const;
    Platform::Observable<bool> ToggleEvent() const;
    Platform::Toggle* Check() const { return _parts.Check.Get(); }

    // One copy of the line template per line, in order, under the template's parent; the template hides.
    std::vector<Platform::Text*> SetTos(const std::vector<std::string>& lines);
    void EnableCheck(bool on);
    void SetConfirmInteractable(bool on);
    void EnableReturnBtn(bool on);
    void ResetScrollRect();

    const std::vector<Platform::Handle<Platform::Text>>& Lines() const { return _lines; }

private:
    Parts _parts;
    std::vector<Platform::Handle<Platform::Text>> _lines;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
