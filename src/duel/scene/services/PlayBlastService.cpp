/*
 * Turns the duel's init step into three blast slots per side, publishes later changes to them, and
 * relays blast, click and drag events. Slot records are immutable: SetAvailable and SetCount go
 * through UpdateSlot, which sets a new record with one slot changed. Until ApplyParticipant has
 * filled a side, such updates are logged and dropped.
 */
#include "duel/scene/services/PlayBlastService.h"

#include <string>

#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

using DTO::TcgCommon::SpecialAttack;
using Models::PlayBlastsStateModel;
using Models::PlayBlastStateModel;

PlayBlastService::PlayBlastService(Core::Services::Duel::DuelStatusService& status)
    : _status(status),
      // Made here as well, so that readers before the container's start see none rather than nothing.
      _blastEvent(std::make_unique<Platform::Subject<BlastValue>>()),
      _dragEvent(std::make_unique<Platform::Subject<std::pair<Core::UI::DragEvent, InputValue>>>()),
      _clickEvent(std::make_unique<Platform::Subject<InputValue>>()),
      _player(std::make_unique<Platform::ReactiveProperty<SlotsValue>>()),
      _opponent(std::make_unique<Platform::ReactiveProperty<SlotsValue>>()),
      _ongoingInput(std::make_unique<Platform::ReactiveProperty<InputValue>>()),
      _isAnimating(std::make_unique<Platform::ReactiveProperty<bool>>(false)) {}

PlayBlastService::~PlayBlastService() = default;

void PlayBlastService::Initialize() {
    _subscriptions.Add(
        _status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& step) {
            // A null step carries no participants, so both sides keep their present values.
            if (!step)
                return;
            ApplyParticipant(step->Player, true);
            ApplyParticipant(step->Opponent, false);
        }));
}

void PlayBlastService::Dispose() {
    // The subscription ends first, so that no init step can reach ApplyParticipant and write to a
    // property that is already disposed.
    _subscriptions.Dispose();
    _blastEvent->Dispose();
    _dragEvent->Dispose();
    _clickEvent->Dispose();
    _player->Dispose();
    _opponent->Dispose();
    _ongoingInput->Dispose();
    _isAnimating->Dispose();
}

void PlayBlastService::ApplyParticipant(const Participant& participant, bool isPlayer) {
    if (!participant || !participant->SpecialAttacks || participant->SpecialAttacks->empty())
        return;
    const auto& blasts = *participant->SpecialAttacks;
    const auto slot = [&blasts](size_t index) {
        // A list of two blasts fills slots 0 and 1, and slot 2 becomes SA_NONE with no
        // availability at all, which is different from being unavailable.
        if (index >= blasts.size())
            return PlayBlastStateModel(SpecialAttack::SA_NONE, 0, 0, std::nullopt);
        const auto& blast = blasts[index];
        return PlayBlastStateModel(blast.Name, blast.Level, blast.InitialUsesLeft, true);
    };
    // Blasts beyond the third have no slot.
    (isPlayer ? *_player : *_opponent)
        .SetValue(std::make_shared<const PlayBlastsStateModel>(slot(0), slot(1), slot(2)));
}

void PlayBlastService::Trigger(BlastValue blast) {
    // Nothing else feeds this subject, so subscribers to BlastEvent never receive a null blast.
    if (!blast) {
        _log.Error("Cannot trigger a null blast!");
        return;
    }
    _blastEvent->OnNext(blast);
}

// Change is given a copy of the current slot and returns its replacement; it is not called when
// the side or the slot is missing.
template <class Change>
void PlayBlastService::UpdateSlot(bool isPlayer, int index, std::string_view what, Change&& change) {
    auto& property = isPlayer ? *_player : *_opponent;
    const SlotsValue& current = property.Value();
    if (!current) {
        _log.Error("Property for " + std::string(isPlayer ? "player" : "opponent") +
                   " has a null value, can't update " + std::string(what) + "!");
        return;
    }
    const auto slot = current->GetIndex(index);
    if (!slot) {
        _log.Error("Didn't find according blast at " + std::to_string(index) + " to update " +
                   std::string(what) + "!");
        return;
    }
    // The new record is complete before SetValue runs, which matters because current refers to the
    // value being replaced.
    property.SetValue(std::make_shared<const PlayBlastsStateModel>(current->WithIndex(index, change(*slot))));
}

// An empty value is allowed too: it takes the slot's availability away, and a later count of 0
// then leaves it that way.
void PlayBlastService::SetAvailable(bool isPlayer, int index, std::optional<bool> isAvailable) {
    UpdateSlot(isPlayer, index, "availability",
               [&](const PlayBlastStateModel& slot) { return slot.WithAvailable(isAvailable); });
}

void PlayBlastService::SetCount(bool isPlayer, int index, int32_t count) {
    UpdateSlot(isPlayer, index, "count", [&](const PlayBlastStateModel& slot) {
        // The test on IsAvailable asks whether a value is present, not whether it is true: at
        // count 0, true becomes false and empty stays empty. A later count above 0 does not switch
        // the slot back on; that takes SetAvailable.
        const auto counted = slot.WithCount(count);
        // A slot never told about its availability keeps none, even when it runs out.
        return count == 0 && counted.IsAvailable ? counted.WithAvailable(false) : counted;
    });
}

void PlayBlastService::SetInputOngoing(InputValue input) {
    _ongoingInput->SetValue(std::move(input));
}

void PlayBlastService::SetAnimating(bool isAnimating) {
    _isAnimating->SetValue(isAnimating);
}

void PlayBlastService::Drag(const Core::UI::DragEvent& evt, InputValue input) {
    // Neither Drag nor Click changes the ongoing input, which moves only through SetInputOngoing.
    _dragEvent->OnNext({evt, std::move(input)});
}

void PlayBlastService::Click(InputValue input) {
    _clickEvent->OnNext(input);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
