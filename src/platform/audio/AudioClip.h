#pragma once

#include <string>

namespace VMR::Platform {

// A loaded sound: its name and length. Nothing is decoded or heard here; sources only keep time
// against the length.
class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, int frequency = 48000, int channels = 2)
        : _name(std::move(name)), _length(lengthSeconds < 0 ? 0 : lengthSeconds), _frequency(frequency),
          _channels(channels) {}

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    long long Samples() const { return static_cast<long long>(_length * _frequency); }

private:
    std::string _name;
    double _length;
    int _frequency;
    int _channels;
};

}  // namespace VMR::Platform
