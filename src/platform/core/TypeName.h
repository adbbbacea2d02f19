#pragma once

#include <string_view>

namespace VMR::Platform {

// The unqualified name of a type, read from the compiler's function signature at compile time; used in
// diagnostics only (the container's cycle report), never as an identifier that travels.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    auto end = signature.find_first_of(";]", start);
    std::string_view full = signature.substr(start, end - start);
    // Drop namespaces but keep template arguments readable.
    const auto angle = full.find('<');
    const auto head = full.substr(0, angle);
    const auto colon = head.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace VMR::Platform
