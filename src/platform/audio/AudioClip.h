#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VMR::Platform {

// A loaded sound: its name, length and, when it was decoded, its samples (16-bit, interleaved, at its
// frequency: half of what floats take, for music held whole while it loops). A clip without samples
// plays as silence for its length; sources keep time against the length either way.
class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, int frequency = 48000, int channels = 2)
        : _name(std::move(name)), _length(lengthSeconds < 0 ? 0 : lengthSeconds), _frequency(frequency),
          _channels(channels) {}
    // A clip of the given samples (-1 to 1, clipped); its length follows from them.
    AudioClip(std::string name, const std::vector<float>& samples, int frequency, int channels);
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels);
    // A clip of the given length whose samples are decoded when first asked for (its first play); its
    // length then follows from them. A source that fails is logged once, naming `file`, and plays silence.
    using SampleSource = std::function<bool(std::vector<int16_t>& samples, std::string& error)>;
    AudioClip(std::string name, double lengthSeconds, std::string file, SampleSource source, int frequency, int channels);

    static std::shared_ptr<const AudioClip> Create(std::string name, const std::vector<float>& samples, int frequency,
                                                   int channels) {
        return std::make_shared<const AudioClip>(std::move(name), samples, frequency, channels);
    }
    // Decodes an ogg, mp3 or wav file once, at the mixer's rate in stereo. A file that cannot be decoded
    // gives a clip of zero length without samples, with one error line naming it.
    static std::shared_ptr<const AudioClip> Load(std::string name, const std::string& path);

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    long long Samples() const { return static_cast<long long>(_length * _frequency); }
    bool HasData() const { return !Decoded().empty(); }
    // Frames of Channels() samples each; ToFloat gives a sample's value from -1 to 1.
    const std::vector<int16_t>& Data() const { return Decoded(); }
    static float ToFloat(int16_t sample) { return static_cast<float>(sample) * (1.0f / 32768.0f); }
    // Whether the samples are in memory (a clip decoded on first play has none before).
    bool IsDecoded() const { return !_source; }

private:
    const std::vector<int16_t>& Decoded() const {
        if (_source) Decode();
        return _data;
    }
    void Decode() const;
    void Keep(std::vector<int16_t> samples) const;

    std::string _name;
    mutable double _length;
    int _frequency;
    int _channels;
    mutable std::vector<int16_t> _data;
    std::string _file;
    mutable SampleSource _source;
};

}  // namespace VMR::Platform
