/*
 * Presses keys through the static Input state and checks which services the shortcuts call, and in
 * what order. Each service is replaced by a double that writes to one shared journal, bound into
 * the container before the shell starts on a chosen scene. A test then strokes keys, steps the
 * loop and compares the journal. The scene and the duel double's two flags decide the outcome, so
 * they are set before the stroke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AuthNetServiceV2.h"
#include "account/ReconnectionService.h"
#include "contracts/LogCapture.h"
#include "duel/client/DuelFacade.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/settings/SettingsService.h"
#include "platform/app/Input.h"
#include "platform/loop/TestLoop.h"
#include "shell/NavigationWorld.h"
#include "shell/navigation/NavigationService.h"
#include "app/ShortcutsService.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Navigation::NavigationService;
using Strings = std::vector<std::string>;

namespace {

// Every collaborator writes what it was asked into one journal.
struct Journal {
    // One list for all the doubles keeps the order across services visible, such as the footer
    // being cleared before the logout.
    Strings Calls;
};

class JournalAuth final : public Core::Services::Network::Auth::AuthNetServiceV2 {
public:
    explicit JournalAuth(Journal& journal) : _journal(journal) {}
    void Logout() override { _journal.Calls.push_back("logout"); }

    // Completes at once with no code and leaves no entry, so it cannot disturb a journal
    // comparison.
    VMR::Platform::Task<std::optional<std::string>> GetLoginCodeAsync(VMR::Platform::CancellationToken) override {
        co_return std::nullopt;
    }

private:
    Journal& _journal;
};
class JournalReconnection final : public Core::Services::Reconnection::ReconnectionService {
public:
    // Never initialised: the recovery's own collaborators are not needed here.
    JournalReconnection(DiContainer& unused, Journal& journal) : ReconnectionService(unused), _journal(journal) {}
    void Reconnect() override { _journal.Calls.push_back("reconnect"); }

private:
    Journal& _journal;
};
class JournalSettings final : public Core::Services::Settings::SettingsService {
public:
    explicit JournalSettings(Journal& journal) : _journal(journal) {}
    void Open() override { _journal.Calls.push_back("settings"); }

private:
    Journal& _journal;
};
class JournalLoading final : public Core::Scenes::Transition::Loading::LoadingService {
public:
    explicit JournalLoading(Journal& journal) : _journal(journal) {}
    void EnableBlockingLoading(bool visible, const std::optional<std::string>&) override {
        _journal.Calls.push_back(visible ? "loading on" : "loading off");
    }
    void Hide() override { _journal.Calls.push_back("hide loading"); }

private:
    Journal& _journal;
};
class JournalLayout final : public Core::Services::Layout::LayoutService {
public:
    explicit JournalLayout(Journal& journal) : _journal(journal) {}
    // A null model is the request to clear the footer, and F9 is expected to send it.
    void ShowFooter(std::shared_ptr<const Core::Services::Layout::LayoutFooterModel> model) override {
        _journal.Calls.push_back(model ? "footer" : "clear footer");
    }

private:
    Journal& _journal;
};
class JournalDuel final : public Core::Services::Duel::DuelFacade {
public:
    explicit JournalDuel(Journal& journal) : _journal(journal) {}
    bool IsReconnecting() const override { return Reconnecting; }
    Task<bool> PauseDuelAsync(CancellationToken) override {
        _journal.Calls.push_back("pause");
        co_return Answer;
    }
    Task<bool> ResumeDuelAsync(CancellationToken) override {
        _journal.Calls.push_back("resume");
        co_return Answer;
    }
    // While true, F9 and F5 are expected to do nothing.
    bool Reconnecting = false;
    // Returned by both pause and resume; false makes the pause shortcut log a failure.
    bool Answer = true;

private:
    Journal& _journal;
};

class ShortcutsServiceTest : public ::testing::Test {
protected:
    // Input is static, so it is reset on both sides of a test: a key left down would otherwise
    // carry over.
    ShortcutsServiceTest() { Input::Reset(); }
    ~ShortcutsServiceTest() override { Input::Reset(); }

    // The bindings are in place before Shell.Start so that the shortcuts service is given the
    // doubles. The instances are members of the fixture and stay owned by it. The scene is checked
    // because the Escape shortcut depends on it.
    void Start(const std::string& firstScene) {
        auto& container = Shell.Container;
        container.Bind<Core::Scenes::Context::Popup::PopupService>().To<Tests::RecordingPopupService>();
        container.Bind<Core::Services::Network::Auth::AuthNetServiceV2>().FromInstance(Auth);
        container.Bind<Core::Services::Reconnection::ReconnectionService>().FromInstance(Reconnection);
        container.Bind<Core::Services::Settings::SettingsService>().FromInstance(Settings);
        container.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
        container.Bind<Core::Services::Layout::LayoutService>().FromInstance(Layout);
        container.Bind<Core::Services::Duel::DuelFacade>().FromInstance(Duel);
        container.BindInterfacesAndSelfTo<Core::Services::Shortcuts::ShortcutsService>();
        Shell.Start(firstScene);
        EXPECT_EQ(Shell.Nav().CurrentSceneName(), firstScene);
    }

    // Presses and holds the keys for a frame, then releases the last one: a release is what fires.
    Strings Stroke(std::vector<KeyCode> keys) {
        // Clearing first makes the returned list belong to this stroke alone. The key list must
        // not be empty, since back() has no meaning on an empty vector.
        Log.Calls.clear();
        for (const KeyCode key : keys) Input::PressKey(key);
        Loop.StepFrames(1);
        // Only the last key goes up here, so Ctrl and Shift still read as held in the frame where
        // F7 or F8 is released. This is why modifiers come first in each key list.
        Input::ReleaseKey(keys.back());
        Loop.StepFrames(1);
        // Lets go of the modifiers as well; the last key is released a second time, and the table
        // expects no second entry from that.
        for (const KeyCode key : keys) Input::ReleaseKey(key);
        Loop.StepFrames(2);
        return Log.Calls;
    }

    TestLoop Loop;
    Tests::LogCapture Logs;
    // Declared before the doubles, which keep references to it.
    Journal Log;
    JournalAuth Auth{Log};
    // An empty container that exists just to satisfy the base constructor of the reconnection
    // double.
    DiContainer NoServices;
    JournalReconnection Reconnection{NoServices, Log};
    JournalSettings Settings{Log};
    JournalLoading Loading{Log};
    JournalLayout Layout{Log};
    JournalDuel Duel{Log};
    // Declared last, so it is destroyed first, while the instances bound into its container are
    // still alive.
    Tests::NavigationWorld Shell{Loop, {"AuthScene", "DashboardV2Scene"}};
};

TEST_F(ShortcutsServiceTest, KeyTableOnTheSignInScene) {
    Start("AuthScene");
    struct Case {
        const char* Name;
        std::vector<KeyCode> Keys;
        Strings Expected;
    };
    // The pause and resume rows use the left and the right modifiers in turn, so both sides are
    // exercised. The next two rows each leave out one modifier and expect silence.
    const std::vector<Case> cases = {
        {"F9 logs out", {KeyCode::F9}, {"clear footer", "hide loading", "logout"}},
        {"F5 reconnects", {KeyCode::F5}, {"reconnect"}},
        {"Escape opens the settings", {KeyCode::Escape}, {"settings"}},
        {"Ctrl+Shift+F7 pauses", {KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::F7}, {"pause"}},
        {"Ctrl+Shift+F8 resumes", {KeyCode::RightControl, KeyCode::RightShift, KeyCode::F8}, {"resume"}},
        {"Ctrl+F7 without Shift", {KeyCode::LeftControl, KeyCode::F7}, {}},
        {"Shift+F8 without Ctrl", {KeyCode::LeftShift, KeyCode::F8}, {}},
        {"F2 is no shortcut", {KeyCode::F2}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Stroke(c.Keys), c.Expected) << c.Name;
}

// The closing F5 works on the same scene once the flag is cleared, which shows that the
// reconnection, and not the dashboard, held the keys back.
TEST_F(ShortcutsServiceTest, EscapeElsewhereAndEverythingDuringAReconnectionDoNothing) {
    Start("DashboardV2Scene");
    EXPECT_EQ(Stroke({KeyCode::Escape}), Strings{});
    Duel.Reconnecting = true;
    EXPECT_EQ(Stroke({KeyCode::F9}), Strings{});
    EXPECT_EQ(Stroke({KeyCode::F5}), Strings{});
    Duel.Reconnecting = false;
    EXPECT_EQ(Stroke({KeyCode::F5}), Strings{"reconnect"});
}

TEST_F(ShortcutsServiceTest, OneShortcutPerFrameAndTheDuelAnswerIsLogged) {
    Start("AuthScene");
    // F9 and F5 released in the same frame: only the first in the check order fires.
    Input::PressKey(KeyCode::F9);
    // Done by hand because Stroke releases just its last key in the frame that fires, and this
    // case needs two releases together.
    Input::PressKey(KeyCode::F5);
    Loop.StepFrames(1);
    // Cleared after the frame with the keys down, so the comparison covers the releases alone.
    Log.Calls.clear();
    Input::ReleaseKey(KeyCode::F9);
    Input::ReleaseKey(KeyCode::F5);
    Loop.StepFrames(2);
    EXPECT_EQ(Log.Calls, (Strings{"clear footer", "hide loading", "logout"}));

    Duel.Answer = false;
    Stroke({KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::F7});
    bool logged = false;
    // The whole line must match, whatever its level, and one match anywhere in the captured log is
    // enough.
    for (const auto& [level, line] : Logs.Lines) logged |= line == "ShortcutsService | Pause call result : failure";
    EXPECT_TRUE(logged);
}

}  // namespace
