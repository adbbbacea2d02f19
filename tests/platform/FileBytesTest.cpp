#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/io/FileBytes.h"

using namespace VMR::Platform;

namespace {

class FileBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() / ("vmr-file-bytes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = _folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path _folder;
};

// Sizes around the block the reader uses, and bytes a text read would stop at or change.
TEST_F(FileBytesTest, AFileComesBackByteForByteWhateverItsSize) {
    for (const size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{300001}}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
        const auto path = Write("file-" + std::to_string(size), bytes);
        std::string text;
        EXPECT_TRUE(ReadFileInto(path, text)) << size;
        EXPECT_EQ(text, bytes) << size;
        const std::vector<uint8_t> raw = ReadFileBytes(path);
        EXPECT_EQ(std::string(raw.begin(), raw.end()), bytes) << size;
    }
}

TEST_F(FileBytesTest, AMissingFileOrAFolderReadsAsFailedAndEmpty) {
    std::string text = "left over";
    EXPECT_FALSE(ReadFileInto(_folder / "missing", text));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(ReadFileText(_folder / "missing").empty());
    EXPECT_TRUE(ReadFileBytes(_folder).empty());
}

// Files the kernel makes report a size of 0; they are read to their end all the same.
TEST_F(FileBytesTest, AFileThatReportsNoSizeIsReadToItsEnd) {
    const std::string status = ReadFileText("/proc/self/status");
    EXPECT_NE(status.find("Pid:"), std::string::npos);
    EXPECT_NE(status.find("VmRSS"), std::string::npos);
}

// A kernel file of many blocks, read by blocks that grow, comes back whole: every line is one of the
// file's kinds, none cut or joined where one block ends and the next begins.
TEST_F(FileBytesTest, AnUnsizedFileOfManyBlocksComesBackWithEveryLineWhole) {
    const std::string text = ReadFileText("/proc/self/smaps");
    ASSERT_GT(text.size(), size_t{16 * 1024});
    ASSERT_EQ(text.back(), '\n');
    // "7f00-7f10 r-xp 00000000 08:01 42   /path", "Rss:   12 kB", "THPeligible:    0", "VmFlags: rd mr".
    const std::regex mapping("[0-9a-f]+-[0-9a-f]+ [-r][-w][-x][ps] [0-9a-f]+ [0-9a-f]+:[0-9a-f]+ [0-9]+( +[^ ].*| *)");
    const std::regex field("[A-Za-z_]+: +[0-9]+( kB)?|VmFlags:( [a-z0-9]{2})+ ?");
    size_t start = 0;
    size_t mappings = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const bool isMapping = std::regex_match(line, mapping);
        EXPECT_TRUE(isMapping || std::regex_match(line, field)) << "line " << line;
        if (isMapping) ++mappings;
    }
    EXPECT_GT(mappings, size_t{10});
}

}  // namespace
