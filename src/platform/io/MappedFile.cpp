/*
 * Opens a regular file, takes its stamp and maps its bytes through one descriptor, so both belong
 * to the same file even if another is renamed over the path meanwhile. The shared object owns the
 * mapping and unmaps it when its last holder lets go. A stamp taken from a path alone goes through
 * the same conversion, so the two can be compared.
 */
#include "platform/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace VMR::Platform {

namespace {

FileStamp StampOf(const struct stat& status) {
    using namespace std::chrono;
    // Seconds and nanoseconds are joined before the change of epoch: 2 s and 5 ns make 2000000005
    // ns.
    const sys_time<nanoseconds> written{seconds(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec)};
    return {static_cast<int64_t>(status.st_size),
            static_cast<int64_t>(file_clock::from_sys(written).time_since_epoch().count())};
}

}  // namespace

std::optional<FileStamp> RegularFileStamp(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return StampOf(status);
}

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? "is a folder" : "is no regular file";
        ::close(fd);
        return nullptr;
    }
    // The constructor is private, out of make_shared's reach.
    std::shared_ptr<MappedFile> mapped(new MappedFile());
    mapped->_stamp = StampOf(status);
    mapped->_size = static_cast<size_t>(status.st_size);
    // An empty file maps nothing: its bytes are simply none.
    if (mapped->_size > 0) {
        void* data = ::mmap(nullptr, mapped->_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            error = std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
        // Set only once the mapping worked, so the destructor does not unmap a failed one.
        mapped->_data = data;
    }
    ::close(fd);
    return mapped;
}

void MappedFile::LetGoOfPages() const noexcept {
    // Read-only and private, so no page was ever copied: dropping them loses nothing.
    if (_data) ::madvise(const_cast<void*>(_data), _size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (_data) ::munmap(const_cast<void*>(_data), _size);
}

}  // namespace VMR::Platform
