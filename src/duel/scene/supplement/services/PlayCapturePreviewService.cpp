/*
 * Holds the latest preview and looks placements up in it, first by card uuid, then by cell. Since
 * a preview is replaced whole, an answer never mixes two of them. A mock duel skips the stored
 * preview altogether.
 */
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"

#include <string>

#include "duel/client/DuelFacade.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services {

namespace {
constexpr int32_t CAPTURE_BOARD_SIZE = 4;
}

PlayCapturePreviewService::PlayCapturePreviewService(Core::Services::Duel::DuelFacade& facade)
    : _facade(facade), _preview(std::make_unique<Platform::ReactiveProperty<PreviewValue>>(nullptr)) {}

PlayCapturePreviewService::~PlayCapturePreviewService() = default;

void PlayCapturePreviewService::Initialize() {}

void PlayCapturePreviewService::Dispose() { _preview->Dispose(); }

PlayCapturePreviewService::ConditionsValue PlayCapturePreviewService::GetCapturables(
    std::string_view cardUuid, const Play::Utils::Grid::Coordinates& coordinates) const {
    if (_facade.IsMock()) {
        // The neighbours go in as direct captures and the indirect list stays none, whichever uuid
        // is asked for.
        return std::make_shared<const Models::PlayCaptureConditionsModel>(
            coordinates.GetNeighbors(CAPTURE_BOARD_SIZE, CAPTURE_BOARD_SIZE), std::nullopt);
    }
    const auto& preview = _preview->Value();
    if (!preview || !preview->Captures || preview->Captures->empty()) return nullptr;
    // The map is keyed by std::string and its default hash takes no string_view, hence the
    // temporary string.
    const auto card = preview->Captures->find(std::string(cardUuid));
    if (card == preview->Captures->end() || !card->second) return nullptr;
    const auto& cells = card->second->Captures;
    if (!cells || cells->empty()) return nullptr;
    const auto cell = cells->find(coordinates);
    if (cell == cells->end()) return nullptr;
    // A listed cell gives its model even if nothing is captured there, so null means there is no
    // entry. The result shares ownership and stays valid after the next preview arrives.
    return cell->second;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services
