/*
 * Reads a folder into a list of entries, taking each kind from the listing where the system gives
 * it. Only links and untyped entries cost a further look, made relative to the open folder's
 * descriptor. Joining a folder and a name into a path is a separate step.
 */
#include "platform/io/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace VMR::Platform {

namespace {

// Closes the stream on every way out of ListFolder. The descriptor from dirfd belongs to the
// stream, so it is not closed on its own.
struct FolderHandle {
    DIR* Dir;
    ~FolderHandle() {
        if (Dir) ::closedir(Dir);
    }
};

// The kinds a link's target, or an entry the listing did not type, has; false when it cannot be looked at.
bool Describe(int folderFd, const char* name, unsigned char type, FolderEntry& entry, std::error_code& error) {
    struct stat status {};
    if (type == DT_UNKNOWN) {
        if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            error.assign(errno, std::generic_category());
            return false;
        }
        if (!S_ISLNK(status.st_mode)) {
            entry.Directory = S_ISDIR(status.st_mode);
            entry.Regular = S_ISREG(status.st_mode);
            return true;
        }
    }
    // Reached at once by an entry listed as a link, or by an untyped one that the first look
    // showed to be a link.
    entry.Link = true;
    // A dangling link is neither.
    if (::fstatat(folderFd, name, &status, 0) == 0) {
        entry.Directory = S_ISDIR(status.st_mode);
        entry.Regular = S_ISREG(status.st_mode);
    }
    return true;
}

}  // namespace

// New entries are appended; what `entries` held before stays.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries, std::error_code& error) {
    error.clear();
    FolderHandle handle{::opendir(folder.c_str())};
    if (!handle.Dir) {
        error.assign(errno, std::generic_category());
        return false;
    }
    const int fd = ::dirfd(handle.Dir);
    while (true) {
        // readdir returns null both at the end and on failure; only errno, cleared before each
        // call, tells them apart.
        errno = 0;
        const dirent* found = ::readdir(handle.Dir);
        if (!found) {
            if (errno != 0) error.assign(errno, std::generic_category());
            return true;
        }
        const char* name = found->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        FolderEntry entry;
        entry.Name = name;
        switch (found->d_type) {
            case DT_REG: entry.Regular = true; break;
            case DT_DIR: entry.Directory = true; break;
            case DT_LNK:
            case DT_UNKNOWN:
                if (!Describe(fd, name, found->d_type, entry, error)) return true;
                break;
            default: break;
        }
        entries.push_back(std::move(entry));
    }
}

// "a" and "b" give "a/b", as do "a/" and "b"; an empty folder gives the bare name.
std::string EntryPath(const std::string& folder, const std::string& name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

}  // namespace VMR::Platform
