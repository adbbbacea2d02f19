#pragma once

#include <string>

namespace VMR::Core::Utils {

class ZipUtils {
public:
    // Extracts the archive into the folder. False when there is no archive (silent) or the extraction
    // fails (one console line; files extracted before the failure stay). An archive whose entries would
    // leave the folder (absolute paths, "..", links) is refused as a whole.
    static bool TryDecompress(const std::string& filePath, const std::string& destinationFolderPath, bool overwriteResult,
                              bool deleteZipFile);
    // Packs a folder into an archive (replacing it). False with one console line on failure.
    static bool TryCompress(const std::string& folderPath, const std::string& zipFilePath);
};

}  // namespace VMR::Core::Utils
