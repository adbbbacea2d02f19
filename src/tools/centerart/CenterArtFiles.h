#pragma once

#include <string>
#include <string_view>

#include "platform/task/Tasks.h"
#include "tools/centerart/CenterArtRules.h"

namespace VMR::Core::Tools::CenterArt {

// The two files of the art tools in the read-only data folder. The tools write them only in developer
// runs, each save a whole-file replacement landing after the saves asked before it.
class CenterArtFiles {
public:
    static constexpr std::string_view LOG = "CenterArtFiles";
    static constexpr std::string_view PIVOT_FILE = "art-pivot.json";
    static constexpr std::string_view DATA_FILE = "card-display-data.json";

    // The file joined to the read-only data folder.
    static std::string PathOf(std::string_view file);

    // Empty maps for a missing or unreadable file.
    static Platform::Task<PivotMap> LoadPivotsAsync(std::string path, Platform::CancellationToken token);
    static Platform::Task<CardDisplayDataMap> LoadDisplayDataAsync(std::string path, Platform::CancellationToken token);

    // Indented, without null members. Refused, with an error line, outside developer runs.
    static Platform::Task<bool> SavePivotsAsync(std::string path, PivotMap pivots, Platform::CancellationToken token);
    static Platform::Task<bool> SaveDisplayDataAsync(std::string path, CardDisplayDataMap entries,
                                                     Platform::CancellationToken token);

private:
    static bool MaySave(const std::string& path);
};

}  // namespace VMR::Core::Tools::CenterArt
