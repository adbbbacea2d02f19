/*
 * Answers each gravitational wave reported by the blast service with its effect and two sounds.
 * OnBlast picks the method for the level, and that method checks the payload before reading it.
 * The effects run unawaited under one shared token, which Dispose cancels when the scene ends.
 */
#include "duel/blasts/wave/logic/PlayWaveManager.h"

#include "duel/blasts/wave/view/PlayWaveVfxController.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/services/PlayBlastService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}  // namespace

PlayWaveManager::PlayWaveManager(Core::Services::Audio::AudioService& audio, Root::Gameplay::Services::PlayBlastService& blast,
                                 View::PlayWaveVfxController& vfx)
    : _audio(audio), _blast(blast), _vfx(vfx) {}

PlayWaveManager::~PlayWaveManager() = default;

void PlayWaveManager::Initialize() {
    // The stream carries all blasts and may hold an empty value, so both are filtered before the
    // value is dereferenced.
    _sub.Add(_blast.BlastEvent().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::BlastValue& blast) {
        if (blast && blast->Name == DTO::TcgCommon::SpecialAttack::SA_GRAVITATIONAL_WAVE) OnBlast(*blast);
    }));
}

// Unsubscribes before dropping the source: a blast arriving afterwards would make Token create a
// new one that nothing cancels.
void PlayWaveManager::Dispose() {
    _sub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// The null test comes first because the others read through the pointer. The flags name the fields
// a level needs, so a level 3 wave with a direction but no coordinates passes.
bool PlayWaveManager::IsValid(const WavePayload* wave, bool checkCoordinates, bool checkDirection) {
    if (!wave) return false;
    if (checkCoordinates && !wave->Coordinates) return false;
    if (checkDirection && !wave->Direction) return false;
    return true;
}

// Kept for the scene's lifetime: waves never cancel one another.
Platform::CancellationToken PlayWaveManager::Token() {
    // Created at the first wave and then reused, so a second wave joins the first under the same
    // source.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    return _token->Token();
}

void PlayWaveManager::OnBlast(const Root::Gameplay::Models::PlayBlastTriggerModel& blast) {
    // Points into the blast and is only valid during this call. A missing payload becomes null,
    // which IsValid rejects.
    const WavePayload* wave = blast.Wave ? &*blast.Wave : nullptr;
    if (blast.Level == 1) PlayLevel1(wave);
    if (blast.Level == 2) PlayLevel2(wave);
    if (blast.Level == 3) PlayLevel3(wave);
}

// Needs both the cell and the direction. An invalid payload is logged and gives neither effect nor
// sound.
void PlayWaveManager::PlayLevel1(const WavePayload* wave) {
    if (!IsValid(wave, true, true)) {
        _log.Error("Received invalid payload for wave bast level 1!");
        return;
    }
    // The sounds below do not depend on the view, so they play even when it is gone.
    if (auto* vfx = _vfx.Get()) vfx->PlayLevel1Async(*wave->Coordinates, *wave->Direction, Token()).Forget();
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_wave_1);
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_wave_card_move);
}

// Needs the cell only, as no direction is passed to the effect.
void PlayWaveManager::PlayLevel2(const WavePayload* wave) {
    if (!IsValid(wave, true, false)) {
        _log.Error("Received invalid payload for wave bast level 2!");
        return;
    }
    if (auto* vfx = _vfx.Get()) vfx->PlayLevel2Async(*wave->Coordinates, Token()).Forget();
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_wave_2);
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_wave_card_move);
}

// Needs the direction only, as no cell is passed to the effect.
void PlayWaveManager::PlayLevel3(const WavePayload* wave) {
    if (!IsValid(wave, false, true)) {
        _log.Error("Received invalid payload for wave bast level 3!");
        return;
    }
    if (auto* vfx = _vfx.Get()) vfx->PlayLevel3Async(*wave->Direction, Token()).Forget();
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_wave_3);
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_wave_card_move);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic
