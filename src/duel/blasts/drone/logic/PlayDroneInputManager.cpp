/*
 * Turns a click on the drone blast into two chosen cells and one network command. Initialize waits
 * until the player is known to own the blast and then listens for clicks; each click starts one
 * coroutine that picks the cells, sends them and later clears their marks. The pools of selectable
 * cells are computed from the board's cards and totems at the time of the click. While picking and
 * sending run, the blast service holds the input as ongoing, and both the failed and the finished
 * path reset it to null.
 */
#include "duel/blasts/drone/logic/PlayDroneInputManager.h"

#include <algorithm>
#include <string>

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
// Delay between the answer to the command and the removal of the two selection marks.
constexpr double DRONE_MARKS_HOLD = 1.0;
// Cells per side: x and y both run from 0 to 3, so a pool is drawn from 16 cells.
constexpr int32_t DRONE_BOARD = 4;
}  // namespace

PlayDroneInputManager::PlayDroneInputManager(Core::Services::Duel::DuelFacade& facade, Core::Services::Audio::AudioService& audio,
                                             Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                                             Root::Gameplay::Services::PlayBoardService& board,
                                             Root::Gameplay::Services::PlayTotemsService& totems,
                                             Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                                             Helpers::SlotSelection::PlaySlotSelectionController& slots)
    : _facade(facade),
      _audio(audio),
      _status(status),
      _blast(blast),
      _board(board),
      _totems(totems),
      _slotSelection(slotSelection),
      _slots(slots) {}

PlayDroneInputManager::~PlayDroneInputManager() = default;

void PlayDroneInputManager::Initialize() {
    // A spectator gets no subscription at all, so no click can reach the selection.
    if (_status.Role() == Core::Services::Duel::DuelRole::Spectator) return;
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        // Init may deliver more than one value, and the first ones may lack a player or the attack
        // list. Those are passed over, and once the click subscription exists the flag stops later
        // values from adding a second one, which would start two runs per click.
        if (_isSubscribed || !init || !init->Player || !init->Player->SpecialAttacks) return;
        bool owned = false;
        for (const auto& entry : *init->Player->SpecialAttacks) owned = owned || entry.Name == SpecialAttack::SA_DRONE_COMMAND;
        if (!owned) return;
        _isSubscribed = true;
        _disposables.Add(_blast.ClickEvent().Subscribe([this](const Input& input) {
            if (input && input->Name == SpecialAttack::SA_DRONE_COMMAND) OnClick(input);
        }));
    }));
}

void PlayDroneInputManager::Dispose() {
    _disposables.Dispose();
    // Subscriptions go first, so no new click can renew the token source while it is being
    // cancelled.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayDroneInputManager::OnClick(const Input& input) {
    // The source is renewed before the run starts, so the run gets the token that Dispose will
    // later cancel.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    DroneInputAsync(input, _token->Token()).Forget();
}

void PlayDroneInputManager::SetSelected(const Coordinates& cell, bool isVisible) {
    if (auto* slots = _slots.Get()) slots->SetSelectedVisible(cell, isVisible);
}

// Levels other than 2 use occupied cells for both picks. Level 2 takes an occupied cell first and
// an empty one second, since its card or totem is moved to a free place.
std::vector<PlayDroneInputManager::Coordinates> PlayDroneInputManager::GetCoordinatesPool(int level, bool isFirst) const {
    const bool wantsEmpty = level == 2 && !isFirst;
    std::vector<Coordinates> cards;
    std::vector<Coordinates> totems;
    for (int32_t x = 0; x < DRONE_BOARD; ++x) {
        for (int32_t y = 0; y < DRONE_BOARD; ++y) {
            const Coordinates cell(x, y);
            // Comparing "occupied" with wantsEmpty flips the test: with wantsEmpty false a cell
            // holding a card is kept, with true a cell without one. A cell with a card but no
            // totem thus enters only cards in the first case and only totems in the second.
            if ((_board.Cards().Item(cell) != nullptr) != wantsEmpty) cards.push_back(cell);
            if ((_totems.Totems().Item(cell) != nullptr) != wantsEmpty) totems.push_back(cell);
        }
    }
    // The drop needs a cell with neither a card nor a totem: on a board with none, it has no cell to offer.
    if (wantsEmpty) {
        // For the drop the two lists mean "no card" and "no totem", so they are intersected. A
        // cell with a totem but no card is in cards only and is dropped.
        std::vector<Coordinates> both;
        for (const auto& cell : cards)
            if (std::find(totems.begin(), totems.end(), cell) != totems.end()) both.push_back(cell);
        return both;
    }
    if (cards.empty()) return totems;
    if (totems.empty()) return cards;
    // For occupied cells the lists are united without duplicates: cards (0,0), (1,2) and totems
    // (1,2), (3,3) give (0,0), (1,2), (3,3).
    for (const auto& cell : totems)
        if (std::find(cards.begin(), cards.end(), cell) == cards.end()) cards.push_back(cell);
    return cards;
}

