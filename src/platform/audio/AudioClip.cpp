#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : _name(std::move(name)), _length(0.0), _frequency(std::max(1, frequency)), _channels(std::max(1, channels)),
      _data(std::move(samples)) {
    _data.resize(_data.size() - _data.size() % static_cast<size_t>(_channels));
    _length = static_cast<double>(_data.size() / static_cast<size_t>(_channels)) / _frequency;
}

AudioClip::AudioClip(std::string name, double lengthSeconds, std::string file, SampleSource source, int frequency,
                     int channels)
    : _name(std::move(name)), _length(lengthSeconds < 0 ? 0 : lengthSeconds), _frequency(std::max(1, frequency)),
      _channels(std::max(1, channels)), _file(std::move(file)), _source(std::move(source)) {}

void AudioClip::Decode() const {
    const SampleSource source = std::move(_source);
    _source = nullptr;
    std::string error;
    std::vector<float> samples;
    if (!source(samples, error)) {
        PlatformLog::Error("AudioClip: the clip " + _name + " ('" + _file + "') cannot be decoded (" + error + "); it plays as silence");
        return;
    }
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(_channels));
    _data = std::move(samples);
    _length = static_cast<double>(_data.size() / static_cast<size_t>(_channels)) / _frequency;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string name, const std::string& path) {
    std::string error;
    std::vector<float> samples;
    if (!FfmpegAudioDecoder::Decode(path, FfmpegAudioDecoder::OutputRate, samples, error)) {
        PlatformLog::Error("AudioClip: the clip " + name + " cannot be decoded (" + error + "); it plays as silence");
        return std::make_shared<const AudioClip>(std::move(name), 0.0, FfmpegAudioDecoder::OutputRate, 2);
    }
    return Create(std::move(name), std::move(samples), FfmpegAudioDecoder::OutputRate, 2);
}

}  // namespace VMR::Platform
