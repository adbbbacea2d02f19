/*
 * Moves the art tools' two maps between files and memory, leaving parsing and writing to
 * FileUtils. The loads pass straight through, while both saves ask MaySave first and hand over
 * path and map only when it agrees. Nothing is kept between calls.
 */
#include "tools/centerart/CenterArtFiles.h"

#include "platform/app/Application.h"
#include "tools/DeveloperToolScenes.h"
#include "utils/FileUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::CenterArt {

std::string CenterArtFiles::PathOf(std::string_view file) {
    return Platform::Application::ReadOnlyDataPath() + "/" + std::string(file);
}

Platform::Task<PivotMap> CenterArtFiles::LoadPivotsAsync(std::string path, Platform::CancellationToken token) {
    return Utils::FileUtils::ReadAndParseAsync<PivotMap>(std::move(path), token);
}

Platform::Task<CardDisplayDataMap> CenterArtFiles::LoadDisplayDataAsync(std::string path, Platform::CancellationToken token) {
    return Utils::FileUtils::ReadAndParseAsync<CardDisplayDataMap>(std::move(path), token);
}

bool CenterArtFiles::MaySave(const std::string& path) {
    if (DeveloperToolScenes::Allowed()) return true;
    Utils::Logging::Log::Error("Not saved outside a developer run: " + path, LOG);
    return false;
}

// Path and map come by value, so the coroutine owns them for as long as it is suspended, whatever
// the caller does with its own.
Platform::Task<bool> CenterArtFiles::SavePivotsAsync(std::string path, PivotMap pivots, Platform::CancellationToken token) {
    if (!MaySave(path)) co_return false;
    auto writing = Utils::FileUtils::SerializeAndWriteAsync(std::move(path), std::move(pivots), token);
    co_await std::move(writing);
    // Reached once the awaited write has completed without an exception; false stands for a
    // refusal by MaySave alone.
    co_return true;
}

Platform::Task<bool> CenterArtFiles::SaveDisplayDataAsync(std::string path, CardDisplayDataMap entries,
                                                          Platform::CancellationToken token) {
    if (!MaySave(path)) co_return false;
    auto writing = Utils::FileUtils::SerializeAndWriteAsync(std::move(path), std::move(entries), token);
    co_await std::move(writing);
    co_return true;
}

}  // namespace VMR::Core::Tools::CenterArt
