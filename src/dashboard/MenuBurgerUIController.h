#pragma once

#include <array>
#include <memory>
#include <optional>

#include "ui/PanelContent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// The burger menu's panel of account and application entries, opened by the home screen's menu button.
class MenuBurgerUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> MenuBtn;
        Platform::Handle<Platform::Button> CloseBtn;
        Platform::Handle<Platform::Button> ProfileButton;
        Platform::Handle<Platform::Button> PerksButton;
        Platform::Handle<Platform::Button> LeaderboardButton;
        Platform::Handle<Platform::Button> MessagesButton;
        Platform::Handle<Platform::Button> NewsButton;
        Platform::Handle<Platform::Button> PortalButton;
        Platform::Handle<Platform::Button> SettingsButton;
        Platform::Handle<Platform::Button> ResetButton;
        Platform::Handle<Platform::Button> FeedbackButton;
        Platform::Handle<Platform::Button> LogOutBtn;
        Platform::Handle<Platform::Button> QuitBtn;
        Platform::Handle<Platform::GameObject> MenuPanel;
    };
    void SetParts(Parts parts);
    // The menu button is the home screen's; the builder makes the panel under the root when the menu is first
    // opened or its entries are first looked at.
    void DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder);
    // Makes the parts when they are still to be made.
    const Parts& GetParts() const;
    bool IsMade() const { return _content.IsMade(); }

    // Followed from the start, before the panel is made: each entry's clicks reach its event once it is.
    Platform::Observable<Platform::Unit> OnMenuClickEvent() const { return Clicks(&Parts::MenuBtn); }
    Platform::Observable<Platform::Unit> OnHideMenuClickEvent() const { return Clicks(&Parts::CloseBtn); }
    Platform::Observable<Platform::Unit> OnProfileClickEvent() const { return Clicks(&Parts::ProfileButton); }
    Platform::Observable<Platform::Unit> OnPerksClickEvent() const { return Clicks(&Parts::PerksButton); }
    Platform::Observable<Platform::Unit> OnLeaderboardClickEvent() const { return Clicks(&Parts::LeaderboardButton); }
    Platform::Observable<Platform::Unit> OnMessagesClickEvent() const { return Clicks(&Parts::MessagesButton); }
    Platform::Observable<Platform::Unit> OnPortalClickEvent() const { return Clicks(&Parts::PortalButton); }
    Platform::Observable<Platform::Unit> OnNewsClickEvent() const { return Clicks(&Parts::NewsButton); }
    Platform::Observable<Platform::Unit> OnSettingsClickEvent() const { return Clicks(&Parts::SettingsButton); }
    Platform::Observable<Platform::Unit> OnResetClickEvent() const { return Clicks(&Parts::ResetButton); }
    Platform::Observable<Platform::Unit> OnFeedbackClickEvent() const { return Clicks(&Parts::FeedbackButton); }
    Platform::Observable<Platform::Unit> OnLogOutClickEvent() const { return Clicks(&Parts::LogOutBtn); }
    Platform::Observable<Platform::Unit> OnQuitClickEvent() const { return Clicks(&Parts::QuitBtn); }

    void ShowMenuBurger(bool state);
    void ToggleMenuBurger() { ShowMenuBurger(!_isVisible); }
    bool IsVisible() const { return _isVisible; }
    void EnableResetBtn(bool state);
    void SetLeaderboardAvailable(bool available);
    void SetPerksAvailable(bool available);

protected:
    void OnDestroy() override;

private:
    using Entry = Platform::Handle<Platform::Button> Parts::*;
    static constexpr size_t ENTRY_COUNT = 13;
    static const std::array<Entry, ENTRY_COUNT>& Entries();
    Platform::Observable<Platform::Unit> Clicks(Entry entry) const;
    const Parts& Made() const;
    // The entries' clicks to their events; the menu button's alone while the panel is still to be made.
    void Follow(bool menuButtonOnly);
    void ApplyStates() const;

    mutable Core::UI::PanelContent<Parts> _content;
    static std::array<std::shared_ptr<Platform::Subject<Platform::Unit>>, ENTRY_COUNT> NewEvents();
    std::array<std::shared_ptr<Platform::Subject<Platform::Unit>>, ENTRY_COUNT> _clicks = NewEvents();
    Platform::CompositeDisposable _buttons;
    bool _isVisible = false;
    // The last states asked for: a panel still to be made has no entries to take them, and gets them when
    // it is made.
    std::optional<bool> _resetShown;
    std::optional<bool> _leaderboardAvailable;
    std::optional<bool> _perksAvailable;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
