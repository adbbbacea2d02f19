/*
 * Drives ZipArchive against real files in a throwaway folder under /tmp: packing a folder or a map
 * of names to contents, unpacking to disk, and reading entries from bytes held in memory. Several
 * tests build their input with libzip directly, because they need names, links or damage chosen by
 * hand. The disk tests check the returned result as well as what is on disk afterwards, since a
 * refused or stopped call must leave nothing behind. The in-memory tests load an archive's bytes
 * and open a Reader on them, passing an error string that explains a failed call.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/zip/ZipArchive.h"

using VMR::Platform::ZipArchive;
namespace fs = std::filesystem;

namespace {

// Gives each test its own root folder, so archives, sources and stray files of one test are not
// seen by another.
class ZipFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen suffix over the six X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/vmr-zip-XXXXXX";
        Root = mkdtemp(pattern);
        // Two levels deep and not created here: extraction has to make the folders itself, and an
        // entry climbing one level, such as "../x", would land in Root/out, where the tests can
        // still see it.
        Destination = Root + "/out/dest";
    }
    void TearDown() override { fs::remove_all(Root); }

    // One entry to be written as given. With Link set, Content is the path that the symbolic link
    // points to.
    struct Entry {
        std::string Name;
        std::string Content;
        bool Link = false;
    };
    // An archive written entry by entry, so that it can hold what no well-behaved tool would write.
    std::string MakeArchive(const std::vector<Entry>& entries) {
        // The name is fixed and ZIP_TRUNCATE drops old contents, so a second call in the same test
        // replaces the first archive.
        const auto path = Root + "/crafted.zip";
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        for (const auto& entry : entries) {
            // libzip reads a source's data in zip_close, not when the entry is added, so the
            // buffer must live until then. The final argument 1 of zip_source_buffer hands it over
            // to be released with free, hence malloc and not new. The extra byte keeps the request
            // above zero for an empty entry, where malloc may return null.
            auto* copy = static_cast<char*>(std::malloc(entry.Content.size() + 1));
            std::copy(entry.Content.begin(), entry.Content.end(), copy);
            zip_source_t* source = zip_source_buffer(archive, copy, entry.Content.size(), 1);
            const auto index = zip_file_add(archive, entry.Name.c_str(), source, ZIP_FL_ENC_UTF_8);
            EXPECT_GE(index, 0) << entry.Name;
            // A Unix file mode sits in the upper 16 bits of the external attributes: S_IFLNK |
            // 0777 is 0xA1FF, stored as 0xA1FF0000. Without it the entry would be a plain file
            // that happens to contain a path.
            if (entry.Link)
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
        // The file reaches the disk here, so the path is of use to a caller only after this
        // succeeds.
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    static std::string Read(const std::string& path) {
        // A file that cannot be opened reads as an empty string, so a missing file shows up as a
        // failed comparison with the expected text.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every path under the test root, so that a stray write anywhere shows.
    std::vector<std::string> Everything() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(Root)) paths.push_back(entry.path().lexically_relative(Root).string());
        // Directory iteration has no defined order. Sorting makes two listings comparable, and
        // lists written by hand must be in sorted order too.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    std::string Root;
    std::string Destination;
};

}  // namespace

TEST_F(ZipFolder, FolderRoundTripsThroughAnArchive) {
    const auto source = Root + "/source";
    // The empty folder has no file to imply it, so it survives only if folders get entries of
    // their own.
    fs::create_directories(source + "/sub/empty");
    std::ofstream(source + "/a.txt") << "alpha";
    // The explicit length 5 keeps the zero byte and what follows; built from the literal alone,
    // the string would end after "b".
    std::ofstream(source + "/sub/b.bin") << std::string("b\0eta", 5);
    ASSERT_TRUE(ZipArchive::CreateFromFolder(source, Root + "/pack.zip"));
    const auto result = ZipArchive::ExtractToFolder(Root + "/pack.zip", Destination, false);
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(Read(Destination + "/a.txt"), "alpha");
    EXPECT_EQ(Read(Destination + "/sub/b.bin"), std::string("b\0eta", 5));
    EXPECT_TRUE(fs::is_directory(Destination + "/sub/empty"));
}

// Asked before anything, between files and while the data is written: each time nothing lands at the
// archive's path, not even libzip's temporary file, and an old archive there stays as it was.
TEST_F(ZipFolder, AStopRequestLeavesNothingAtTheArchivePath) {
    const auto source = Root + "/source";
    fs::create_directories(source);
    // 2u << 20 is 2,097,152 bytes for each of three files. Noise hardly compresses, so there is
    // real work to interrupt while the data is written.
    std::string noise(2u << 20, '\0');
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so each run packs the same bytes. The top
    // 8 of the 32 state bits are taken, as the low bits of such a generator repeat quickly.
    for (char& c : noise) c = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
    for (const char* name : {"a.bin", "b.bin", "c.bin"}) std::ofstream(source + "/" + name, std::ios::binary) << noise;
    // AnswersBeforeStop is how many times the callback says "go on" before it says "stop". The
    // counts are tied to how often CreateFromFolder asks, so a change there can move a case to
    // another phase than its name tells.
    struct Case {
        const char* Name;
        int AnswersBeforeStop;
        bool OldArchive;
    };
    for (const Case& c : {Case{"before the start", 0, false}, Case{"between files", 2, false},
                          Case{"while writing", 6, false}, Case{"while writing over an old archive", 6, true}}) {
        SCOPED_TRACE(c.Name);
        const auto target = Root + "/out.zip";
        // The temporary stream closes at the end of the statement, so the old content is on disk
        // before packing begins.
        if (c.OldArchive) std::ofstream(target) << "old";
        int asked = 0;
        // With AnswersBeforeStop at 2, the calls see 1 > 2 and 2 > 2, both false, and the third, 3
        // > 2, stops the work.
        const auto result = ZipArchive::CreateFromFolder(source, target, [&] { return ++asked > c.AnswersBeforeStop; });
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.Canceled) << result.Error;
        // Proves that the stop answer was really given, so the cancellation does not come from
        // some earlier failure.
        EXPECT_GT(asked, c.AnswersBeforeStop);
        std::vector<std::string> expected = {"source", "source/a.bin", "source/b.bin", "source/c.bin"};
        // "out.zip" sorts before "source", so inserting it at the front keeps the list in the
        // order Everything returns.
        if (c.OldArchive) expected.insert(expected.begin(), "out.zip");
        EXPECT_EQ(Everything(), expected);
        if (c.OldArchive) {
            EXPECT_EQ(Read(target), "old");
        }
        // Clears the target for the next case; where no archive was left, fs::remove simply
        // returns false.
        fs::remove(target);
    }
    // Never asked to stop: the archive is whole.
    ASSERT_TRUE(ZipArchive::CreateFromFolder(source, Root + "/out.zip", [] { return false; }));
    ASSERT_TRUE(ZipArchive::ExtractToFolder(Root + "/out.zip", Destination, false));
    EXPECT_EQ(Read(Destination + "/c.bin"), noise);
}

// The last argument decides: without overwriting, the old file must survive the failed call; with
// it, the same archive replaces the content.
TEST_F(ZipFolder, ExistingFileFailsUnlessOverwriting) {
    const auto archive = MakeArchive({{"a.txt", "new"}});
    fs::create_directories(Destination);
    std::ofstream(Destination + "/a.txt") << "old";
    EXPECT_FALSE(ZipArchive::ExtractToFolder(archive, Destination, false));
    EXPECT_EQ(Read(Destination + "/a.txt"), "old");
    EXPECT_TRUE(ZipArchive::ExtractToFolder(archive, Destination, true));
    EXPECT_EQ(Read(Destination + "/a.txt"), "new");
}

// Each archive starts with a harmless file and ends with the offending entry. An extractor that
// checked names while writing would already have put fine.txt on disk, so the names must be
// checked before the first write.
TEST_F(ZipFolder, EntriesLeavingTheFolderRefuseTheWholeArchive) {
    struct Case {
        std::vector<Entry> Entries;
    };
    // From Root/out/dest, both "../x" and "sub/../../x" resolve to Root/out/x. The backslash form
    // would be an ordinary file name on Linux, yet it is to be refused as well. The last case is a
    // symbolic link whose target lies outside the folder.
    for (const auto& c : std::vector<Case>{{{{"fine.txt", "ok"}, {"../x", "escaped"}}},
                                           {{{"fine.txt", "ok"}, {"sub/../../x", "escaped"}}},
                                           {{{"fine.txt", "ok"}, {"/tmp/vmr-zip-absolute-x", "escaped"}}},
                                           {{{"fine.txt", "ok"}, {"..\\x", "escaped"}}},
                                           {{{"fine.txt", "ok"}, {"link", "/etc/passwd", true}}}}) {
        const auto archive = MakeArchive(c.Entries);
        // Taken after MakeArchive, so the archive itself is in both listings and does not count as
        // a change.
        const auto before = Everything();
        // Overwriting is allowed, so a refusal cannot be put down to a file that already exists.
        const auto result = ZipArchive::ExtractToFolder(archive, Destination, true);
        EXPECT_FALSE(result) << c.Entries.back().Name;
        EXPECT_FALSE(result.Error.empty());
        // Nothing at all was written: not the escaping entry, not the harmless one before it.
        EXPECT_FALSE(fs::exists(Destination + "/fine.txt")) << c.Entries.back().Name;
        EXPECT_FALSE(fs::exists(Root + "/out/x"));
        EXPECT_FALSE(fs::exists("/tmp/vmr-zip-absolute-x"));
        auto after = Everything();
        // rfind with position 0 matches only at the start, so this drops "out" and everything
        // below it. The destination folders may or may not have been made; the files that matter
        // there are checked separately above.
        after.erase(std::remove_if(after.begin(), after.end(), [](const std::string& p) { return p.rfind("out", 0) == 0; }),
                    after.end());
        auto expected = before;
        expected.erase(std::remove_if(expected.begin(), expected.end(), [](const std::string& p) { return p.rfind("out", 0) == 0; }),
                       expected.end());
        EXPECT_EQ(after, expected);
    }
}

// The name "door/x.txt" looks harmless by its text alone. The escape shows only on disk, where
// "door" is a link to a folder outside the destination, so a check of names is not enough.
TEST_F(ZipFolder, LinkAlreadyInTheFolderDoesNotCarryEntriesOut) {
    fs::create_directories(Destination);
    fs::create_directories(Root + "/elsewhere");
    fs::create_directory_symlink(Root + "/elsewhere", Destination + "/door");
    const auto archive = MakeArchive({{"door/x.txt", "escaped"}});
    EXPECT_FALSE(ZipArchive::ExtractToFolder(archive, Destination, true));
    EXPECT_FALSE(fs::exists(Root + "/elsewhere/x.txt"));
}

// Only a whole path component ".." climbs. A check that searched the name for two dots would
// wrongly refuse "a..b" and "c...txt".
TEST_F(ZipFolder, NamesWithDotsInsideAreFine) {
    const auto archive = MakeArchive({{"a..b/c...txt", "dots"}});
    ASSERT_TRUE(ZipArchive::ExtractToFolder(archive, Destination, false));
    EXPECT_EQ(Read(Destination + "/a..b/c...txt"), "dots");
}

TEST_F(ZipFolder, NotAnArchiveFails) {
    std::ofstream(Root + "/fake.zip") << "not a zip";
    const auto result = ZipArchive::ExtractToFolder(Root + "/fake.zip", Destination, false);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Error.empty());
}

TEST_F(ZipFolder, EntriesAreReadInMemoryWithinTheirCap) {
    const std::map<std::string, std::string> files{{"index.json", "{}"}, {"art/a.png", std::string(1000, 'x')}};
    const std::string zipPath = Root + "/memory.zip";
    ASSERT_TRUE(ZipArchive::CreateFromEntries(files, zipPath));
    std::ifstream in(zipPath, std::ios::binary);
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const auto read = ZipArchive::ReadEntries(bytes, 4096);
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Files, files);
    EXPECT_FALSE(fs::exists(Root + "/art")) << "nothing is written while reading";
    // The contents add up to 2 + 1000 = 1002 bytes, one more than this cap. Each file alone would
    // fit, so the cap has to apply to the sum.
    EXPECT_FALSE(ZipArchive::ReadEntries(bytes, 1001)) << "expands past the cap";
    EXPECT_FALSE(ZipArchive::ReadEntries("not a zip", 4096));
    // Packing refuses a climbing name too, not just unpacking.
    EXPECT_FALSE(ZipArchive::CreateFromEntries({{"../out.txt", "x"}}, Root + "/bad.zip"));
}

// The start of an entry: as many bytes as asked, all of a shorter one, none of a missing one.
TEST_F(ZipFolder, AnEntrysStartIsReadWithoutTheRest) {
    std::string varied;
    // The i / 13 term shifts the 26-letter cycle, so the text repeats only after 338 characters
    // and a read from a wrong nearby offset gives different text.
    for (int i = 0; i < 5000; ++i) varied += static_cast<char>('a' + (i * 7 + i / 13) % 26);
    const std::map<std::string, std::string> files{{"long.txt", varied}, {"short.txt", "abc"}};
    const std::string zipPath = Root + "/start.zip";
    ASSERT_TRUE(ZipArchive::CreateFromEntries(files, zipPath));
    std::string error;
    // The bytes are passed in a shared pointer, so the reader can keep them alive after the
    // temporary string is gone.
    auto reader = ZipArchive::Reader::Open(std::make_shared<const std::string>(Read(zipPath)), 1 << 20, error);
    ASSERT_TRUE(reader) << error;
    struct Case {
        std::string Name;
        size_t Count;
        std::string Expected;
    };
    // 4999 stops one byte short of the whole entry. A count of 0 must give a present but empty
    // result, unlike a missing entry, which gives none.
    for (const Case& c : {Case{"long.txt", 16, varied.substr(0, 16)}, Case{"long.txt", 4999, varied.substr(0, 4999)},
                          Case{"long.txt", 0, ""}, Case{"short.txt", 512, "abc"}}) {
        const auto start = reader->ReadStart(c.Name, c.Count, error);
        ASSERT_TRUE(start) << c.Name << ": " << error;
        EXPECT_EQ(*start, c.Expected) << c.Name << " " << c.Count;
    }
    EXPECT_EQ(reader->Read("long.txt", error), varied) << "a read of the start leaves the entry whole";
    EXPECT_FALSE(reader->ReadStart("missing.txt", 16, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

// A stored entry with a byte changed unzips without complaint: only its checksum tells, and a whole read
// checks it. Its start is still readable, as the checksum covers the whole entry.
TEST_F(ZipFolder, AWholeReadChecksTheEntrysChecksum) {
    const std::string content = "stored bytes that no inflate would trip over";
    const std::string zipPath = Root + "/stored.zip";
    int openError = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    ASSERT_NE(archive, nullptr);
    // The final 0 leaves ownership here, which works because content outlives the zip_close that
    // reads it.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const auto index = zip_file_add(archive, "entry.txt", source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    // Storing without compression leaves the text readable in the file, so it can be found and
    // changed below.
    ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    const std::string bytes = Read(zipPath);
    std::string damaged = bytes;
    const auto at = damaged.find("no inflate");
    ASSERT_NE(at, std::string::npos);
    // One byte is replaced by one byte, so the sizes and offsets in the archive still hold and
    // opening it succeeds.
    damaged[at] = 'N';

    std::string error;
    auto sound = ZipArchive::Reader::Open(std::make_shared<const std::string>(bytes), 1 << 20, error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->Read("entry.txt", error), content) << error;

    auto reader = ZipArchive::Reader::Open(std::make_shared<const std::string>(damaged), 1 << 20, error);
    ASSERT_TRUE(reader) << error;
    EXPECT_EQ(reader->Read("entry.txt", error), std::nullopt);
    EXPECT_NE(error.find("CRC"), std::string::npos) << error;
    EXPECT_EQ(reader->ReadStart("entry.txt", 6, error), "stored");
    EXPECT_FALSE(ZipArchive::ReadEntries(damaged, 1 << 20)) << "reading every entry checks each";
}

// Names are found as written, whole: a folder is no file, a name given twice is its first entry's, and a
// name that is only a prefix, differs in case or holds a zero byte finds nothing.
TEST_F(ZipFolder, AReaderFindsEachFileByItsWholeName) {
    const std::string path = MakeArchive({{"art/a.png", "picture"}, {"dupA.txt", "first"}, {"index.json", "{}"}, {"dupB.txt", "second"}});
    {
        // Opened without ZIP_TRUNCATE, so the folder entry is added to the four files that are
        // already there.
        int openError = 0;
        zip_t* archive = zip_open(path.c_str(), 0, &openError);
        ASSERT_NE(archive, nullptr);
        ASSERT_GE(zip_dir_add(archive, "art/", ZIP_FL_ENC_UTF_8), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    // Two entries of one name, as no well-behaved tool writes them: the second renamed in place.
    std::string bytes = Read(path);
    // The name stands in the entry's local header and again in the central directory, so each
    // occurrence is changed. Index 3 is the "B" of "dupB.txt"; after the change the search from
    // the same position moves on. The length stays the same, and the checksum covers only content,
    // so the archive remains readable.
    for (size_t at = bytes.find("dupB.txt"); at != std::string::npos; at = bytes.find("dupB.txt", at)) bytes[at + 3] = 'A';
    std::string error;
    auto reader = ZipArchive::Reader::Open(std::make_shared<const std::string>(bytes), 1 << 20, error);
    ASSERT_TRUE(reader) << error;
    struct Case {
        std::string Name;
        std::optional<std::string> Content;
    };
    // The last two names have explicit lengths, 12 and 11, to keep their zero byte. Treated as C
    // strings, both would shrink to "index.json" and wrongly be found.
    const Case cases[] = {
        {"art/a.png", "picture"}, {"index.json", "{}"}, {"dupA.txt", "first"}, {"dupB.txt", std::nullopt},
        {"art/", std::nullopt},   {"art", std::nullopt}, {"Index.json", std::nullopt}, {"index.jso", std::nullopt},
        {"", std::nullopt},       {std::string("index.json\0x", 12), std::nullopt}, {std::string("index.json\0", 11), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reader->Contains(c.Name), c.Content.has_value()) << c.Name;
        EXPECT_EQ(reader->Read(c.Name, error), c.Content) << c.Name;
        if (c.Content) EXPECT_EQ(reader->ReadStart(c.Name, 3, error), c.Content->substr(0, 3)) << c.Name;
        else EXPECT_FALSE(reader->ReadStart(c.Name, 3, error)) << c.Name;
    }
    // The folder is left out and the repeated name is listed once.
    EXPECT_EQ(reader->Names(), (std::vector<std::string>{"art/a.png", "dupA.txt", "index.json"}));
    // A missing name looked for between reads leaves the next read whole.
    EXPECT_FALSE(reader->Contains("missing"));
    EXPECT_EQ(reader->Read("art/a.png", error), "picture") << error;
}
