#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Dashboard {

namespace UI {
class ArenaUIController;
class DashboardV2UIController;
class EventPatchNotesNewsController;
class EventPopupController;
class IncubatorUIController;
class MissionEventPopupUIController;
class MenuBurgerUIController;
class PromoPopupUIController;
class WelcomePopupController;
}  // namespace UI

// The scene's event text: no class asks for it.
struct DashboardEventData {
    static constexpr const char* FILE = "DashboardEventData.txt";
    std::string Text;
};

// The home screen's bindings, in the order the container initialises them: the views first, then the
// network and shared-state services, then the managers, so the shared state is ready before any
// manager subscribes to it.
class DashboardV2Installer : public Injection::BaseLocalInstaller {
public:
    // The views placed in the scene.
    struct Views {
        Platform::Handle<UI::DashboardV2UIController> Ui;
        Platform::Handle<UI::ArenaUIController> Arena;
        Platform::Handle<UI::MenuBurgerUIController> MenuBurger;
        Platform::Handle<UI::IncubatorUIController> Incubator;
        Platform::Handle<UI::EventPatchNotesNewsController> PatchNotes;
        Platform::Handle<UI::EventPopupController> Event;
        Platform::Handle<UI::WelcomePopupController> Welcome;
        Platform::Handle<UI::PromoPopupUIController> Promo;
        Platform::Handle<UI::MissionEventPopupUIController> MissionEvent;
    };
    explicit DashboardV2Installer(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    // The event's mission row wears the mission screen's backgrounds.
    void FillMissionBackgrounds(Platform::DiContainer& container);

    Views _views;
    DashboardEventData _eventData;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
