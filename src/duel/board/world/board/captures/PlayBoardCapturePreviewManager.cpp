/*
 * Connects the hovered slot and the selected hand card to the capture marks on the board. A hover
 * change looks up the capturable cells for that card and slot and hands them to the view, while
 * losing the selection clears them.
 */
#include "duel/board/world/board/captures/PlayBoardCapturePreviewManager.h"

#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/persistance/AccountSettings.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::Logic {

void PlayBoardCapturePreviewManager::Initialize() {
    _disposables.Add(_input.HoveredSlot().Subscribe([this](const Root::Helpers::PlayInputService::Slot& slot) {
        // Tested on each hover change, not once at start, because the role, the setting and the
        // slot selection can change during play.
        if (!_isCapturePreviewEnabled || _status.Role() == Services::Duel::DuelRole::Spectator || _slotSelection.IsSelecting()) return;
        const auto& selection = _hand.Selection().Value();
        // The lookup needs a slot and a card with an identifier; lacking either, the marks are
        // cleared.
        if (!slot || !selection || !selection->Uuid()) {
            _view.SetCapturables(nullptr);
            return;
        }
        _view.SetCapturables(_previews.GetCapturables(*selection->Uuid(), slot->Coordinates));
    }));
    _disposables.Add(_hand.Selection().Subscribe([this](const Root::Gameplay::Services::PlayHandService::CardValue& card) {
        // Deselecting can happen without the pointer moving, so no hover event can be relied on to
        // clear the marks.
        if (!card) _view.SetCapturables(nullptr);
    }));
    _isCapturePreviewEnabled = _persistance.GetBool(Systems::Persistance::AccountSettings::CaptureIndicator, true);
    _disposables.Add(_persistance.AccountSettingEvent().Subscribe([this](const Systems::Persistance::AccountSettings& setting) {
        // The current value is the fallback, so a setting with no stored value leaves the flag as
        // it was.
        if (setting == Systems::Persistance::AccountSettings::CaptureIndicator)
            _isCapturePreviewEnabled = _persistance.GetBool(setting, _isCapturePreviewEnabled);
    }));
}

void PlayBoardCapturePreviewManager::Dispose() { _disposables.Dispose(); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::Logic
