#include "platform/io/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace VMR::Platform {

namespace {

constexpr size_t BLOCK = 64 * 1024;
// The first block of a file that reports no size: /proc's are mostly small, and each block is zeroed
// before it is read into.
constexpr size_t FIRST_UNSIZED_BLOCK = 4 * 1024;

template <class Bytes>
bool ReadBlocks(const std::filesystem::path& path, Bytes& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file of known size is read in one go, one byte over to meet its end; files like /proc's report
    // no size and are read by blocks that grow to the largest.
    size_t block = ec ? BLOCK : static_cast<size_t>(size) + 1;
    size_t next = size == 0 && !ec ? FIRST_UNSIZED_BLOCK : BLOCK;
    for (;;) {
        const size_t start = out.size();
        out.resize(start + block);
        in.read(reinterpret_cast<char*>(out.data() + start), static_cast<std::streamsize>(block));
        out.resize(start + static_cast<size_t>(in.gcount()));
        if (!in) break;
        block = next;
        next = std::min(next * 2, BLOCK);
    }
    return !in.bad();
}

}  // namespace

bool ReadFileInto(const std::filesystem::path& path, std::string& out) { return ReadBlocks(path, out); }

bool ReadFileInto(const std::filesystem::path& path, std::vector<uint8_t>& out) { return ReadBlocks(path, out); }

std::string ReadFileText(const std::filesystem::path& path) {
    std::string text;
    if (!ReadFileInto(path, text)) text.clear();
    return text;
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFileInto(path, bytes)) bytes.clear();
    return bytes;
}

}  // namespace VMR::Platform
