#include "systems/reachables/utils/ReachablesExtensions.h"

#include <filesystem>

#include "utils/StringUtils.h"

namespace VMR::Core::Systems::Reachables::Utils {

bool ReachablesExtensions::IsValidFile(std::string_view path) {
    if (Core::Utils::StringUtils::IsBlank(path)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

bool ReachablesExtensions::IsValidDirectory(std::string_view path) {
    if (Core::Utils::StringUtils::IsBlank(path)) return false;
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path), error);
}

}  // namespace VMR::Core::Systems::Reachables::Utils
