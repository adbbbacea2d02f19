#pragma once

#include <array>

#include "account/auth/ui/AuthStepView.h"
#include "contracts/common/CommonEnums.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "ui/PanelContent.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::Scenes::Main::Auth::UI {

class LanguageWidget;

// The language screen: one button per supported language and a confirm button.
class AuthLanguageUIController : public AuthStepView {
public:
    using LanguageCode = DTO::TcgCommon::LanguageCode;
    static constexpr size_t LANGUAGE_COUNT = 9;

    struct Parts {
        Platform::Handle<Platform::Button> Confirm;
        // In the order of the language enumeration, from DE_DE to ZH_CN.
        std::array<Platform::Handle<LanguageWidget>, LANGUAGE_COUNT> Widgets;
    };

    // In the order of the language enumeration, from DE_DE to ZH_CN.
    void SetParts(Platform::Button& confirm, const std::array<LanguageWidget*, LANGUAGE_COUNT>& widgets);
    // The builder makes the buttons under the screen at its first showing; most starts never ask the
    // language.
    void DeferParts(Core::UI::PanelContent<Parts>::Builder builder) { _content.Defer({}, builder); }
    bool IsMade() const { return _content.IsMade(); }
    // Once, when deferred parts are made: what follows the buttons starts then.
    Platform::Observable<Platform::Unit> MadeEvent() const { return _made.AsObservable(); }

    // The parts as they stand: nothing before they are made.
    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    void SetConfirmInteractable(bool state);
    bool IsConfirmInteractable() const;
    // A code outside the nine maps to the English button.
    LanguageWidget* GetWidget(LanguageCode code) const;

protected:
    void MakeParts() override;

private:
    Core::UI::PanelContent<Parts> _content;
    Platform::Subject<Platform::Unit> _made;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
