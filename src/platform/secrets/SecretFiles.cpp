/*
 * Replaces a file in one step and narrows the mode of existing files. A write goes to a temporary
 * file in the target's own folder, is flushed, and is then renamed over the target, so a reader
 * finds either the old text or the new.
 */
#include "platform/secrets/SecretFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

namespace {

// The error number is a parameter because callers must save errno before cleanup calls can change
// it.
void LogFailure(std::string_view step, const std::filesystem::path& file, int error) {
    PlatformLog::Error(std::string("Secrets | Failed to ") + std::string(step) + " " + file.string() + ": " +
                       std::strerror(error));
}

// A write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at offset 4
// with 6 left. An interrupted call is repeated, and empty text succeeds without a call.
bool WriteAll(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace

bool SecretFiles::WritePrivate(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    const auto folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            LogFailure("create the folder of", file, error.value());
            return false;
        }
    }
    // A leading dot and a ".partial" end keep folder scans away from the half-written file.
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX.partial")).string();
    // mkstemps fills in the six X characters in place, so it needs a writable, terminated buffer.
    // The 8 passed to it is the length of ".partial".
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemps creates the file with mode 0600 and refuses to reuse an existing name.
    const int fd = ::mkstemps(name.data(), 8);
    if (fd < 0) {
        LogFailure("create a temporary file for", file, errno);
        return false;
    }
    const std::string temporary(name.data());
    // The chain stops at the first failing step. The flush comes before the rename so that the new
    // name cannot point at unwritten data after a crash.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 && ok) ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        LogFailure("write", file, writeError);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        LogFailure("replace", file, renameError);
        return false;
    }
    // The rename itself must survive a crash too.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the target already holds the new text, so a failure here does not change the
    // result.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void SecretFiles::RestrictToOwner(const std::filesystem::path& file) {
    struct stat info{};
    // lstat does not follow a symbolic link, so links, folders and missing files are left alone
    // without a log line.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    // Mode 0644 leaves 0044 under this mask and is narrowed; 0600 leaves 0 and is kept.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    if (::chmod(file.c_str(), S_IRUSR | S_IWUSR) == 0) {
        PlatformLog::Warning("Secrets | " + file.string() + " was readable by others; narrowed to the owner");
    } else {
        LogFailure("narrow the mode of", file, errno);
    }
}

}  // namespace VMR::Platform
