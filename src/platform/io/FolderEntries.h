#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace VMR::Platform {

// One entry of a folder, its kind from the listing itself: a link's target is looked at only for a link.
struct FolderEntry {
    std::string Name;
    // The entry itself is a symbolic link.
    bool Link = false;
    // The entry, or a link's target, is a folder / a regular file.
    bool Directory = false;
    bool Regular = false;
};

// The folder's entries but "." and "..", in the system's order, from one listing with no path built per
// entry (a std::filesystem iterator parses every entry's full path). False with the reason when the
// folder cannot be opened. A failure while listing ends it there with its reason in `error`, the entries
// read so far kept.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries, std::error_code& error);

// The entry's path as a std::filesystem iterator gives it: the folder, one separator, the name.
std::string EntryPath(const std::string& folder, const std::string& name);

}  // namespace VMR::Platform
