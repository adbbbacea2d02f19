#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace VMR::Platform {

// What the audio sources were asked to do and did, in order, so a test can assert that a sound played,
// looped or ended. Headless this is all the sound there is. It keeps the newest MAX_ENTRIES (about 300 KB):
// a session of hours would otherwise grow it with every click.
class AudioPlayLog {
public:
    static constexpr std::size_t MAX_ENTRIES = 4096;

    enum class Kind { Play, OneShot, Pause, UnPause, Stop, Loop, End };

    struct Entry {
        Kind What;
        std::string Clip;
        float Volume;
        int64_t Frame;
    };

    static void Add(Kind what, const std::string& clip, float volume);
    static const std::deque<Entry>& Entries();
    static int Count(Kind what, const std::string& clip);
    static void Clear();
};

}  // namespace VMR::Platform
