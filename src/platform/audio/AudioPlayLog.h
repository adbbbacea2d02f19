#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VMR::Platform {

// What the audio sources were asked to do and did, in order, so a test can assert that a sound played,
// looped or ended. Headless this is all the sound there is.
class AudioPlayLog {
public:
    enum class Kind { Play, OneShot, Pause, UnPause, Stop, Loop, End };

    struct Entry {
        Kind What;
        std::string Clip;
        float Volume;
        int64_t Frame;
    };

    static void Add(Kind what, const std::string& clip, float volume);
    static const std::vector<Entry>& Entries();
    static int Count(Kind what, const std::string& clip);
    static void Clear();
};

}  // namespace VMR::Platform
