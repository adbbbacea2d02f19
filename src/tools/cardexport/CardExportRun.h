#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/api/records/FGqlCard.h"
#include "platform/image/RgbaImage.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Tools::CardExport {

// Turns the view in front of the export cameras into one PNG: captured on white, then on black, the
// alpha rebuilt from the two, written under the output folder.
class CardExportPrinter {
public:
    static constexpr std::string_view LOG = "CardExportController";
    // Renders the current view against a white (true) or black (false) background, rows from the top.
    using Capture = std::function<Platform::RgbaImage(bool whiteBackground)>;

    CardExportPrinter(std::string folder, Capture capture) : _folder(std::move(folder)), _capture(std::move(capture)) {}

    // False when the captures could not be combined, encoded or written (logged).
    Platform::Task<bool> PrintAsync(std::string name, Platform::CancellationToken token);
    const std::string& Folder() const { return _folder; }

private:
    std::string _folder;
    Capture _capture;
};

// What one export run calls outside itself, so that the run reads as the sequence it is.
struct CardExportSteps {
    std::function<Platform::Task<std::optional<std::vector<DTO::TcgApi::FGqlCard>>>(Platform::CancellationToken)> Fetch;
    std::function<bool()> IsExtrasReady;
    std::function<Platform::Task<std::shared_ptr<Services::Cards::CardModel>>(DTO::TcgApi::FGqlCard, Platform::CancellationToken)> Map;
    // Shows the card model (level and foil set) in front of the export cameras.
    std::function<Platform::Task<>(const Services::Cards::CardModel&, Platform::CancellationToken)> Show;
};

// The export of every card: eight variants per card (levels 0 to 3, without then with foil), each
// named into the manifest, which is rewritten before the variant is rendered.
class CardExportRun {
public:
    static constexpr std::string_view LOG = "CardExportManager";
    static constexpr int LEVELS = 4;

    CardExportRun(CardExportSteps steps, CardExportPrinter& printer) : _steps(std::move(steps)), _printer(printer) {}

    enum class Outcome { Written, Skipped, Failed };

    // Ends at the first variant whose image could not be rendered or written.
    Platform::Task<> RunAsync(Platform::CancellationToken token);
    // One variant: skipped when its card cannot be named or mapped, failed when its image is not written.
    Platform::Task<Outcome> SetUpCardAsync(DTO::TcgApi::FGqlCard card, int level, bool foil, Platform::CancellationToken token);

    const std::vector<std::string>& FileNames() const { return _fileNames; }
    int Written() const { return _written; }

private:
    CardExportSteps _steps;
    CardExportPrinter& _printer;
    std::vector<std::string> _fileNames;
    int _written = 0;
};

}  // namespace VMR::Core::Tools::CardExport
