#include "systems/reachables/logic/download/ReachablesTransfers.h"

namespace VMR::Core::Systems::Reachables::Logic::Download {

std::set<std::string>& ReachablesTransfers::Active() {
    static std::set<std::string> active;
    return active;
}

std::string ReachablesTransfers::TemporaryPathOf(std::string_view destination) {
    return std::string(destination) + ".transfer";
}

bool ReachablesTransfers::IsActive(const std::string& destination) { return Active().contains(destination); }

bool ReachablesTransfers::TryBegin(const std::string& destination) { return Active().insert(destination).second; }

void ReachablesTransfers::End(const std::string& destination) { Active().erase(destination); }

size_t ReachablesTransfers::Count() { return Active().size(); }

bool ReachablesTransfers::IsBusy(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    for (const auto& destination : Active()) {
        const std::string_view active(destination);
        if (!active.starts_with(path)) continue;
        // The destination itself, a file named after it (its temporary files), or something below a folder.
        if (active.size() == path.size()) return true;
        if (active[path.size()] == '/') return true;
    }
    // Temporary files: "<destination>.transfer" and what the HTTP client streams into beside it.
    for (const auto& destination : Active())
        if (path.starts_with(destination) && path.size() > destination.size() && path[destination.size()] == '.') return true;
    return false;
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Download
