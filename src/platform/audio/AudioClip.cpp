/*
 * Builds clips from floats, from 16-bit samples, from a file or from a source that decodes on
 * demand. Paths that yield samples end in Keep, which trims them and derives the length. Decode
 * and Keep are const but write mutable fields, so the first Data or HasData call on a deferred
 * clip can change its Length.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

namespace {
// Rounds to the nearest step: 0.5 becomes 16384, while 1.0 scales to 32768 and is clamped to
// 32767.
std::vector<int16_t> ToSamples(const std::vector<float>& values) {
    std::vector<int16_t> samples(values.size());
    // The decoder's scale: -1 is the lowest sample, full scale up the highest.
    for (size_t i = 0; i < values.size(); ++i)
        samples[i] = static_cast<int16_t>(std::clamp(std::lround(values[i] * 32768.0f), -32768L, 32767L));
    return samples;
}
}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int frequency, int channels)
    : AudioClip(std::move(name), ToSamples(samples), frequency, channels) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : _name(std::move(name)), _length(0.0), _frequency(std::max(1, frequency)), _channels(std::max(1, channels)) {
    Keep(std::move(samples));
}

AudioClip::AudioClip(std::string name, double lengthSeconds, std::string file, SampleSource source, int frequency,
                     int channels)
    : _name(std::move(name)), _length(lengthSeconds < 0 ? 0 : lengthSeconds), _frequency(std::max(1, frequency)),
      _channels(std::max(1, channels)), _file(std::move(file)), _source(std::move(source)) {}

void AudioClip::Keep(std::vector<int16_t> samples) const {
    // Drops a trailing partial frame: 7 stereo samples become 6. The constructors leading here
    // raise the channel count to at least 1, so the divisor is not zero.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(_channels));
    // A decode grows its buffer as it goes; the clip stays in memory as long as it is loaded, so not the slack.
    samples.shrink_to_fit();
    _data = std::move(samples);
    // Whole frames over the rate: 96000 stereo samples at 48000 give 1.0 second.
    _length = static_cast<double>(_data.size() / static_cast<size_t>(_channels)) / _frequency;
}

void AudioClip::Decode() const {
    // Taken out and cleared before it runs, so a failed decode is not tried again and the captures
    // are freed on return.
    const SampleSource source = std::move(_source);
    _source = nullptr;
    std::string error;
    std::vector<int16_t> samples;
    if (!source(samples, error)) {
        PlatformLog::Error("AudioClip: the clip " + _name + " ('" + _file + "') cannot be decoded (" + error + "); it plays as silence");
        // The length given at construction stays, so sources still keep time against it.
        return;
    }
    Keep(std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string name, const std::string& path) {
    std::string error;
    std::vector<int16_t> samples;
    if (!FfmpegAudioDecoder::Decode(path, FfmpegAudioDecoder::OutputRate, samples, error)) {
        PlatformLog::Error("AudioClip: the clip " + name + " cannot be decoded (" + error + "); it plays as silence");
        return std::make_shared<const AudioClip>(std::move(name), 0.0, FfmpegAudioDecoder::OutputRate, 2);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), FfmpegAudioDecoder::OutputRate, 2);
}

}  // namespace VMR::Platform
