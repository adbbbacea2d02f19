#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "shell/scripted/LayoutRules.h"

namespace VMR::Platform {
class Engine;
class Scene;
}

namespace VMR::Core::Services::Scripted {

class LayoutBars;

// For unattended route runs: at each named step of a route, the screens shown are read against the
// layout rules (every loaded scene's labels, the top screen's interactive elements, the layout's bars),
// at the window's size, which the rules' pixel sizes assume to be 1280 x 720. Each failure is logged
// once a route, as "<route> at "<step>": <rule> <path>: <detail>".
class LayoutCheck {
public:
    static constexpr std::string_view LOG = "LayoutCheck";
    static constexpr std::string_view SWITCH = "--layout-check";
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    explicit LayoutCheck(Platform::Engine& engine);
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    // What the screens shown now break: the rules over the engine's loaded scenes.
    std::vector<LayoutFailure> CheckNow();
    // Every failure logged so far.
    size_t FailureCount() const { return _count; }

private:
    void OnFrame();
    void OnStep(std::string_view route, std::string_view step);
    // The newest overlay that navigation shows, else the main scene with its sub-scenes; never the
    // layout's bars, which every screen keeps over it.
    std::vector<const Platform::Scene*> TopScreen() const;

    Platform::Engine& _engine;
    std::unique_ptr<LayoutBars> _bars;
    std::string _route;
    std::set<std::string> _logged;
    size_t _count = 0;
    Platform::PlayerLoop::HookId _hook{};
};

}  // namespace VMR::Core::Services::Scripted
