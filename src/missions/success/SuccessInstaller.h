#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Platform {
class Image;
}

namespace VMR::Core::Scenes::Transition::Success {

namespace UI {
class SuccessMissionUIController;
class SuccessSubMissionsUIController;
}  // namespace UI

// The achievements scene: its two views as placed, with the editor values of its record, its manager,
// and a gateway of its own that nothing in the scene calls (the scene works through the global service).
class SuccessInstaller : public Injection::BaseLocalInstaller {
public:
    // The checkmark is the list template's: its rows are copies, so painting it paints them all.
    SuccessInstaller(Platform::Handle<UI::SuccessMissionUIController> ui, Platform::Handle<UI::SuccessSubMissionsUIController> sub,
                     Platform::Handle<Platform::Image> checkmark)
        : _ui(std::move(ui)), _sub(std::move(sub)), _checkmark(std::move(checkmark)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    void ApplyRecord(Platform::DiContainer& container);

    Platform::Handle<UI::SuccessMissionUIController> _ui;
    Platform::Handle<UI::SuccessSubMissionsUIController> _sub;
    Platform::Handle<Platform::Image> _checkmark;
};

}  // namespace VMR::Core::Scenes::Transition::Success
