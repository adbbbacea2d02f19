#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {
class Engine;
class GameObject;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Scripted {

// A developer's stand-in for the player, for unattended runs: once a known screen has settled it taps
// what a player would (English, the terms ticked and confirmed, the developer provider, enter) through
// injected input, and presses a popup's first button so that a quitting popup ends the run with its
// reason in the log. Links are recorded, never opened. Live builds refuse it.
class ScriptedPlayer {
public:
    static constexpr std::string_view LOG = "ScriptedPlayer";
    static constexpr std::string_view SWITCH = "--scripted-player";
    // The scripted player only when no window opens (headless, or no usable display): an unattended run.
    static constexpr std::string_view WITHOUT_WINDOW_SWITCH = "--scripted-player-without-window";
    // Followed by a video key: see PrepareVideoOnDashboard.
    static constexpr std::string_view VIDEO_SWITCH = "--scripted-video";
    // Followed by a route's name: see WalkRouteOnDashboard.
    static constexpr std::string_view ROUTE_SWITCH = "--route";
    // Between two taps: past a screen's fade and the answer it starts.
    static constexpr double PAUSE_SECONDS = 0.6;
    // A target still shown this long after its tap missed it (an overlay took the tap) and is tapped
    // again; sooner, its screen is only slow to leave.
    static constexpr double RETRY_SECONDS = 5.0;
    // A target that does not react after this many taps is left alone.
    static constexpr int MAX_TAPS_PER_TARGET = 10;
    // A target that long out of a tap's reach is said once, with what takes the tap instead.
    static constexpr double BLOCKED_SAID_SECONDS = 10.0;

    // What a screen wants tapped next, below the screen; null for nothing yet.
    using Decide = std::function<Platform::GameObject*(Platform::GameObject& screen)>;
    // What the screen shows now, when one target moves it on through several states (the pages of an
    // overlay): each state's tap is a target of its own.
    using State = std::function<std::string(Platform::GameObject& screen)>;
    struct Screen {
        std::string Scene;
        std::string Path;  // from the scene's root object
        Decide Next;
        State Now = nullptr;
        // How long each state stays on screen before its tap, for a screen that plays something (bars,
        // clips) that a run's pictures should show.
        double Dwell = 0.0;
    };

    explicit ScriptedPlayer(Platform::Engine& engine);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // False, with an error line, in a live build.
    static bool Allowed();

    // Once the dashboard shows, the video system prepares this video as a card shown there would, so
    // that a file the start-up download left out is fetched on demand.
    void PrepareVideoOnDashboard(std::string videoKey) { _dashboardVideo = std::move(videoKey); }
    // Once the dashboard shows, walks the named route ("all": every one; see ScriptedRoutes). False, with
    // an error line naming the known routes, for an unknown name.
    bool WalkRouteOnDashboard(const std::string& name);
    // False, with that same line, for an unknown name.
    static bool IsRoute(const std::string& name);
    // The routes walked to their end so far.
    const std::vector<std::string>& WalkedRoutes() const { return *_walked; }

    // Every tap so far, as "Scene/path".
    const std::vector<std::string>& Taps() const { return _taps; }
    // The pages the client asked the browser to open.
    const std::vector<std::string>& OpenedPages() const { return _opener.Opened; }
    // The screens it knows, in the order they are looked at.
    static std::vector<Screen> DefaultScreens();

private:
    void OnFrame();
    void PrepareDashboardVideo();
    void StartRoutes();
    bool TapIfSettled(const Screen& screen);
    Platform::GameObject* Find(const std::string& scene, const std::string& path) const;

    Platform::Engine& _engine;
    Platform::RecordingUrlOpener _opener;
    Platform::SystemBrowser::Override _browser{_opener};
    std::vector<Screen> _screens;
    std::vector<std::string> _taps;
    struct Tapped {
        int Count = 0;
        double At = 0.0;
    };
    std::map<std::string, Tapped> _tapped;
    struct Blocked {
        double Since = 0.0;
        bool Said = false;
    };
    std::map<std::string, Blocked> _blocked;
    // When each dwelling state was first seen.
    std::map<std::string, double> _seenAt;
    size_t _pagesLogged = 0;
    std::string _dashboardVideo;
    bool _dashboardVideoStarted = false;
    std::vector<std::string> _routes;
    bool _routesStarted = false;
    // Shared with the walk, which may outlive the player at the end of a run.
    std::shared_ptr<std::vector<std::string>> _walked = std::make_shared<std::vector<std::string>>();
    double _nextTapAt = 0.0;
    Platform::PlayerLoop::HookId _hook{};
};

}  // namespace VMR::Core::Services::Scripted
