#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Platform {

// Zip archives through libzip. Failures are returned with their message; nothing throws.
class ZipArchive {
public:
    struct Result {
        bool Ok = false;
        std::string Error;
        // Stopped on request; nothing was written at the archive's path.
        bool Canceled = false;
        explicit operator bool() const { return Ok; }
    };

    // Writes every file and folder under sourceFolder into a new archive at zipPath (replacing it), with
    // paths relative to the folder. Links are not followed and not stored. `stopRequested`, asked between
    // files and while the archive is written, ends the work early with zipPath left as it was.
    static Result CreateFromFolder(const std::string& sourceFolder, const std::string& zipPath,
                                   const std::function<bool()>& stopRequested = {});

    // Extracts every entry into destinationFolder (created when missing). The whole archive is refused,
    // before anything is written, when an entry's path is absolute, has a ".." part, or is a link, or would
    // land outside the folder through a link already there. Without overwrite an existing file fails the
    // extraction; files extracted before a failure stay.
    static Result ExtractToFolder(const std::string& zipPath, const std::string& destinationFolder, bool overwrite);

    // Every file entry of an archive held in memory, by entry name, read in memory and never written
    // anywhere. Folder entries are skipped. The whole archive is refused when the entries would expand
    // past maxTotalBytes (a forged archive must not exhaust memory).
    struct Entries {
        bool Ok = false;
        std::string Error;
        std::map<std::string, std::string> Files;
        explicit operator bool() const { return Ok; }
    };
    static Entries ReadEntries(std::string_view archiveBytes, uint64_t maxTotalBytes);

    // An archive held in memory whose file entries are read one at a time, when asked, and never written
    // anywhere. It keeps its bytes; folder entries are skipped. Opening refuses the whole archive when
    // its entries would expand past maxTotalBytes (a forged archive must not exhaust memory).
    class Reader {
    public:
        static std::unique_ptr<Reader> Open(std::shared_ptr<const std::string> archiveBytes, uint64_t maxTotalBytes,
                                            std::string& error);
        // The same over bytes that `owner` keeps valid (a mapped file, say) for as long as it is held.
        // `afterRead`, when given, runs as each read of an entry ends, before another read starts.
        static std::unique_ptr<Reader> Open(std::shared_ptr<const void> owner, std::string_view archiveBytes,
                                            uint64_t maxTotalBytes, std::string& error,
                                            std::function<void()> afterRead = {});
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        bool Contains(std::string_view name) const;
        // Every file entry's name, in the archive's order.
        std::vector<std::string> Names() const;
        // The entry's bytes; empty with the reason when it is missing, cannot be read whole or fails its
        // checksum.
        std::optional<std::string> Read(std::string_view name, std::string& error) const;
        // The entry's first bytes, at most `count` (all of a shorter entry), unzipped only that far: its
        // checksum is not checked, as it covers the whole entry.
        std::optional<std::string> ReadStart(std::string_view name, size_t count, std::string& error) const;

    private:
        struct State;
        explicit Reader(std::unique_ptr<State> state);
        // Up to `count` bytes of the entry at that index; `toTheEnd` reads on to the entry's end, where its
        // checksum is checked.
        std::optional<std::string> ReadFirst(uint64_t index, uint64_t count, std::string& error, bool toTheEnd = false) const;
        std::unique_ptr<State> _state;
    };

    // A new archive at zipPath (replacing it) holding these files by entry name.
    static Result CreateFromEntries(const std::map<std::string, std::string>& files, const std::string& zipPath);
};

}  // namespace VMR::Platform
