#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Transition::BugReport {

class BugReportController;

// The form as placed, and its logic by its roles.
class BugReportInstaller {
public:
    explicit BugReportInstaller(BugReportController& view);
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<BugReportController> _view;
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
