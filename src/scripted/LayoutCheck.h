#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "scripted/LayoutRules.h"

namespace VMR::Platform {
class Engine;
class Scene;
}

namespace VMR::Core::Services::Scripted {

class LayoutBars;

// For unattended route runs: at each named step of a route, the screens shown are read against the
// layout rules (every loaded scene's labels, the top screen's interactive elements, the layout's bars),
// at the window's size, which the rules' pixel sizes assume to be 1280 x 720. Each failure is logged
// once a route, as "<route> at "<step>": <rule> <path>: <detail>". A step reached while the screen still
// changes (a scene change's cover fading, the navigation busy, the loading overlay up, a bar sliding) is
// read once it has settled.
class LayoutCheck {
public:
    static constexpr std::string_view LOG = "LayoutCheck";
    static constexpr std::string_view SWITCH = "--layout-check";
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    // A step whose screen is still changing after this long, and ten frames a second of it, is read as it is.
    static constexpr double SETTLE_SECONDS = 5.0;

    // `clockRate`: how many times faster than real time the frame clock runs. The settle's seconds stay
    // real ones, since a screen may be waiting on an answer, which takes real time.
    explicit LayoutCheck(Platform::Engine& engine, double clockRate = 1.0);
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    // What the screens shown now break: the rules over the engine's loaded scenes.
    std::vector<LayoutFailure> CheckNow();
    // Every failure logged so far.
    size_t FailureCount() const { return _count; }
    // Called with the route and the step each time a step is read, as it is read (a picture of it, say).
    using ReadWatcher = std::function<void(std::string_view route, std::string_view step)>;
    void OnRead(ReadWatcher watcher) { _onRead = std::move(watcher); }

private:
    void OnFrame();
    void OnStep(std::string_view route, std::string_view step);
    void Check(const std::string& route, const std::string& step);
    // Nothing changes the screen: the navigation idle, its cover neither shown nor taking taps, no loading
    // overlay, the bars at rest, no turn banner crossing and no one-shot motion running.
    bool Settled() const;
    // The overlay that navigation shows on top (by its canvases' order, the newer of equals), else the
    // main scene with its sub-scenes; never the layout's bars, which every screen keeps over it.
    std::vector<const Platform::Scene*> TopScreen() const;

    Platform::Engine& _engine;
    // The settle's seconds on the frame clock.
    double _settleSeconds;
    std::unique_ptr<LayoutBars> _bars;
    std::string _route;
    struct Pending {
        std::string Route;
        std::string Step;
        double At = 0.0;
        // Frames drawn since: a stalled machine draws few, and the screen's slides move by frames.
        int Frames = 0;
    };
    std::optional<Pending> _pending;
    std::set<std::string> _logged;
    size_t _count = 0;
    ReadWatcher _onRead;
    Platform::PlayerLoop::HookId _hook{};
};

}  // namespace VMR::Core::Services::Scripted
