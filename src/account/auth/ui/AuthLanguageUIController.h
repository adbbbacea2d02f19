#pragma once

#include <array>

#include "account/auth/ui/AuthStepView.h"
#include "contracts/common/CommonEnums.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"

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

    // In the order of the language enumeration, from DE_DE to ZH_CN.
    void SetParts(Platform::Button& confirm, const std::array<LanguageWidget*, LANGUAGE_COUNT>& widgets);

    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    void SetConfirmInteractable(bool state);
    bool IsConfirmInteractable() const;
    // A code outside the nine maps to the English button.
    LanguageWidget* GetWidget(LanguageCode code) const;

private:
    Platform::Handle<Platform::Button> _confirmBtn;
    std::array<Platform::Handle<LanguageWidget>, LANGUAGE_COUNT> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
