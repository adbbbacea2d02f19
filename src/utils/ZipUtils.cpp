/*
 * Wraps the platform's zip archive calls, turning their failures into a console line and a false
 * result.
 */
#include "utils/ZipUtils.h"

#include <filesystem>

#include "platform/core/PlatformLog.h"
#include "platform/zip/ZipArchive.h"

namespace VMR::Core::Utils {

namespace {
// Straight to the console, not through the logger: this line never reaches the log file.
bool Failed(const std::string& message) {
    Platform::PlatformLog::Info("[CompressionService] Decompression failed with message : " + message + ".");
    return false;
}
}  // namespace

bool ZipUtils::TryDecompress(const std::string& filePath, const std::string& destinationFolderPath, bool overwriteResult,
                             bool deleteZipFile) {
    std::error_code error;
    // The error-code overload does not throw, so an unreadable path counts as no archive.
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, error)) return false;
    const auto result = Platform::ZipArchive::ExtractToFolder(filePath, destinationFolderPath, overwriteResult);
    if (!result) return Failed(result.Error);
    // The archive is deleted only after a successful extraction. remove also returns false without
    // an error when the file is already gone, hence the fixed text; in either case the extracted
    // files stay although the result is false.
    if (deleteZipFile && !std::filesystem::remove(filePath, error)) return Failed(error ? error.message() : "archive not deleted");
    return true;
}

bool ZipUtils::TryCompress(const std::string& folderPath, const std::string& zipFilePath) {
    const auto result = Platform::ZipArchive::CreateFromFolder(folderPath, zipFilePath);
    if (!result) {
        Platform::PlatformLog::Info("[CompressionService] Compression failed with message : " + result.Error + ".");
        return false;
    }
    return true;
}

}  // namespace VMR::Core::Utils
