/*
 * Writes, extracts and reads zip archives, with libzip handles held in owning pointers so that an
 * early return frees them. Writing only registers sources at first; zip_close then reads,
 * compresses and puts the result in place, after which the handle must be released rather than
 * discarded. Extraction checks each entry into a plan before it writes the first one. Reader
 * indexes an archive in memory once, then serves reads under a mutex, and ReadEntries is a loop
 * over it.
 */
#include "platform/zip/ZipArchive.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace VMR::Platform {

namespace fs = std::filesystem;

namespace {

// Discarding drops pending changes without writing, which is why a failed creation leaves the file
// at the target path as it was. zip_close frees the handle itself when it succeeds, so the success
// paths call release() first; when it fails the handle is still ours and is discarded here.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

ZipArchive::Result Fail(std::string message) { return {false, std::move(message)}; }

// A failed zip_open leaves no archive to ask, only a code. The text is copied before
// zip_error_fini, which may free it.
std::string OpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Why an entry name may not be extracted, or empty when it may.
std::string RefusalOf(const std::string& name) {
    if (name.empty()) return "an entry has an empty name";
    // Both slashes count on every platform, and a colon in second place is taken as a drive
    // letter, so "C:x" is refused as well as "/x".
    if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':'))
        return "entry '" + name + "' has an absolute path";
    size_t start = 0;
    // Compares whole parts: "a/../b" is refused at its second part, while "a..b" passes. The bound
    // is inclusive because a name ending in a slash has an empty last part starting at size();
    // after the last part start is size() + 1 and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return "entry '" + name + "' leaves the folder";
        start = end + 1;
    }
    return {};
}

// For entries made on Unix the upper 16 bits of the attributes hold the file mode: 0xA1FF0000
// shifts to 0xA1FF, whose type bits 0xA000 mean a symbolic link. Other systems use those bits
// differently, so they are not read as a mode.
bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Works on the text of the paths alone, so both must be normalized and resolved beforehand.
// Comparing by parts matters: for root /out, /out/a gives "a" and is inside, while /outside gives
// "../outside" and is not, though it begins with the same letters.
bool IsInside(const fs::path& root, const fs::path& path) {
    const auto relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

ZipArchive::Result ZipArchive::CreateFromFolder(const std::string& sourceFolder, const std::string& zipPath,
                                                const std::function<bool()>& stopRequested) {
    auto stopped = [&] { return stopRequested && stopRequested(); };
    const Result canceled{false, "the archive was cancelled", true};
    if (stopped()) return canceled;
    std::error_code error;
    if (!fs::is_directory(sourceFolder, error)) return Fail("'" + sourceFolder + "' is not a folder");
    int code = 0;
    // Truncating makes libzip start from an empty archive; an existing file is replaced only when
    // zip_close succeeds.
    Archive archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return Fail(OpenError(code));
    if (stopRequested) {
        // Asked as the data is written: libzip then drops its temporary file and leaves zipPath alone.
        zip_register_cancel_callback_with_state(
            archive.get(), [](zip_t*, void* state) { return (*static_cast<const std::function<bool()>*>(state))() ? 1 : 0; },
            nullptr, const_cast<std::function<bool()>*>(&stopRequested));
    }
    const fs::path root(sourceFolder);
    // Resolved so that it can be compared with the files found below, however either path was
    // spelled.
    const auto target = fs::weakly_canonical(zipPath, error);
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (stopped()) return canceled;
        const auto& entry = *it;
        // Must come before the type tests, which follow links and would report a link as the file
        // or folder it points to.
        if (entry.is_symlink()) continue;
        // Entry names use forward slashes and leave the root out: /data/in/a/b.txt under /data/in
        // becomes "a/b.txt".
        const std::string name = entry.path().lexically_relative(root).generic_string();
        if (entry.is_directory()) {
            // Folders get entries of their own, so empty ones are kept.
            if (zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0) return Fail(zip_strerror(archive.get()));
        } else if (entry.is_regular_file()) {
            if (fs::weakly_canonical(entry.path()) == target) continue;  // the archive itself, written inside the folder
            // Only names the file, from offset 0 to its end; the contents are read in zip_close,
            // so the file has to stay in place until then.
            zip_source_t* source = zip_source_file(archive.get(), entry.path().c_str(), 0, -1);
            if (!source) return Fail(zip_strerror(archive.get()));
            const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) {
                // A successful zip_file_add hands the source to the archive; after a failure it is
                // still ours to free.
                zip_source_free(source);
                return Fail(zip_strerror(archive.get()));
            }
            // Deflate at its best ratio: archives made here are uploaded.
            if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) < 0)
                return Fail(zip_strerror(archive.get()));
        }
    }
    // An iteration error also ends the loop, so it is told apart from a normal end here, before a
    // partial archive could be written.
    if (error) return Fail(error.message());
    // The long part of the work happens here, and the cancel callback is asked during it. A
    // failure while a stop is requested is reported as a cancellation, not as an error.
    if (zip_close(archive.get()) != 0) {
        if (zip_error_code_zip(zip_get_error(archive.get())) == ZIP_ER_CANCELLED || stopped()) return canceled;
        return Fail(zip_strerror(archive.get()));
    }
    (void)archive.release();
    return {true, {}};
}

