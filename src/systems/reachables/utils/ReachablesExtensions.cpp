#include "systems/reachables/utils/ReachablesExtensions.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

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

namespace {

// What Join makes of safe names: no empty, "." or ".." segment and no trailing separator, so the text is
// its own normal form and its segments can be cut at each separator.
bool IsPlain(std::string_view path) {
    if (path.empty() || path.back() == '/') return false;
    size_t start = path.front() == '/' ? 1 : 0;
    while (true) {
        const size_t end = path.find('/', start);
        const auto segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Any form of path and root, through the normal forms of both.
bool GoesThroughLinkNormalised(std::string_view path, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path full = fs::path(path).lexically_normal();
    if (fs::is_symlink(fs::symlink_status(full, error))) return true;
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

}  // namespace

bool ReachablesExtensions::GoesThroughLink(std::string_view path) {
    if (Core::Utils::StringUtils::IsBlank(path)) return false;
    const auto root = ReachablesConsts::ROOT_DIRECTORY();
    // The cache's own paths are plain: one lstat a segment below the root, no path object built.
    if (!IsPlain(path) || !IsPlain(root)) return GoesThroughLinkNormalised(path, root);
    std::string current(path);
    if (IsLink(current)) return true;
    if (path.size() <= root.size() || !path.starts_with(root) || path[root.size()] != '/') return false;
    // The path itself was just looked at: only the folders between the root and it are left.
    for (size_t end = path.find('/', root.size() + 1); end != std::string_view::npos; end = path.find('/', end + 1)) {
        current.assign(path.substr(0, end));
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) return false;
        if (S_ISLNK(status.st_mode)) return true;
    }
    return false;
}

}  // namespace VMR::Core::Systems::Reachables::Utils
