/*
 * Drives the export from the fetched list to the files. The run fetches the cards, waits for the
 * extras service, then takes the variants strictly one after another: map, name, manifest, show,
 * print. One view and one list of names are shared by all variants, so each must be finished
 * before the next is shown. A skipped variant lets the run go on, a failed one ends it.
 */
#include "tools/cardexport/CardExportRun.h"

#include <filesystem>

#include "cards/CardModel.h"
#include "tools/cardexport/CardExportFiles.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::CardExport {

using Log = Utils::Logging::Log;

Platform::Task<bool> CardExportPrinter::PrintAsync(std::string name, Platform::CancellationToken token) {
    const auto path = CardExportFiles::ImagePath(_folder, name);
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // Gives the view one frame between being shown and being captured.
    auto frame = Platform::NextFrame(token);
    co_await frame;
    // Nothing is awaited between the two captures, so no frame passes and they differ only in the
    // background; a view that changed in between would be read as transparency.
    const auto white = _capture(true);
    const auto black = _capture(false);
    auto output = CardExportFiles::ComposeAlpha(white, black);
    if (output.IsEmpty()) {
        Log::Error("The captures of " + name + " differ in size or are empty.", LOG);
        co_return false;
    }
    auto writing = CardExportFiles::WritePngAsync(path, std::move(output), token);
    co_return co_await std::move(writing);
}

Platform::Task<CardExportRun::Outcome> CardExportRun::SetUpCardAsync(DTO::TcgApi::FGqlCard card, int level, bool foil,
                                                   Platform::CancellationToken token) {
    auto mapping = _steps.Map(std::move(card), token);
    auto model = co_await std::move(mapping);
    if (!model) {
        Log::Error("A card could not be turned into a card model.", LOG);
        co_return Outcome::Skipped;
    }
    // Level and foil are set before the variant is taken, since both are parts of its name.
    model->AnimationLevel = level;
    model->IsFoil = foil;
    const auto variant = CardExportVariant::FromCard(*model);
    const auto name = CardExportFiles::VariantName(variant);
    // The parts come from the server: a name that could reach outside the folder is never used.
    if (!CardExportFiles::IsSafeVariant(variant)) {
        Log::Error("Skipped a card whose name is not a plain file name: " + name, LOG);
        co_return Outcome::Skipped;
    }
    Log::Info("Processing card : " + name, LOG);
    // Recorded before printing, so Failed is returned only with a name in the list; the closing
    // error line of RunAsync relies on that when it calls back().
    _fileNames.push_back(name);
    auto manifest = CardExportFiles::WriteManifestAsync(_printer.Folder(), _fileNames, token);
    co_await std::move(manifest);
    if (_steps.Show) {
        auto showing = _steps.Show(*model, token);
        co_await std::move(showing);
    }
    auto printing = _printer.PrintAsync(name, token);
    if (!co_await std::move(printing)) co_return Outcome::Failed;
    ++_written;
    co_return Outcome::Written;
}

Platform::Task<> CardExportRun::RunAsync(Platform::CancellationToken token) {
    std::optional<std::vector<DTO::TcgApi::FGqlCard>> cards;
    try {
        auto fetching = _steps.Fetch(token);
        cards = co_await std::move(fetching);
    } catch (const Platform::OperationCanceledException&) {
        cards.reset();
    }
    if (!cards || cards->empty() || token.IsCancellationRequested()) {
        Log::Error("Card fetch failed.", LOG);
        co_return;
    }
    Log::Info("Fetched " + std::to_string(cards->size()) + " cards.", LOG);
    // Asks once per frame; without the callback there is no wait.
    while (_steps.IsExtrasReady && !_steps.IsExtrasReady()) {
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    Log::Info("GlobalCardExtrasService is ready.", LOG);
    bool failed = false;
    for (size_t card = 0; card < cards->size() && !failed; ++card) {
        if (token.IsCancellationRequested()) co_return;
        for (int level = 0; level < LEVELS && !failed; ++level) {
            // Each card goes level 0 plain, level 0 foil, level 1 plain and so on, so 10 cards
            // make at most 80 files. The card is copied for each variant because the mapping step
            // takes its copy over.
            for (const bool foil : {false, true}) {
                auto variant = SetUpCardAsync((*cards)[card], level, foil, token);
                failed = co_await std::move(variant) == Outcome::Failed;
                if (failed) break;
            }
        }
    }
    // A render or write that failed would fail the same way for every later card.
    if (failed) Log::Error("The export stopped at " + _fileNames.back() + ": its image could not be rendered or written.", LOG);
    Log::Info("Wrote " + std::to_string(_written) + " png files in CardExports folder.", LOG);
}

}  // namespace VMR::Core::Tools::CardExport
