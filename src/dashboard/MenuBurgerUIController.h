#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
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
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> OnMenuClickEvent() const { return Clicks(_parts.MenuBtn); }
    Platform::Observable<Platform::Unit> OnHideMenuClickEvent() const { return Clicks(_parts.CloseBtn); }
    Platform::Observable<Platform::Unit> OnProfileClickEvent() const { return Clicks(_parts.ProfileButton); }
    Platform::Observable<Platform::Unit> OnPerksClickEvent() const { return Clicks(_parts.PerksButton); }
    Platform::Observable<Platform::Unit> OnLeaderboardClickEvent() const { return Clicks(_parts.LeaderboardButton); }
    Platform::Observable<Platform::Unit> OnMessagesClickEvent() const { return Clicks(_parts.MessagesButton); }
    Platform::Observable<Platform::Unit> OnPortalClickEvent() const { return Clicks(_parts.PortalButton); }
    Platform::Observable<Platform::Unit> OnNewsClickEvent() const { return Clicks(_parts.NewsButton); }
    Platform::Observable<Platform::Unit> OnSettingsClickEvent() const { return Clicks(_parts.SettingsButton); }
    Platform::Observable<Platform::Unit> OnResetClickEvent() const { return Clicks(_parts.ResetButton); }
    Platform::Observable<Platform::Unit> OnFeedbackClickEvent() const { return Clicks(_parts.FeedbackButton); }
    Platform::Observable<Platform::Unit> OnLogOutClickEvent() const { return Clicks(_parts.LogOutBtn); }
    Platform::Observable<Platform::Unit> OnQuitClickEvent() const { return Clicks(_parts.QuitBtn); }

    void ShowMenuBurger(bool state);
    void ToggleMenuBurger() { ShowMenuBurger(!_isVisible); }
    bool IsVisible() const { return _isVisible; }
    void EnableResetBtn(bool state);
    void SetLeaderboardAvailable(bool available);
    void SetPerksAvailable(bool available);

private:
    static Platform::Observable<Platform::Unit> Clicks(const Platform::Handle<Platform::Button>& button);

    Parts _parts;
    bool _isVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
