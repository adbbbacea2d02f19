/*
 * Keeps one process-wide queue of playback events, which can be counted by kind and clip name.
 */
#include "platform/audio/AudioPlayLog.h"

#include <algorithm>

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

namespace {
std::deque<AudioPlayLog::Entry>& Log() {
    static std::deque<AudioPlayLog::Entry> entries;
    return entries;
}
}  // namespace

void AudioPlayLog::Add(Kind what, const std::string& clip, float volume) {
    const PlayerLoop* loop = PlayerLoop::TryCurrent();
    auto& log = Log();
    // Dropping the oldest entry before adding holds the size at MAX_ENTRIES, so Count covers only
    // what is still kept.
    if (log.size() == MAX_ENTRIES) log.pop_front();
    // Without a current loop the frame is recorded as 0.
    log.push_back({what, clip, volume, loop ? loop->GetTime().FrameCount : 0});
}

const std::deque<AudioPlayLog::Entry>& AudioPlayLog::Entries() { return Log(); }

int AudioPlayLog::Count(Kind what, const std::string& clip) {
    return static_cast<int>(std::count_if(Log().begin(), Log().end(), [&](const Entry& entry) {
        return entry.What == what && entry.Clip == clip;
    }));
}

void AudioPlayLog::Clear() { Log().clear(); }

}  // namespace VMR::Platform
