/*
 * Sums playing sources and one-shots into a zeroed stereo buffer, then clamps the total. Mix keeps
 * one voice per listed source, keyed by id, whose cursor Add advances by what it writes; the
 * source's clock resets that cursor only when the generations differ. One-shots live here with
 * cursors of their own, and take volume, mute and pitch from their owner on each pass.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace VMR::Platform {

namespace {
// More one-shots than this at once and the oldest give way.
constexpr size_t MaxOneShots = 64;
}  // namespace

void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale, AudioSource& owner) {
    // HasData decodes a deferred clip now, and a clip without samples never takes a slot.
    if (!clip || !clip->HasData()) return;
    if (_oneShots.size() >= MaxOneShots) _oneShots.erase(_oneShots.begin());
    _oneShots.push_back({std::move(clip), Handle<AudioSource>(&owner), volumeScale, 0.0});
}

bool AudioMixer::Add(const AudioClip& clip, double& cursor, float volume, float pitch, bool loop, float* out,
                     size_t frames) const {
    const std::vector<int16_t>& data = clip.Data();
    const auto channels = static_cast<size_t>(clip.Channels());
    const size_t length = data.size() / channels;
    if (length == 0) return false;
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz steps by 0.5.
    const double step = static_cast<double>(pitch) * clip.Frequency() / _rate;
    // A mono clip feeds both outputs from its one channel.
    const auto sample = [&](size_t frame, size_t channel) { return AudioClip::ToFloat(data[frame * channels + std::min(channel, channels - 1)]); };
    for (size_t i = 0; i < frames; ++i) {
        if (cursor >= static_cast<double>(length)) {
            if (!loop) return false;
            // Keeps the fraction: cursor 100.25 in a 100-frame clip resumes at 0.25.
            cursor = std::fmod(cursor, static_cast<double>(length));
        }
        // Linear interpolation between neighbouring frames, wrapping into the start when looping.
        const auto at = static_cast<size_t>(cursor);
        const auto weight = static_cast<float>(cursor - static_cast<double>(at));
        // Without looping the last frame blends with itself, so nothing past the end is read.
        const size_t next = at + 1 < length ? at + 1 : (loop ? 0 : at);
        for (size_t channel = 0; channel < 2; ++channel) {
            const float value = sample(at, channel) + (sample(next, channel) - sample(at, channel)) * weight;
            out[i * 2 + channel] += value * volume;
        }
        cursor += step;
    }
    return loop || cursor < static_cast<double>(length);
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (auto& [id, voice] : _voices) voice.Seen = false;
    const float listener = AudioListener::Volume();
    for (AudioSource* source : AudioSource::All()) {
        Voice& voice = _voices[source->Id()];
        voice.Seen = true;
        const auto& clip = source->Clip();
        if (!clip) continue;
        // A new voice starts at generation 0 and cursor 0, which matches a source that has not
        // jumped yet.
        if (voice.Generation != source->Generation()) {
            voice.Generation = source->Generation();
            voice.Cursor = source->Time() * clip->Frequency();
        }
        // IsPlaying is tested first, so an idle source does not trigger its clip's decode.
        if (!source->IsPlaying() || !clip->HasData()) continue;
        // A muted source is still added, at zero volume, so its cursor moves on and unmuting
        // resumes at the right place.
        const float volume = source->Mute ? 0.0f : source->Volume() * listener;
        Add(*clip, voice.Cursor, volume, source->Pitch(), source->Loop, out, frames);
    }
    // Voices whose source is no longer listed go here, using the marks set above.
    std::erase_if(_voices, [](const auto& entry) { return !entry.second.Seen; });
    std::erase_if(_oneShots, [&](OneShot& shot) {
        AudioSource* owner = shot.Owner.Get();
        // A one-shot ends with its source (destroyed or disabled).
        if (!owner || !owner->IsActiveAndEnabled()) return true;
        const float volume = owner->Mute ? 0.0f : owner->Volume() * shot.VolumeScale * listener;
        return !Add(*shot.Clip, shot.Cursor, volume, owner->Pitch(), false, out, frames);
    });
    for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace VMR::Platform
