#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Transition::Profile {

namespace UI {
class NewProfileUIController;
class NewProfileEditionUIController;
class NewProfileCosmeticPopupUIController;
class NewProfileEmotePopupUIController;
class NewProfileInGameCosmeticPopupUIController;
class MatchHistoryUIController;
class NewProfileSetStatsUIController;
class NewProfileSetSelectionUIController;
}  // namespace UI

// The profile overlay: its own gateway and data services, its views as placed, and the managers of the
// profile page, of the cosmetic editor and of the match history.
class NewProfileInstaller : public Injection::BaseLocalInstaller {
public:
    struct Views {
        Platform::Handle<UI::NewProfileUIController> Header;
        Platform::Handle<UI::NewProfileEditionUIController> OptionsUI;
        Platform::Handle<UI::NewProfileCosmeticPopupUIController> ProfilePopup;
        Platform::Handle<UI::NewProfileEmotePopupUIController> EmotePopup;
        Platform::Handle<UI::NewProfileInGameCosmeticPopupUIController> BoardPopup;
        Platform::Handle<UI::MatchHistoryUIController> MatchHistory;
        Platform::Handle<UI::NewProfileSetStatsUIController> StatsUI;
        Platform::Handle<UI::NewProfileSetSelectionUIController> Sets;
    };
    explicit NewProfileInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Transition::Profile
