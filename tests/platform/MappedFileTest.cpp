/*
 * Checks that MappedFile gives a file's exact bytes, refuses what is not a regular file, and
 * stamps files as the standard library measures them. It also checks that a mapping outlives the
 * replacement and removal of the file's name. The files are written to a temporary directory
 * first, then opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/MappedFile.h"
#include "support/TempDirectory.h"

using namespace VMR::Platform;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of its statement, so the bytes are in the file
// before the returned path is opened.
fs::path Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

TEST(MappedFileTest, TheBytesAreTheFilesWhateverItsSize) {
    TempDirectory folder;
    // An empty file cannot be mapped with a length of zero, yet must open and give no bytes. With
    // pages of 4096 bytes, 300001 fills 73 pages and 993 bytes of another.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{300001}}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
        std::string error;
        const auto mapped = MappedFile::Open(Write(folder.Path() / ("file-" + std::to_string(size)), bytes), error);
        ASSERT_TRUE(mapped) << size << ": " << error;
        EXPECT_EQ(mapped->Bytes(), bytes) << size;
        EXPECT_EQ(mapped->Stamp().Size, static_cast<int64_t>(size));
    }
}

TEST(MappedFileTest, AMissingFileOrAFolderIsRefusedWithAReason) {
    TempDirectory folder;
    for (const fs::path& path : {folder.Path() / "missing", folder.Path()}) {
        std::string error;
        EXPECT_FALSE(MappedFile::Open(path, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_FALSE(RegularFileStamp(path)) << path;
    }
}

// Records of checked files written before keep matching: the stamp counts the write time as the standard
// library does, and follows a change of it.
TEST(MappedFileTest, TheStampIsTheStandardLibrarysSizeAndWriteTime) {
    TempDirectory folder;
    const fs::path path = Write(folder.Path() / "bundle", "some bytes");
    // Moves the time away from the moment of writing and gives it a part below a second.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(30) + std::chrono::nanoseconds(123));
    // Read back after the change, so any rounding by the filesystem is in the expected value too.
    // The count runs from the file clock's own epoch, which need not be the Unix one.
    const FileStamp expected{static_cast<int64_t>(fs::file_size(path)),
                             static_cast<int64_t>(fs::last_write_time(path).time_since_epoch().count())};
    std::string error;
    const auto mapped = MappedFile::Open(path, error);
    ASSERT_TRUE(mapped) << error;
    EXPECT_EQ(mapped->Stamp(), expected);
    EXPECT_EQ(RegularFileStamp(path), expected);
    // The size stays the same, so the time alone must make the stamps differ.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
    EXPECT_NE(RegularFileStamp(path), expected);
}

// The client replaces a file by renaming another over it: what was mapped before keeps its bytes.
TEST(MappedFileTest, AFileRenamedOverAMappedOneLeavesTheMappingAsItWas) {
    TempDirectory folder;
    const fs::path path = Write(folder.Path() / "bundle", "the first version");
    std::string error;
    const auto mapped = MappedFile::Open(path, error);
    ASSERT_TRUE(mapped) << error;
    // The new bytes go to a second file first; writing to the mapped file in place could change or
    // cut short what the mapping shows.
    fs::rename(Write(folder.Path() / "bundle.part", "a second version, longer"), path);
    EXPECT_EQ(mapped->Bytes(), "the first version");
    fs::remove(path);
    EXPECT_EQ(mapped->Bytes(), "the first version");
}

}  // namespace
