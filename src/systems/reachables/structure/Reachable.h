#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Reachables::Structure {

class ReachablesCatalog;

// One media file of a catalog.
class Reachable {
public:
    Reachable() = default;
    Reachable(std::string filename, float sizeMegaBytes, std::string checksum)
        : Filename(std::move(filename)), SizeMegaBytes(sizeMegaBytes), Checksum(std::move(checksum)) {}

    // Relative to its catalog's folder, with its extension.
    std::string Filename;
    // Bytes / 1,000,000.
    float SizeMegaBytes = 0;
    // SHA-256 of the bytes, upper-case hexadecimal.
    std::string Checksum;
    // Not written; set by the catalog that holds the file.
    std::weak_ptr<ReachablesCatalog> Parent;

    // The catalog's remote folder / file name; empty without a catalog.
    std::string GetRemoteFilePath(std::string_view endpoint) const;
    // The catalog's local folder / file name; empty without a catalog.
    std::string GetLocalFilePath() const;
    // Same file name, checksum and size (compared exactly).
    bool SameRecord(const Reachable& other) const;

    std::string ToString() const { return Filename; }

    static const Core::Utils::Json::RecordTable<Reachable>& JsonTable();
};

using ReachablePtr = std::shared_ptr<Reachable>;

}  // namespace VMR::Core::Systems::Reachables::Structure
