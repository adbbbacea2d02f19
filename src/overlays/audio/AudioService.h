#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "overlays/audio/AudioCollectionSounds.h"
#include "overlays/audio/AudioCraftSounds.h"
#include "overlays/audio/AudioLoopTransition.h"
#include "overlays/audio/AudioMiscSounds.h"
#include "overlays/audio/AudioMusics.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioReader.h"
#include "overlays/audio/AudioUiSounds.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/persistance/DeviceSettings.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {

// The one entry point for music and sounds: each request becomes a handle at the stored volume,
// published for the audio scene's player and returned to the caller, who stops it by disposing it.
// At most one music is held; sounds are listed until their handles are disposed.
class AudioService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "AudioService";
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.6f;
    static constexpr float DEFAULT_SOUND_VOLUME = 0.6f;

    using Handle = std::shared_ptr<Utils::IVerifiableDisposable>;
    using Sounds = std::vector<std::shared_ptr<AudioReader>>;

    using Inject = Platform::Deps<Persistance::PersistanceService>;
    explicit AudioService(Persistance::PersistanceService& persistance);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The handles to play, for the player.
    Platform::Observable<std::shared_ptr<AudioReader>> ReadEvent() const { return _readEvent->AsObservable(); }
    // A held music that was disposed meanwhile (stopped, or its clip failed) counts as none.
    bool IsMusicReading() const;

    Handle PlayMusic(AudioMusics music, AudioLoopTransition transition);
    // None for a blank key, and for the music already playing, which goes on untouched.
    virtual Handle PlayMusic(const std::string& key, AudioLoopTransition transition);
    void StopMusic();

    Handle PlaySound(AudioMiscSounds sound, std::optional<AudioLoopTransition> transition = std::nullopt, float delay = 0.0f);
    Handle PlaySound(AudioUiSounds sound, std::optional<AudioLoopTransition> transition = std::nullopt, float delay = 0.0f);
    Handle PlaySound(AudioCollectionSounds sound, std::optional<AudioLoopTransition> transition = std::nullopt,
                     float delay = 0.0f);
    Handle PlaySound(AudioCraftSounds sound, std::optional<AudioLoopTransition> transition = std::nullopt, float delay = 0.0f);
    Handle PlaySound(AudioPlaySounds sound, std::optional<AudioLoopTransition> transition = std::nullopt, float delay = 0.0f);
    // No transition plays a one-shot; the handle stops the sound, absent when nothing plays (a blank key,
    // or the effects volume at 0).
    virtual Handle PlaySound(const std::string& key, std::optional<AudioLoopTransition> transition = std::nullopt,
                             float delay = 0.0f);

    // The live sound handles, in editor runs only.
    std::optional<Sounds> GetSounds() const;

protected:
    // For recording doubles: no settings, nothing published.
    AudioService();

private:
    void OnDeviceSettingChanged(Systems::Persistance::DeviceSettings setting);
    float StoredVolume(Systems::Persistance::DeviceSettings setting, float defaultValue) const;

    Persistance::PersistanceService* _persistance = nullptr;
    std::shared_ptr<AudioReader> _music;
    // Shared with the handles' dispose listeners, which may outlive the service.
    std::shared_ptr<Sounds> _sounds;
    std::unique_ptr<Platform::Subject<std::shared_ptr<AudioReader>>> _readEvent;
    Platform::Disposable _settingSubscription;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Audio
