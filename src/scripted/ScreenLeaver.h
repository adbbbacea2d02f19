#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Engine;
class Scene;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Services::Scripted {

// For unattended route runs: leaves each screen while its first requests are on their way. Once a newly
// opened screen (a main scene or an overlay) has started a request, or received a server's socket message
// (the lobby's and the duel's answers, whose next ones the stand-in holds), it is replaced by a fresh copy of
// itself through the navigation, 1 frame later; that copy 2 frames after its own first request, the next
// 4, then 8 and so on (each frame tells something new only early on, while the first answers are still
// pending), up to the frame limit, or until a later copy's requests have all been answered within its
// frames. A copy that reaches its frames having seen what the last one had when it was left (no answer
// or message since) is not left there but at its next frames. The route then goes on with the last copy;
// it is held meanwhile (see Leaving). Each screen is left so once a run; an overlay whose bundle is of a
// type the leaver knows (the deck list's) gives each copy the same bundle, other screens with bundles are
// not left.
class ScreenLeaver {
public:
    static constexpr std::string_view LOG = "ScreenLeaver";
    // Followed by the frame limit.
    static constexpr std::string_view SWITCH = "--leave-frames";
    static constexpr int MAX_FRAMES = 60;
    // Left at every frame up to this many; at doubling frames after it.
    static constexpr int DENSE_FRAMES = 2;
    // A screen that starts no request within this many frames is not left.
    static constexpr int REQUEST_WAIT_FRAMES = 45;
    // A copy that does not show within this many frames ends the screen's leaving, with an error line.
    static constexpr int LOAD_WAIT_FRAMES = 900;

    ScreenLeaver(Platform::Engine& engine, int frames);
    ~ScreenLeaver();
    ScreenLeaver(const ScreenLeaver&) = delete;
    ScreenLeaver& operator=(const ScreenLeaver&) = delete;

    // While a screen is being left: the routes and the scripted player wait, so that they go on with the
    // last copy instead of a screen about to go.
    static bool Leaving();
    // The frames after its first request at which the copy after one left at `frames` is left.
    static int NextFrames(int frames);
    // The screens left so far, in order.
    const std::vector<std::string>& Left() const { return _done; }

private:
    enum class Phase { AwaitRequest, Counting, Reloading };
    struct Target {
        std::string Scene;
        bool Overlay = false;
        // Frames between a copy's first request and its replacement.
        int Frames = 1;
        Phase Now = Phase::AwaitRequest;
        uint64_t StartedBefore = 0;
        uint64_t PushedBefore = 0;
        uint64_t EndedBefore = 0;
        // What had happened since the first request when the last copy was left (exchanges started and
        // ended, socket messages): a copy that reaches its frames with the same finds the same awaits
        // pending, so it is not left again there.
        std::optional<std::array<uint64_t, 3>> LeftAt;
        // Counted from a socket message rather than a request.
        bool BySocket = false;
        // The overlay's bundle, handed to each copy.
        std::any Bundle;
        int Waited = 0;
        bool Last = false;
    };

    void OnFrame();
    void OnLoaded(const Platform::Scene& scene);
    // Makes the scene the target when it is a screen still shown and not yet left.
    void Consider(const std::string& name);
    // `happened`: what the screen had seen since its load (see Target::LeftAt).
    void Leave(const std::array<uint64_t, 3>& happened);
    void Finish(const std::string& why);
    bool Shown(const Target& target) const;

    Platform::Engine& _engine;
    int _frames;
    Navigation::NavigationService* _navigation = nullptr;
    std::optional<Target> _target;
    std::vector<std::string> _done;
    // Main screens opened while another was being left, in order.
    std::vector<std::string> _later;
    // Exchanges started before this frame's update: a request a scene starts as it is built counts.
    uint64_t _startedAtFrame = 0;
    uint64_t _pushedAtFrame = 0;
    uint64_t _endedAtFrame = 0;
    Platform::Disposable _loaded;
    Platform::PlayerLoop::HookId _hook{};
};

}  // namespace VMR::Core::Services::Scripted
