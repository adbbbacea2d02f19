/*
 * Turns requests for music and sounds into AudioReader handles and publishes each new one through
 * _readEvent for whoever plays them. It holds at most one music, and a list of sounds that have
 * not been disposed. Volumes come from the stored device settings, or from defaults without a
 * persistence service. After Initialize, a changed setting is passed on to the handles still held.
 */
#include "overlays/audio/AudioService.h"

#include <algorithm>

#include "contracts/helpers/StringUtils.h"
#include "platform/app/Application.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Services::Audio {

using Systems::Persistance::DeviceSettings;

AudioService::AudioService()
    : _sounds(std::make_shared<Sounds>()), _readEvent(std::make_unique<Platform::Subject<std::shared_ptr<AudioReader>>>()) {}

// Delegates first, so the list and the event exist here too. Just the address is kept, so the
// persistence service has to outlive this object's use of it.
AudioService::AudioService(Persistance::PersistanceService& persistance) : AudioService() { _persistance = &persistance; }

// The subscribed lambda holds a bare this, so it is cut off before the members are destroyed.
AudioService::~AudioService() { _settingSubscription.Dispose(); }

void AudioService::Initialize() {
    if (!_persistance) return;
    _settingSubscription =
        _persistance->DeviceSettingEvent().Subscribe([this](DeviceSettings setting) { OnDeviceSettingChanged(setting); });
}

void AudioService::Dispose() {
    _settingSubscription.Dispose();
    _readEvent->OnCompleted();
}

// A caller may dispose the music through its own handle, which leaves _music set, so the pointer
// alone does not tell.
bool AudioService::IsMusicReading() const { return _music && !_music->IsDisposed(); }

float AudioService::StoredVolume(DeviceSettings setting, float defaultValue) const {
    return _persistance ? _persistance->GetFloat(setting, defaultValue) : defaultValue;
}

AudioService::Handle AudioService::PlayMusic(AudioMusics music, AudioLoopTransition transition) {
    return PlayMusic(Utils::StringUtils::SanitizeEnum(music), transition);
}

AudioService::Handle AudioService::PlayMusic(const std::string& key, AudioLoopTransition transition) {
    if (Utils::StringUtils::IsBlank(key)) {
        _log.Error("Cannot play music with a null or empty key!");
        return nullptr;
    }
    // A disposed music of the same key plays again: its clip may have failed before the content was there.
    if (IsMusicReading() && _music->Key() == key) return nullptr;
    const float volume = StoredVolume(DeviceSettings::Music, DEFAULT_MUSIC_VOLUME);
    // The old music's dispose event goes out before the new handle is published, so listeners see
    // the end of one before the start of the next.
    if (_music) _music->Dispose();
    _music = std::make_shared<AudioReader>(key, volume, transition, 0.0f);
    _readEvent->OnNext(_music);
    return _music;
}

void AudioService::StopMusic() {
    if (_music) _music->Dispose();
    _music.reset();
}

// The enum overloads differ just in the type they accept; each converts its member to the key text
// and leaves the rest to the string overload.
AudioService::Handle AudioService::PlaySound(AudioMiscSounds sound, std::optional<AudioLoopTransition> transition, float delay) {
    return PlaySound(Utils::StringUtils::SanitizeEnum(sound), transition, delay);
}
AudioService::Handle AudioService::PlaySound(AudioUiSounds sound, std::optional<AudioLoopTransition> transition, float delay) {
    return PlaySound(Utils::StringUtils::SanitizeEnum(sound), transition, delay);
}
AudioService::Handle AudioService::PlaySound(AudioCollectionSounds sound, std::optional<AudioLoopTransition> transition,
                                             float delay) {
    return PlaySound(Utils::StringUtils::SanitizeEnum(sound), transition, delay);
}
AudioService::Handle AudioService::PlaySound(AudioCraftSounds sound, std::optional<AudioLoopTransition> transition, float delay) {
    return PlaySound(Utils::StringUtils::SanitizeEnum(sound), transition, delay);
}
AudioService::Handle AudioService::PlaySound(AudioPlaySounds sound, std::optional<AudioLoopTransition> transition, float delay) {
    return PlaySound(Utils::StringUtils::SanitizeEnum(sound), transition, delay);
}

AudioService::Handle AudioService::PlaySound(const std::string& key, std::optional<AudioLoopTransition> transition, float delay) {
    if (Utils::StringUtils::IsBlank(key)) {
        _log.Error("Cannot play sound with a null or empty key!");
        return nullptr;
    }
    const float volume = StoredVolume(DeviceSettings::Effects, DEFAULT_SOUND_VOLUME);
    // With effects at 0 no handle is made, so raising the volume later does not bring this sound
    // in. PlayMusic has no such test: a music requested at 0 stays held and becomes audible when
    // the setting rises.
    if (volume <= 0.0f) return nullptr;
    auto reader = std::make_shared<AudioReader>(key, volume, transition, delay);
    _sounds->push_back(reader);
    // The caller may keep the handle longer than this service lives, so the listener holds the
    // list weakly and does nothing once it is gone.
    std::weak_ptr<Sounds> sounds = _sounds;
    // Used for comparison only. A shared pointer in the listener would make the reader own itself
    // through its own event.
    const AudioReader* raw = reader.get();
    reader->DisposeEvent().Subscribe([sounds, raw](Platform::Unit) {
        if (auto list = sounds.lock()) std::erase_if(*list, [raw](const auto& held) { return held.get() == raw; });
    });
    // Published after the listener is in place, so a sound disposed during this very call still
    // leaves the list.
    _readEvent->OnNext(reader);
    return reader;
}

std::optional<AudioService::Sounds> AudioService::GetSounds() const {
    if (!Platform::Application::IsEditor()) return std::nullopt;
    // Copies the list, so the caller cannot add or remove entries, though the handles in it are
    // the live ones.
    return *_sounds;
}

void AudioService::OnDeviceSettingChanged(DeviceSettings setting) {
    if (setting == DeviceSettings::Effects) {
        if (_sounds->empty()) return;
        const float volume = StoredVolume(DeviceSettings::Effects, DEFAULT_SOUND_VOLUME);
        // A copy: a volume change may end a handle, which takes it off the list.
        const Sounds live = *_sounds;
        for (const auto& sound : live) sound->SetVolume(volume);
    } else if (setting == DeviceSettings::Music) {
        // A music that was already disposed just remembers the new volume, as AudioReader no
        // longer touches its source.
        if (_music) _music->SetVolume(StoredVolume(DeviceSettings::Music, DEFAULT_MUSIC_VOLUME));
    }
}

}  // namespace VMR::Core::Services::Audio
