#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Utils {

// The system copy buffer. Headless runs keep it in the process.
class ClipboardUtils {
public:
    static std::string Get() { return Buffer(); }
    static void Set(std::string_view text) { Buffer() = std::string(text); }

private:
    static std::string& Buffer() {
        static std::string buffer;
        return buffer;
    }
};

}  // namespace VMR::Core::Utils
