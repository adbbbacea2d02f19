#pragma once

#include <string>
#include <vector>

#include "account/auth/ui/AuthStepView.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/PanelContent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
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
        // The terms in light markdown.
        std::string Content;
    };
    void SetParts(Parts parts) { _content.Set(std::move(parts)); }
    // The builder makes the page, its buttons and reads the terms at the screen's first showing; a start
    // with the terms accepted never shows them.
    void DeferParts(Core::UI::PanelContent<Parts>::Builder builder) { _content.Defer({}, builder); }
    bool IsMade() const { return _content.IsMade(); }
    // Once, when deferred parts are made: what follows the buttons starts then.
    Platform::Observable<Platform::Unit> MadeEvent() const { return _made.AsObservable(); }

    // The parts as they stand: nothing before they are made.
    const std::string& TosContent() const { return _content.Current().Content; }

    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    Platform::Observable<Platform::Unit> ReturnEvent() const;
    Platform::Observable<bool> ToggleEvent() const;
    Platform::Toggle* Check() const { return _content.Current().Check.Get(); }

    // One copy of the line template per line, in order, under the template's parent; the template hides.
    std::vector<Platform::Text*> SetTos(const std::vector<std::string>& lines);
    void EnableCheck(bool on);
    void SetConfirmInteractable(bool on);
    void EnableReturnBtn(bool on);
    void ResetScrollRect();

    const std::vector<Platform::Handle<Platform::Text>>& Lines() const { return _lines; }

protected:
    void MakeParts() override;

private:
    Core::UI::PanelContent<Parts> _content;
    Platform::Subject<Platform::Unit> _made;
    std::vector<Platform::Handle<Platform::Text>> _lines;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
