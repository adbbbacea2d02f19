/*
 * Connects the slots view to the input, details and audio services. Initialize makes two
 * subscriptions whose lambdas capture this, and Dispose ends both.
 */
#include "duel/board/world/board/slots/PlayBoardSlotsManager.h"

#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::Logic {

void PlayBoardSlotsManager::Initialize() {
    _disposables.Add(_view.HoverEvent().Subscribe([this](const View::PlayBoardSlotsController::Hover& hover) {
        const auto& [cell, position, isHovered] = hover;
        // Comes before the card test, so cells that hold a card are reported to the input service
        // as well.
        if (isHovered)
            _input.SetSlot(cell, position);
        else
            _input.ClearSlot();
        // A tile under a card neither moves nor makes a sound, on entering or on leaving.
        if (_board.Cards().Item(cell)) return;
        _view.SetElevated(cell, isHovered);
        if (isHovered) _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_slot_hover);
    }));
    _disposables.Add(_view.RightClickEvent().Subscribe([this](const View::PlayBoardSlotsController::Coordinates& cell) {
        // An empty cell yields a null card, and the click is ignored.
        if (const auto& card = _board.Cards().Item(cell)) _details.Show(card);
    }));
}

void PlayBoardSlotsManager::Dispose() { _disposables.Dispose(); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::Logic
