/*
 * Builds small folders in a temporary directory and checks what ListFolder and EntryPath report
 * about them. Listings are compared by name with a table of expected kinds, so the order of the
 * entries does not matter. Refused paths must give an error code and leave the output vector
 * empty. Paths are compared as text with those the standard library forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/io/FolderEntries.h"
#include "support/TempDirectory.h"

using namespace VMR::Platform;
namespace fs = std::filesystem;

namespace {

// Link speaks of the entry itself, Directory and Regular of what it leads to. So a link to a file
// has Link and Regular set, and one whose target does not exist has Link alone.
struct ExpectedKind {
    bool Link;
    bool Directory;
    bool Regular;
};

// Each kind the cleaning and the comparison tell apart, links and their targets included.
TEST(FolderEntriesTest, EachEntryIsListedOnceWithTheKindsOfItselfAndOfALinksTarget) {
    TempDirectory temp;
    const fs::path folder = temp.Path() / "listed";
    const fs::path outside = temp.Path() / "outside";
    fs::create_directories(folder / "sub");
    fs::create_directories(outside / "dir");
    std::ofstream(folder / "file.webm") << "x";
    std::ofstream(outside / "target.webm") << "y";
    fs::create_symlink(outside / "target.webm", folder / "to-file");
    fs::create_directory_symlink(outside / "dir", folder / "to-dir");
    // Nothing creates outside/none, so there is no target whose kind could be read; the entry must
    // still be listed.
    fs::create_symlink(outside / "none", folder / "dangling");
    std::ofstream(folder / ".hidden") << "z";

    const std::map<std::string, ExpectedKind> expected{
        {"file.webm", {false, false, true}}, {"sub", {false, true, false}},  {"to-file", {true, false, true}},
        {"to-dir", {true, true, false}},     {"dangling", {true, false, false}}, {".hidden", {false, false, true}},
    };
    std::vector<FolderEntry> entries;
    std::error_code error;
    ASSERT_TRUE(ListFolder(folder.string(), entries, error));
    EXPECT_FALSE(error) << error.message();
    // Six entries: "." and ".." must not be among them, while another name that starts with a dot,
    // .hidden, must.
    ASSERT_EQ(entries.size(), expected.size());
    for (const auto& entry : entries) {
        const auto found = expected.find(entry.Name);
        ASSERT_NE(found, expected.end()) << entry.Name;
        EXPECT_EQ(entry.Link, found->second.Link) << entry.Name;
        EXPECT_EQ(entry.Directory, found->second.Directory) << entry.Name;
        EXPECT_EQ(entry.Regular, found->second.Regular) << entry.Name;
    }
}

TEST(FolderEntriesTest, AMissingFolderOrAFileIsRefusedWithTheReasonTheComparisonTellsApart) {
    TempDirectory temp;
    std::ofstream(temp.Path() / "plain") << "x";
    const std::vector<std::pair<fs::path, std::errc>> cases{
        {temp.Path() / "missing", std::errc::no_such_file_or_directory},
        {temp.Path() / "plain", std::errc::not_a_directory},
    };
    for (const auto& [path, reason] : cases) {
        std::vector<FolderEntry> entries;
        std::error_code error;
        EXPECT_FALSE(ListFolder(path.string(), entries, error)) << path;
        // The comparison with std::errc goes by the portable condition, so the test does not
        // depend on the system's own error number.
        EXPECT_EQ(error, reason) << path;
        EXPECT_TRUE(entries.empty()) << path;
    }
    // The parent of both refused paths does list, and holds only the plain file.
    std::vector<FolderEntry> entries;
    std::error_code error;
    EXPECT_TRUE(ListFolder(temp.Path().string(), entries, error));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "plain");
}

// The paths the cleaning deletes by are the ones a filesystem iterator gave.
TEST(FolderEntriesTest, AnEntrysPathIsTheIteratorsOne) {
    TempDirectory temp;
    std::ofstream(temp.Path() / "a.txt") << "x";
    // With or without a trailing slash the expected path has a single separator before a.txt. The
    // relative folder is never created here, so that case compares text alone.
    for (const std::string& folder : {temp.Path().string(), temp.Path().string() + "/", std::string("relative/dir")}) {
        EXPECT_EQ(EntryPath(folder, "a.txt"), (fs::path(folder) / "a.txt").generic_string()) << folder;
    }
    // The folder holds one file, so the first entry exists and is a.txt. The entry is copied out
    // before the temporary iterator goes.
    const auto listed = *fs::directory_iterator(temp.Path().string() + "/");
    EXPECT_EQ(EntryPath(temp.Path().string() + "/", "a.txt"), listed.path().generic_string());
}

}  // namespace
