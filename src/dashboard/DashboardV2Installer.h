#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Dashboard {

namespace UI {
class ArenaUIController;
class DashboardV2UIController;
class EventPopupController;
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
    DashboardV2Installer(Platform::Handle<UI::DashboardV2UIController> ui, Platform::Handle<UI::ArenaUIController> arena,
                         Platform::Handle<UI::EventPopupController> event, Platform::Handle<UI::WelcomePopupController> welcome,
                         Platform::Handle<UI::PromoPopupUIController> promo)
        : _ui(std::move(ui)), _arena(std::move(arena)), _event(std::move(event)), _welcome(std::move(welcome)), _promo(std::move(promo)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::DashboardV2UIController> _ui;
    Platform::Handle<UI::ArenaUIController> _arena;
    Platform::Handle<UI::EventPopupController> _event;
    Platform::Handle<UI::WelcomePopupController> _welcome;
    Platform::Handle<UI::PromoPopupUIController> _promo;
    DashboardEventData _eventData;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
