#pragma once

#include <set>
#include <string>
#include <string_view>

namespace VMR::Core::Systems::Reachables::Logic::Download {

// The destinations being written right now, shared by every downloader of the run: a destination is
// written by one transfer at a time, and the cleaner leaves alone what a running transfer writes.
class ReachablesTransfers {
public:
    // The name a transfer streams into before the file is checked and renamed into place.
    static std::string TemporaryPathOf(std::string_view destination);

    static bool IsActive(const std::string& destination);
    // False when the destination is already being written.
    static bool TryBegin(const std::string& destination);
    static void End(const std::string& destination);
    // Whether a running transfer writes at `path` or below it (its destination or temporary files).
    static bool IsBusy(std::string_view path);
    static size_t Count();

private:
    static std::set<std::string>& Active();
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Download
