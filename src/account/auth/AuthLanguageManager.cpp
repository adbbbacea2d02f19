/*
 * Connects the language screen to the sign-in service. A click stores a code in a reactive
 * property, whose subscriber redraws the buttons, and the choice reaches the service only on
 * confirmation. Subscriptions to the buttons wait until the screen has made them, while the
 * request to show the screen is followed from the start.
 */
#include "account/auth/AuthLanguageManager.h"

#include "account/auth/ui/AuthLanguageUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "account/auth/ui/LanguageWidget.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

namespace {

constexpr int32_t LANGUAGE_COUNT = static_cast<int32_t>(UI::AuthLanguageUIController::LANGUAGE_COUNT);

// Casts the index directly, so the loops here rely on the language codes being numbered from 0
// without gaps. A code with no widget is skipped by the null checks.
DTO::TcgCommon::LanguageCode CodeAt(int32_t index) { return static_cast<DTO::TcgCommon::LanguageCode>(index); }

}  // namespace

void AuthLanguageManager::Initialize() {
    // Comes before the screen checks, because this event is what leads to the language step while
    // the buttons may not exist yet.
    _lifeDisposables.Add(_auth.SelectLanguageEvent().Subscribe([this](const Platform::Unit&) { OnSelectLanguage(); }));
    auto* screen = _ui.Language.Get();
    if (!screen) return;
    // The buttons are made at the screen's first showing, which most starts never reach.
    if (screen->IsMade()) {
        FollowScreen(*screen);
        return;
    }
    _lifeDisposables.Add(screen->MadeEvent().Subscribe([this](const Platform::Unit&) {
        // The screen is looked up again when the event arrives rather than captured as a pointer
        // that may have expired.
        if (auto* made = _ui.Language.Get()) FollowScreen(*made);
    }));
}

// Needs the buttons to exist already. Each call adds a full set of subscriptions, so it should run
// once per screen.
void AuthLanguageManager::FollowScreen(UI::AuthLanguageUIController& screen) {
    _lifeDisposables.Add(screen.ConfirmEvent().Subscribe([this](const Platform::Unit&) { OnConfirm(); }));
    _lifeDisposables.Add(_selectedLanguageRx.AsReadOnly().Subscribe(
        [this](const std::optional<LanguageCode>& code) { OnSelectedLanguageUpdate(code); }));
    for (int32_t index = 0; index < LANGUAGE_COUNT; ++index) {
        const LanguageCode code = CodeAt(index);
        auto* widget = screen.GetWidget(code);
        if (!widget) continue;
        // The code is captured by value, since the local variable ends with each turn of the loop.
        _lifeDisposables.Add(widget->ClickEvent().Subscribe([this, code](const Platform::Unit&) { OnSelectLanguage(code); }));
        if (auto* hover = widget->Hoverable()) {
            _lifeDisposables.Add(hover->IsHovered().Subscribe([this, code](const bool& state) { OnHoverUpdate(state, code); }));
        }
    }
}

void AuthLanguageManager::OnSelectLanguage() { _auth.NavToStep(AuthStep::Language); }

// Only records the clicked language; the overload without a parameter is the one that navigates to
// the screen.
void AuthLanguageManager::OnSelectLanguage(LanguageCode code) { _selectedLanguageRx.SetValue(code); }

void AuthLanguageManager::OnConfirm() {
    // Confirming with nothing selected does nothing.
    if (const auto& code = _selectedLanguageRx.Value()) _auth.SetCurrentLanguage(*code);
}

void AuthLanguageManager::OnSelectedLanguageUpdate(const std::optional<LanguageCode>& code) {
    auto* screen = _ui.Language.Get();
    if (!screen) return;
    screen->SetConfirmInteractable(code.has_value());
    // The property passes only the new code, so every button is redrawn to clear the previous
    // highlight. An empty code matches no button and leaves confirmation disabled.
    for (int32_t index = 0; index < LANGUAGE_COUNT; ++index) {
        auto* widget = screen->GetWidget(CodeAt(index));
        if (!widget) continue;
        if (code == CodeAt(index)) {
            widget->SetSelected();
        } else {
            widget->SetEmpty();
        }
    }
}

void AuthLanguageManager::OnHoverUpdate(bool state, LanguageCode code) {
    auto* screen = _ui.Language.Get();
    auto* widget = screen ? screen->GetWidget(code) : nullptr;
    if (!widget) return;
    // Hovering and choosing share one look, so the chosen button must keep it when the pointer
    // leaves. With code 2 chosen, leaving button 3 clears it, while leaving button 2 does not.
    if (state || _selectedLanguageRx.Value() == code) {
        widget->SetSelected();
    } else {
        widget->SetEmpty();
    }
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