// Returns both cells or nothing, never a half selection. On success both marks stay lit, and
// clearing them is left to DroneInputAsync.
Platform::Task<std::optional<PlayDroneInputManager::SlotsSelection>> PlayDroneInputManager::SelectSlotsAsync(int level, Sound firstSound,
                                                                                                          Sound secondSound) {
    const auto first = GetCoordinatesPool(level, true);
    if (first.empty()) {
        _log.Error("Can't blast drone because no coordinate is suitable for first pool!");
        co_return std::nullopt;
    }
    // The second pool is checked before the first question, so the player isn't asked for a target
    // when the second step has nothing to offer.
    auto second = GetCoordinatesPool(level, false);
    if (second.empty()) {
        _log.Error("Can't blast drone because no coordinate is suitable for second pool!");
        co_return std::nullopt;
    }
    auto picking = _slotSelection.SelectAmongstAwaitable(SpecialAttack::SA_DRONE_COMMAND, first);
    const auto firstCell = co_await picking;
    if (!firstCell) {
        _log.Error("Failed to select a first target for drone!");
        co_return std::nullopt;
    }
    _log.Info("Selected first target : " + firstCell->ToString());
    SetSelected(*firstCell, true);
    _audio.PlaySound(firstSound);
    // At levels 1 and 3 both pools hold the same cells, so the first pick must be taken out or it
    // could be chosen twice. At level 2 this removes nothing, because the first pick is occupied
    // and the second pool is empty cells.
    second.erase(std::remove(second.begin(), second.end(), *firstCell), second.end());
    auto pickingSecond = _slotSelection.SelectAmongstAwaitable(SpecialAttack::SA_DRONE_COMMAND, second);
    const auto secondCell = co_await pickingSecond;
    if (!secondCell) {
        _log.Error("Failed to select a second target for drone!");
        // The caller gets no cells back on failure, so the first mark has to be cleared here.
        SetSelected(*firstCell, false);
        co_return std::nullopt;
    }
    _log.Info("Selected second target : " + secondCell->ToString());
    SetSelected(*secondCell, true);
    _audio.PlaySound(secondSound);
    co_return SlotsSelection{*firstCell, *secondCell};
}

// The input is taken by value because the coroutine outlives the click handler that passed it; the
// copied shared pointer keeps it alive across the awaits.
Platform::Task<> PlayDroneInputManager::DroneInputAsync(Input input, Platform::CancellationToken token) {
    const int level = input->Level;
    _blast.SetInputOngoing(input);
    // Only the second sound depends on the level: at 1 and 3 the second pick is an occupied cell,
    // at 2 an empty slot.
    const Sound second = level == 1 || level == 3 ? AudioPlaySounds::sfx_play_blast_drone_click_card : AudioPlaySounds::sfx_play_blast_drone_click_slot;
    auto selecting = SelectSlotsAsync(level, AudioPlaySounds::sfx_play_blast_drone_click_card, second);
    const auto selection = co_await selecting;
    if (!selection) {
        _log.Error("Drone level " + std::to_string(level) + " selection failed!");
        _blast.SetInputOngoing(nullptr);
        co_return;
    }
    auto sending = _facade.BlastDroneAsync(selection->First, selection->Second, level, token);
    const bool ok = co_await sending;
    // A refusal is only logged; the run goes on and its marks are held and cleared as after a
    // success.
    if (!ok) _log.Error("Drone level " + std::to_string(level) + " network call failed!");
    // The bar stays hidden, also after a refusal.
    _blast.SetInputOngoing(nullptr);
    auto hold = Platform::Delay(DRONE_MARKS_HOLD, token);
    co_await hold;
    if (token.IsCancellationRequested()) co_return;
    SetSelected(selection->First, false);
    SetSelected(selection->Second, false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::Logic