ZipArchive::Result ZipArchive::ExtractToFolder(const std::string& zipPath, const std::string& destinationFolder, bool overwrite) {
    int code = 0;
    Archive archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!archive) return Fail(OpenError(code));
    std::error_code error;
    fs::create_directories(destinationFolder, error);
    if (error) return Fail(error.message());
    // Free of links and ".." parts, as the comparisons in IsInside need.
    const fs::path root = fs::canonical(destinationFolder, error);
    if (error) return Fail(error.message());

    const auto count = zip_get_num_entries(archive.get(), 0);
    struct Planned {
        zip_uint64_t Index;
        fs::path Target;
        bool Folder;
    };
    // Filled completely before the first entry is written, so one refused entry stops the
    // extraction with no entry written.
    std::vector<Planned> plan;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!rawName) return Fail(zip_strerror(archive.get()));
        const std::string name = rawName;
        if (auto refusal = RefusalOf(name); !refusal.empty()) return Fail(refusal);
        if (IsLink(archive.get(), index)) return Fail("entry '" + name + "' is a link");
        fs::path relative(name);
        const bool folder = name.back() == '/' || name.back() == '\\';
        const fs::path target = (root / relative).lexically_normal();
        // A link already inside the folder must not carry an entry elsewhere.
        const fs::path resolvedParent = fs::weakly_canonical(target.parent_path(), error);
        // Two checks are needed. The target's text must lie inside the root, and so must its
        // parent with links on disk resolved: if /out/link points to /etc, the entry "link/x"
        // looks like /out/link/x but its parent resolves to /etc and is refused.
        if (error || !(resolvedParent == root || IsInside(root, resolvedParent)) || !IsInside(root, target))
            return Fail("entry '" + name + "' leaves the folder");
        plan.push_back({index, target, folder});
    }

    for (const auto& entry : plan) {
        if (entry.Folder) {
            fs::create_directories(entry.Target, error);
            if (error) return Fail(error.message());
            continue;
        }
        // An archive may hold "a/b.txt" without an entry for "a/", so the parents are made here
        // too.
        fs::create_directories(entry.Target.parent_path(), error);
        if (error) return Fail(error.message());
        // Opening the output through a link would write to the link's target, so links are refused
        // even when overwriting.
        if (fs::is_symlink(entry.Target) || fs::is_directory(entry.Target))
            return Fail("'" + entry.Target.string() + "' is in the way");
        // This also catches a name given twice in the archive: the second entry finds the file of
        // the first. With overwrite the later entry wins.
        if (!overwrite && fs::exists(entry.Target)) return Fail("The file '" + entry.Target.string() + "' already exists");
        // Opened by index rather than by name, so each of two entries with the same name yields
        // its own data.
        std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive.get(), entry.Index, 0));
        if (!file) return Fail(zip_strerror(archive.get()));
        std::ofstream out(entry.Target, std::ios::binary | std::ios::trunc);
        if (!out) return Fail("cannot write '" + entry.Target.string() + "'");
        char buffer[65536];
        while (true) {
            // Goes through a fixed buffer, so a large entry is never held in memory whole. Zero is
            // the end of the entry, negative a read or unzip error.
            const auto read = zip_fread(file.get(), buffer, sizeof buffer);
            if (read < 0) return Fail(zip_file_strerror(file.get()));
            if (read == 0) break;
            out.write(buffer, read);
        }
        // Buffered data may fail only now, for instance on a full disk; an earlier failed write
        // shows here too, as the stream keeps its error state.
        if (!out.flush()) return Fail("cannot write '" + entry.Target.string() + "'");
    }
    return {true, {}};
}

