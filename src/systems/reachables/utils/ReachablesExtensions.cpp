#include "systems/reachables/utils/ReachablesExtensions.h"

#include <filesystem>

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesPaths.h"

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

bool ReachablesExtensions::GoesThroughLink(std::string_view path) {
    namespace fs = std::filesystem;
    if (Core::Utils::StringUtils::IsBlank(path)) return false;
    std::error_code error;
    const fs::path full = fs::path(path).lexically_normal();
    if (fs::is_symlink(fs::symlink_status(full, error))) return true;
    const auto root = ReachablesConsts::ROOT_DIRECTORY();
    if (!ReachablesPaths::IsInside(root, full.generic_string())) return false;
    // The root itself may be a link the user chose; what lies below it may not.
    const fs::path base = fs::path(root).lexically_normal();
    fs::path current = base;
    auto part = full.begin();
    for (auto it = base.begin(); it != base.end() && part != full.end(); ++it) {
        if (!it->empty()) ++part;
    }
    for (; part != full.end(); ++part) {
        if (part->empty()) continue;
        current /= *part;
        const auto status = fs::symlink_status(current, error);
        if (error || !fs::exists(status)) return false;
        if (fs::is_symlink(status)) return true;
    }
    return false;
}

}  // namespace VMR::Core::Systems::Reachables::Utils
