#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VMR::Platform {

// Whole-file reads by blocks. A stream iterator copies one character at a time, which a sanitized or
// unoptimised build pays for on every bundle and fixture it reads.
// False when the file cannot be opened or a read fails; `out` then holds what was read, if anything.
bool ReadFileInto(const std::filesystem::path& path, std::string& out);
bool ReadFileInto(const std::filesystem::path& path, std::vector<uint8_t>& out);

// The file's bytes, empty when it cannot be read (for callers to whom a missing file is an empty one).
std::string ReadFileText(const std::filesystem::path& path);
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

}  // namespace VMR::Platform