struct ZipArchive::Reader::State {
    // File stays false for folders and nameless entries, which keep their slot so that positions
    // match libzip's indices.
    struct Entry {
        zip_uint64_t Size = 0;
        bool File = false;
    };
    // What keeps the archive's bytes; it goes after the handle that reads them.
    std::shared_ptr<const void> Owner;
    Archive Handle;
    // By libzip's index. Names are looked up in libzip's own table, which keeps the first of a name given twice.
    std::vector<Entry> Entries;
    // Runs with Reading held and from a destructor: it must not call back into this reader, which
    // would lock the same mutex twice, and it must not throw.
    std::function<void()> AfterRead;
    // libzip's reads of one archive share its state; a texture may be read while its bundle loads more.
    std::mutex Reading;

    // The index of the file entry of that name, if there is one; with Reading held, as libzip notes a
    // name not found in the archive's shared error.
    std::optional<zip_uint64_t> FindHeld(std::string_view name) const {
        // c_str() would end at an embedded null character, so "a.txt" followed by one and more
        // text would wrongly match "a.txt".
        if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
        const std::string text(name);
        const zip_int64_t found = zip_name_locate(Handle.get(), text.c_str(), 0);
        if (found < 0 || static_cast<zip_uint64_t>(found) >= Entries.size() || !Entries[static_cast<size_t>(found)].File)
            return std::nullopt;
        return static_cast<zip_uint64_t>(found);
    }
    // The lock can be dropped on return because Entries does not change after Open, so the index
    // stays good and its size can be read without the lock.
    std::optional<zip_uint64_t> Find(std::string_view name) {
        std::lock_guard lock(Reading);
        return FindHeld(name);
    }
};

ZipArchive::Reader::Reader(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Defined here because destroying the pointer needs the complete State, which the header only
// declares.
ZipArchive::Reader::~Reader() = default;

std::unique_ptr<ZipArchive::Reader> ZipArchive::Reader::Open(std::shared_ptr<const std::string> archiveBytes,
                                                              uint64_t maxTotalBytes, std::string& error) {
    if (!archiveBytes) archiveBytes = std::make_shared<const std::string>();
    // The view stays valid when the pointer is moved on the next line: the string itself does not
    // move. A null pointer was replaced by an empty string above.
    const std::string_view bytes = *archiveBytes;
    return Open(std::shared_ptr<const void>(std::move(archiveBytes)), bytes, maxTotalBytes, error);
}

std::unique_ptr<ZipArchive::Reader> ZipArchive::Reader::Open(std::shared_ptr<const void> owner, std::string_view archiveBytes,
                                                              uint64_t maxTotalBytes, std::string& error,
                                                              std::function<void()> afterRead) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The zero tells libzip not to free the buffer. It reads the bytes in place, hence the owner
    // kept in the state.
    zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &zipError);
    if (!source) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->Handle.reset(zip_open_from_source(source, ZIP_RDONLY, &zipError));
    if (!state->Handle) {
        // The archive takes over the source only when it opens; otherwise it is freed here.
        zip_source_free(source);
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    state->Owner = std::move(owner);
    state->AfterRead = std::move(afterRead);
    const auto count = zip_get_num_entries(state->Handle.get(), 0);
    state->Entries.resize(static_cast<size_t>(std::max<zip_int64_t>(count, 0)));
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(state->Handle.get(), index, 0, &stat) != 0 || !stat.name) {
            error = zip_strerror(state->Handle.get());
            return nullptr;
        }
        const std::string_view name = stat.name;
        if (name.empty() || name.back() == '/') continue;
        // total never exceeds maxTotalBytes, so the subtraction cannot wrap, while adding a huge
        // size to total could. With a limit of 100 and 70 counted, an entry of 40 is over the
        // remaining 30 and refused. An entry that gives no size is refused as well.
        if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > maxTotalBytes - total) {
            error = "the archive expands past " + std::to_string(maxTotalBytes) + " bytes";
            return nullptr;
        }
        total += stat.size;
        state->Entries[static_cast<size_t>(i)] = State::Entry{stat.size, true};
    }
    return std::unique_ptr<Reader>(new Reader(std::move(state)));
}

bool ZipArchive::Reader::Contains(std::string_view name) const { return _state->Find(name).has_value(); }

