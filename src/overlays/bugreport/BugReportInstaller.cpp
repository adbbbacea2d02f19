/*
 * Binds the placed form and its manager in the container.
 */
#include "overlays/bugreport/BugReportInstaller.h"

#include "overlays/bugreport/BugReportController.h"
#include "overlays/bugreport/BugReportManager.h"
#include "overlays/bugreport/BugReportService.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Transition::BugReport {

BugReportInstaller::BugReportInstaller(BugReportController& view) : _view(&view) {}

void BugReportInstaller::InstallBindings(Platform::DiContainer& container) {
    // The existing component is bound, not a new one, so the view must still exist when the
    // bindings are installed.
    container.Bind<BugReportController>().FromInstance(*_view);
    // Binding the interfaces too exposes the manager as IInitializable and IDisposable, besides
    // its own type.
    container.BindInterfacesAndSelfTo<BugReportManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
