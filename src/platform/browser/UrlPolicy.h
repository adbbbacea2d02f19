#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform {

// Which addresses may leave the client for the system browser: absolute http or https URLs with a host.
// Anything else (file:, javascript:, intent:, a bare path, a string with spaces or control characters)
// is refused, since the opener would otherwise act on local files or run code.
class UrlPolicy {
public:
    static bool IsOpenable(std::string_view url, std::string* reason = nullptr);
};

}  // namespace VMR::Platform
