#pragma once

#include <string>
#include <string_view>

#include "platform/app/Application.h"

namespace VMR::Core::Utils {

// The system copy buffer while a window is open; headless runs keep it in the process.
class ClipboardUtils {
public:
    static std::string Get() { return Platform::Application::Clipboard(); }
    static void Set(std::string_view text) { Platform::Application::SetClipboard(std::string(text)); }
};

}  // namespace VMR::Core::Utils
