#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VMR::Platform {

// A file's size and last write time, the write time counted as std::filesystem::last_write_time counts it
// (records written from either stay comparable).
struct FileStamp {
    int64_t Size = -1;
    int64_t Written = -1;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file (links followed) from one stat; none when there is no such file.
std::optional<FileStamp> RegularFileStamp(const std::filesystem::path& path);

// A regular file's bytes mapped read-only: nothing is copied or zeroed up front, and only the pages read
// are brought in. The client replaces a file by renaming a new one over it and never truncates one in
// place, so a mapping keeps the bytes it was opened on.
class MappedFile {
public:
    // Null with the reason when the file cannot be opened, is no regular file or cannot be mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path, std::string& error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(_data), _size}; }
    // The stamp of the very file mapped, taken when it was opened.
    const FileStamp& Stamp() const { return _stamp; }
    // The pages read so far leave the process's memory; the bytes stay as they are, brought in again
    // from the file when next read. For bytes read once and kept elsewhere (an archive's entries).
    void LetGoOfPages() const noexcept;

private:
    MappedFile() = default;
    const void* _data = nullptr;
    size_t _size = 0;
    FileStamp _stamp;
};

}  // namespace VMR::Platform
