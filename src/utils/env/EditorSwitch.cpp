/*
 * Turns on the application's editor mark unless the caller says the build is live, in which case
 * the mark is left untouched.
 */
#include "utils/env/EditorSwitch.h"

#include <string>

#include "platform/app/Application.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils::Env {

bool EditorSwitch::Apply(bool isLive) {
    if (isLive) {
        Logging::Log::Error(std::string(SWITCH) + " is refused by a live build", LOG);
        return false;
    }
    Platform::Application::SetEditor(true);
    return true;
}

}  // namespace VMR::Core::Utils::Env
