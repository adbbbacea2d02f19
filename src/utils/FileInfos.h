#pragma once

#include <string>
#include <utility>

namespace VMR::Core::Utils {

// Size and digest of a file (see Cryptography::GetFileInfos).
struct FileInfos {
    FileInfos(float sizeMegaBytes, std::string hash) : SizeMegaBytes(sizeMegaBytes), Hash(std::move(hash)) {}

    // Megabytes of 1,000,000 bytes.
    float SizeMegaBytes = 0;
    // Upper-case hexadecimal, two digits per byte, no separators.
    std::string Hash;
};

}  // namespace VMR::Core::Utils