std::vector<std::string> ZipArchive::Reader::Names() const {
    std::vector<std::string> names;
    std::lock_guard lock(_state->Reading);
    // Uses FindHeld because the lock is already taken and the mutex is not recursive. For entries
    // "a", "b", "a" the third is located at index 0, not 2, and is skipped.
    for (size_t i = 0; i < _state->Entries.size(); ++i) {
        if (!_state->Entries[i].File) continue;
        const char* name = zip_get_name(_state->Handle.get(), i, 0);
        // A name given twice is the first entry's.
        if (name && _state->FindHeld(name) == i) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> ZipArchive::Reader::Read(std::string_view name, std::string& error) const {
    const auto found = _state->Find(name);
    if (!found) {
        error = "no entry '" + std::string(name) + "'";
        return std::nullopt;
    }
    const zip_uint64_t size = _state->Entries[static_cast<size_t>(*found)].Size;
    auto content = ReadFirst(*found, size, error, true);
    // ReadFirst returns what it got when an entry ends early, so a short entry is caught here.
    if (content && content->size() != size) {
        error = "entry '" + std::string(name) + "' is shorter than its header says";
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> ZipArchive::Reader::ReadStart(std::string_view name, size_t count, std::string& error) const {
    const auto found = _state->Find(name);
    if (!found) {
        error = "no entry '" + std::string(name) + "'";
        return std::nullopt;
    }
    return ReadFirst(*found, std::min<zip_uint64_t>(count, _state->Entries[static_cast<size_t>(*found)].Size), error);
}

// Locals end in reverse order: the entry closes, then Ended runs the callback, then the lock is
// released. Changing the order of the declarations would break that.
std::optional<std::string> ZipArchive::Reader::ReadFirst(uint64_t index, uint64_t count, std::string& error, bool toTheEnd) const {
    std::lock_guard lock(_state->Reading);
    // Run however the read ends, with the entry closed and before the lock lets another read start.
    struct Ended {
        const std::function<void()>& Run;
        ~Ended() {
            if (Run) Run();
        }
    } ended{_state->AfterRead};
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(_state->Handle.get(), index, 0));
    if (!file) {
        error = zip_strerror(_state->Handle.get());
        return std::nullopt;
    }
    // Allocated once at the size asked for, which both callers keep within the entry's recorded
    // size and so within the limit checked by Open.
    std::string content(static_cast<size_t>(count), '\0');
    zip_uint64_t done = 0;
    while (done < count) {
        // One call may return fewer bytes than asked, so it repeats until count is reached or the
        // entry ends.
        const auto read = zip_fread(file.get(), content.data() + done, count - done);
        if (read < 0) {
            error = zip_file_strerror(file.get());
            return std::nullopt;
        }
        if (read == 0) break;
        done += static_cast<zip_uint64_t>(read);
    }
    content.resize(static_cast<size_t>(done));
    if (toTheEnd && done == count) {
        // libzip compares the entry's checksum only once a read reaches its end: damage that still
        // unzips would otherwise pass.
        char past = 0;
        // Zero is the good result. A negative one brings up a checksum mismatch, and a byte means
        // the data goes on past the recorded size. An empty entry skips the loop above but is
        // still checked here.
        const auto read = zip_fread(file.get(), &past, 1);
        if (read < 0) {
            error = zip_file_strerror(file.get());
            return std::nullopt;
        }
        if (read > 0) {
            error = "entry is longer than its header says";
            return std::nullopt;
        }
    }
    return content;
}

ZipArchive::Entries ZipArchive::ReadEntries(std::string_view archiveBytes, uint64_t maxTotalBytes) {
    Entries entries;
    // The view is copied into a string the reader owns.
    auto reader = Reader::Open(std::make_shared<const std::string>(archiveBytes), maxTotalBytes, entries.Error);
    if (!reader) return entries;
    for (const std::string& name : reader->Names()) {
        auto content = reader->Read(name, entries.Error);
        // Files may already hold the entries read before the failure, so callers have to look at
        // Ok first.
        if (!content) return entries;
        entries.Files[name] = std::move(*content);
    }
    entries.Ok = true;
    return entries;
}

ZipArchive::Result ZipArchive::CreateFromEntries(const std::map<std::string, std::string>& files, const std::string& zipPath) {
    int code = 0;
    Archive archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return Fail(OpenError(code));
    for (const auto& [name, content] : files) {
        // Names must pass the same test as on extraction; a refusal discards the archive and
        // leaves zipPath untouched.
        if (auto refusal = RefusalOf(name); !refusal.empty()) return Fail(refusal);
        // libzip reads the buffer at close time: the map outlives the archive here.
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        if (!source) return Fail(zip_strerror(archive.get()));
        if (zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return Fail(zip_strerror(archive.get()));
        }
    }
    // Nothing reaches zipPath before this call. On failure the message is copied into the result
    // before the handle it comes from is discarded.
    if (zip_close(archive.get()) != 0) return Fail(zip_strerror(archive.get()));
    (void)archive.release();
    return {true, {}};
}

}  // namespace VMR::Platform
