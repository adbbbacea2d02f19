/*
 * Shows the burger menu and turns button clicks into streams that exist independently of the
 * buttons. The panel's parts can be given at once or deferred, in which case only the menu button
 * is followed until the panel is first needed. States set before then are remembered and applied
 * when the parts arrive. Follow, Clicks and the click subjects share one index, the position in
 * Entries.
 */
#include "dashboard/MenuBurgerUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

const std::array<MenuBurgerUIController::Entry, MenuBurgerUIController::ENTRY_COUNT>& MenuBurgerUIController::Entries() {
    // The menu button must stay first, since Follow reaches only index 0 while the panel is
    // deferred. The order of the others is free. A new button needs a row here and a larger
    // ENTRY_COUNT; raising the count alone would leave a null member pointer, which Follow would
    // then use.
    static const std::array<Entry, ENTRY_COUNT> entries = {
        &Parts::MenuBtn,        &Parts::CloseBtn,       &Parts::ProfileButton, &Parts::PerksButton,    &Parts::LeaderboardButton,
        &Parts::MessagesButton, &Parts::NewsButton,     &Parts::PortalButton,  &Parts::SettingsButton, &Parts::ResetButton,
        &Parts::FeedbackButton, &Parts::LogOutBtn,      &Parts::QuitBtn,
    };
    return entries;
}

std::array<std::shared_ptr<Subject<Unit>>, MenuBurgerUIController::ENTRY_COUNT> MenuBurgerUIController::NewEvents() {
    std::array<std::shared_ptr<Subject<Unit>>, ENTRY_COUNT> events;
    // Each entry needs a subject of its own; filling the array with one shared pointer would mix
    // all the clicks.
    for (auto& event : events) event = std::make_shared<Subject<Unit>>();
    return events;
}

Observable<Unit> MenuBurgerUIController::Clicks(Entry entry) const {
    const auto& entries = Entries();
    // Finds the entry's position by comparing member pointers, so a subscriber gets the subject
    // that Follow feeds for the same button. This works before the button itself exists.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == entry) return _clicks[i]->AsObservable();
    return Observable<Unit>();
}

void MenuBurgerUIController::SetParts(Parts parts) {
    _content.Set(std::move(parts));
    Follow(false);
    ApplyStates();
}

void MenuBurgerUIController::DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder) {
    _content.Defer(std::move(rootParts), builder);
    // Only the menu button has to react now, because its click is what leads to the panel being
    // built.
    Follow(true);
}

const MenuBurgerUIController::Parts& MenuBurgerUIController::GetParts() const { return Made(); }

const MenuBurgerUIController::Parts& MenuBurgerUIController::Made() const {
    // Make returning true is taken as the parts having just been built: the remaining buttons are
    // then connected and the remembered states applied. On later calls this is skipped and the
    // current parts are returned.
    if (_content.Make(*this)) {
        // The cast lets const readers such as GetParts trigger the late build, although Follow
        // changes the subscriptions.
        const_cast<MenuBurgerUIController&>(*this).Follow(false);
        ApplyStates();
    }
    return _content.Current();
}

void MenuBurgerUIController::Follow(bool menuButtonOnly) {
    // Parts given again are followed once.
    _buttons.Clear();
    const Parts& parts = _content.Current();
    const auto& entries = Entries();
    for (size_t i = 0; i < (menuButtonOnly ? 1 : entries.size()); ++i) {
        auto* button = (parts.*entries[i]).Get();
        if (!button) continue;
        // Captures the shared subject instead of this, so forwarding a click does not depend on
        // the controller.
        _buttons.Add(button->OnClickAsObservable().Subscribe([event = _clicks[i]](const Unit&) { event->OnNext(Unit{}); }));
    }
}

// A state nobody has set is an empty optional and leaves the button as built. For example,
// EnableResetBtn(false) on a deferred panel stores false, and the button is hidden here once it
// exists.
void MenuBurgerUIController::ApplyStates() const {
    const Parts& parts = _content.Current();
    if (auto* reset = parts.ResetButton.Get(); reset && _resetShown) reset->GetGameObject().SetActive(*_resetShown);
    if (auto* button = parts.LeaderboardButton.Get(); button && _leaderboardAvailable) button->SetInteractable(*_leaderboardAvailable);
    if (auto* button = parts.PerksButton.Get(); button && _perksAvailable) button->SetInteractable(*_perksAvailable);
}

void MenuBurgerUIController::OnDestroy() { _buttons.Dispose(); }

void MenuBurgerUIController::ShowMenuBurger(bool state) {
    _isVisible = state;
    // Built only for showing: hiding a menu that was never opened does not create the panel.
    if (state) Made();
    if (auto* panel = _content.Current().MenuPanel.Get()) panel->SetActive(state);
}

void MenuBurgerUIController::EnableResetBtn(bool state) {
    // Stored even when the button is already there, because parts given again later start from
    // their own state and need it reapplied.
    _resetShown = state;
    if (auto* reset = _content.Current().ResetButton.Get()) reset->GetGameObject().SetActive(state);
}

void MenuBurgerUIController::SetLeaderboardAvailable(bool available) {
    _leaderboardAvailable = available;
    if (auto* button = _content.Current().LeaderboardButton.Get()) button->SetInteractable(available);
}

void MenuBurgerUIController::SetPerksAvailable(bool available) {
    _perksAvailable = available;
    if (auto* button = _content.Current().PerksButton.Get()) button->SetInteractable(available);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
