/*
 * Listens to two event streams, blasts and runes, and turns the matching ones into the same three
 * effects: a falling ball, pulsing outlines and a drop sound. Initialize subscribes with filters,
 * so the handlers see just fireballs and mage runes that have a target cell. Each handler converts
 * the cell to a world position, hands it to the ball and edges views if they still exist, and then
 * asks for the sound. Dispose ends both subscriptions.
 */
#include "duel/blasts/fireball/logic/PlayFireballManager.h"

#include <vector>

#include "duel/blasts/fireball/logic/PlayFireballExtensions.h"
#include "duel/blasts/fireball/view/PlayFireballBallController.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/models/PlayRuneTriggerModel.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "overlays/audio/AudioService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic {

using Core::Services::Audio::AudioPlaySounds;

PlayFireballManager::PlayFireballManager(Core::Services::Audio::AudioService& audio,
                                         const Root::Parameters::Blasts::BlastFireballParameters& params,
                                         Root::Gameplay::Services::PlayBlastService& blast,
                                         Root::Helpers::PlayCoordinatesService& coordinates,
                                         Root::Gameplay::Services::PlayBoardService& board, Root::Gameplay::Services::PlayRuneService& runes,
                                         View::PlayFireballBallController& ball, View::PlayFireballEdgesController& edges)
    : _audio(audio), _params(params), _blast(blast), _coordinates(coordinates), _board(board), _runes(runes), _ball(ball), _edges(edges) {}

PlayFireballManager::~PlayFireballManager() = default;

void PlayFireballManager::Initialize() {
    // The callback captures this, so the subscription must not outlive the object; it goes into
    // _disposables for that reason. The trigger can be empty, and the test for that has to stay
    // first, before the name is read.
    _disposables.Add(_blast.BlastEvent().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::BlastValue& trigger) {
        if (trigger && trigger->Name == DTO::TcgCommon::SpecialAttack::SA_FIREBALL) OnBlast(*trigger);
    }));
    _disposables.Add(_runes.RuneEvent().Subscribe([this](const Root::Gameplay::Models::PlayRuneTriggerModel& rune) {
        // The check on EffectPosition is what allows OnRune to dereference it without a test of
        // its own.
        if (rune.Name == DTO::TcgCommon::ECardRune::MAGE && rune.EffectPosition) OnRune(rune);
    }));
}

void PlayFireballManager::Dispose() { _disposables.Dispose(); }

// Levels other than 2 and 3 get the first sound, the same fallback that the ball controller's
// GetWidget uses, so an unexpected level still has a matching look and sound.
AudioPlaySounds PlayFireballManager::GetDropSound(int level) {
    if (level == 3) return AudioPlaySounds::sfx_play_blast_fireball_drop_3;
    if (level == 2) return AudioPlaySounds::sfx_play_blast_fireball_drop_2;
    return AudioPlaySounds::sfx_play_blast_fireball_drop_1;
}

void PlayFireballManager::OnBlast(const Root::Gameplay::Models::PlayBlastTriggerModel& trigger) {
    if (!trigger.Fireball) {
        _log.Error("A fireball without its target cell, nothing to play!");
        return;
    }
    const auto cell = trigger.Fireball->Coordinates;
    Platform::Vector3 position = _coordinates.GetPosition(cell);
    position.y = _params.ImpactAltitude;
    // The ball and the outlines are tested separately: if one view is gone, the other still plays,
    // and so does the sound.
    if (auto* ball = _ball.Get()) ball->Impact(position, trigger.Level);
    if (auto* edges = _edges.Get()) {
        // Judged by the local player's control whoever threw it, on the board as it stands now.
        if (trigger.Level == 2)
            edges->Impact(false, PlayFireballExtensions::GetNeighbors(_board, cell));
        else
            edges->Impact(trigger.Level == 3, {cell});
    }
    _audio.PlaySound(GetDropSound(trigger.Level), std::nullopt, _params.DropSoundDelay);
}

void PlayFireballManager::OnRune(const Root::Gameplay::Models::PlayRuneTriggerModel& rune) {
    const auto cell = *rune.EffectPosition;
    Platform::Vector3 position = _coordinates.GetPosition(cell);
    position.y = _params.ImpactAltitude;
    if (auto* ball = _ball.Get()) ball->Impact(position, rune.Level);
    // Unlike a blast, a rune pulses its one cell at each level: a level 3 rune has the level 3
    // ball and sound but leaves the board's outline alone.
    if (auto* edges = _edges.Get()) edges->Impact(false, {cell});
    _audio.PlaySound(GetDropSound(rune.Level), std::nullopt, _params.DropSoundDelay);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic
