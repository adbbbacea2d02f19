#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/WindowDevice.h"
#include "platform/app/Input.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

extern char** environ;

namespace VMR::Platform {
namespace {

// An X server of our own on a display it picks itself (-displayfd), ended by its pid.
class XServer {
public:
    XServer() {
        const char* binary = "/usr/bin/Xvfb";
        if (!std::filesystem::exists(binary)) {
            _skip = "Xvfb is not installed (Debian xvfb)";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            _skip = "no pipe for Xvfb";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
        if (posix_spawn(&_pid, binary, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
            _pid = 0;
            _skip = "Xvfb cannot be started";
        }
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (_pid && poll(&wait, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        close(fds[0]);
        if (_pid && number.empty()) _skip = "Xvfb did not report its display";
        if (!number.empty()) Display = ":" + number;
    }
    ~XServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
    }
    const std::string& Skip() const { return _skip; }
    std::string Display;

private:
    pid_t _pid = 0;
    std::string _skip;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!server.Skip().empty()) GTEST_SKIP() << server.Skip();
        previousDisplay = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", server.Display.c_str(), 1);
        Screen::Reset();
        Input::Reset();
        EventSystem::ClearPendingInput();
        Application::SetReadOnlyDataPath(VMR_SOURCE_DIR "/data");
        display = Display::Open(engine, true);
        if (display->GetMode() != Display::Mode::Window) GTEST_SKIP() << "SDL made no window on " << server.Display;
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetGameObject().AddComponent<Canvas>();
        canvasRect->GetGameObject().AddComponent<GraphicRaycaster>();
        loop.Step();
    }
    void TearDown() override {
        display.reset();
        EventSystem::ClearPendingInput();
        Input::Reset();
        Screen::Reset();
        if (previousDisplay.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", previousDisplay.c_str(), 1);
    }

    // Frames until the condition holds, giving the X server real time between them.
    bool StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 300; ++i) {
            loop.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void SendMouse(uint32_t type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(display->Window()->Window());
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    XServer server;
    std::string previousDisplay;
    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(WindowTest, ClickOnTheWindowAtAButtonInvokesIt) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    ASSERT_GT(width, 0);
    // A button in the window's upper left quarter; window points count from the top.
    RectTransform& rect = RectTransform::Create("Button", canvasRect);
    rect.SetSizeDelta({60, 40});
    rect.SetAnchoredPosition({-width / 4.0f, height / 4.0f});
    rect.GetGameObject().AddComponent<Image>();
    int clicks = 0;
    rect.GetGameObject().AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    loop.Step();

    SendMouse(SDL_MOUSEBUTTONDOWN, width * 3 / 4, height / 4);
    SendMouse(SDL_MOUSEBUTTONUP, width * 3 / 4, height / 4);
    EXPECT_FALSE(StepUntil([&] { return clicks > 0; })) << "a click elsewhere reached the button";
    SendMouse(SDL_MOUSEBUTTONDOWN, width / 4, height / 4);
    SendMouse(SDL_MOUSEBUTTONUP, width / 4, height / 4);
    EXPECT_TRUE(StepUntil([&] { return clicks == 1; }));
}

TEST_F(WindowTest, ResizingTheWindowUpdatesScreenAndTheCanvasScaler) {
    CanvasScaler& scaler = canvasRect->GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({200, 100});
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    display->SetWindowSize(400, 300);
    ASSERT_TRUE(StepUntil([] { return Screen::Width() == 400 && Screen::Height() == 300; }))
        << Screen::Width() << "x" << Screen::Height();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    display->SetWindowSize(600, 150);
    ASSERT_TRUE(StepUntil([] { return Screen::Width() == 600; }));
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    // The drawn frame follows the window.
    EXPECT_EQ(display->ReadFrame().Width(), 600);
}

}  // namespace
}  // namespace VMR::Platform
