#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Cursor.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/WindowDevice.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "utils/ClipboardUtils.h"
#include "support/TestPaths.h"
#include "support/WindowPicture.h"
#include "support/XServer.h"

namespace VMR::Platform {
namespace {

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        const XServer& server = XServer::Shared();
        if (!server.Skip().empty()) GTEST_SKIP() << server.Skip();
        previousDisplay = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", server.Display().c_str(), 1);
        Screen::Reset();
        Input::Reset();
        EventSystem::ClearPendingInput();
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine, true);
        if (display->GetMode() != Display::Mode::Window) GTEST_SKIP() << "SDL made no window on " << server.Display();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetGameObject().AddComponent<Canvas>();
        canvasRect->GetGameObject().AddComponent<GraphicRaycaster>();
        loop.Step();
    }
    void TearDown() override {
        Cursor::Reset();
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

    void SendKey(uint32_t type, SDL_Keycode key, uint16_t modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(display->Window()->Window());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }

    // The window's size as the window system reports it.
    std::pair<int, int> WindowSize() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(display->Window()->Window(), &width, &height);
        return {width, height};
    }

    Image& Box(const char* name, float x, float y, float width, float height, Color color) {
        RectTransform& rect = RectTransform::Create(name, canvasRect);
        rect.SetSizeDelta({width, height});
        rect.SetAnchoredPosition({x, y});
        Image& image = rect.GetGameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // Pixels where what the X server shows of the window differs from the frame drawn last.
    int WindowDifferences() { return Tests::ColourDifferences(Tests::WindowPicture(display->Window()->Window()), display->ReadFrame()); }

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

    // A click elsewhere first: the events are routed in order, so had it reached the button, the count
    // would pass one.
    SendMouse(SDL_MOUSEBUTTONDOWN, width * 3 / 4, height / 4);
    SendMouse(SDL_MOUSEBUTTONUP, width * 3 / 4, height / 4);
    SendMouse(SDL_MOUSEBUTTONDOWN, width / 4, height / 4);
    SendMouse(SDL_MOUSEBUTTONUP, width / 4, height / 4);
    ASSERT_TRUE(StepUntil([&] { return clicks > 0; }));
    loop.Step();
    EXPECT_EQ(clicks, 1);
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
    // The drawn frame follows the window, and a capture reads it back.
    RectTransform& rect = RectTransform::Create("Red", canvasRect);
    rect.SetSizeDelta({1000, 1000});
    rect.GetGameObject().AddComponent<Image>().SetColor(Color(1, 0, 0, 1));
    loop.Step();
    EXPECT_EQ(display->ReadFrame().Width(), 600);
    const RgbaImage captured = ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_EQ(captured.Width(), 600);
    EXPECT_EQ(captured.GetPixel(300, 75), (RgbaImage::Pixel{255, 0, 0, 255}));
}

TEST_F(WindowTest, SetResolutionActsOnTheWindow) {
    Screen::SetResolution(320, 200, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::Width(), 320);
    ASSERT_TRUE(StepUntil([&] { return WindowSize() == std::pair{320, 200}; }))
        << WindowSize().first << "x" << WindowSize().second;
    EXPECT_FALSE(Screen::FullScreen());

    // Full screen on the desktop takes the whole of the server's 640 x 480 screen.
    Screen::SetResolution(320, 200, FullScreenMode::FullScreenWindow);
    ASSERT_TRUE(StepUntil([] { return Screen::Width() == 640 && Screen::Height() == 480; }))
        << Screen::Width() << "x" << Screen::Height();
    EXPECT_NE(SDL_GetWindowFlags(display->Window()->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

    // Back in a window, it has its windowed size again.
    Screen::SetFullScreenMode(FullScreenMode::Windowed);
    ASSERT_TRUE(StepUntil([] { return Screen::Width() == 320 && Screen::Height() == 200; }))
        << Screen::Width() << "x" << Screen::Height();
    EXPECT_EQ(SDL_GetWindowFlags(display->Window()->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(WindowTest, ClipboardIsTheSystemsBothWays) {
    Core::Utils::ClipboardUtils::Set("LOBBY-1234");
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "LOBBY-1234");
    SDL_free(system);

    SDL_SetClipboardText("from the desktop");
    EXPECT_EQ(Core::Utils::ClipboardUtils::Get(), "from the desktop");
}

TEST_F(WindowTest, KeysReachPolledInputAndTheFocusedFieldWhereCtrlVPastes) {
    RectTransform& rect = RectTransform::Create("Field", canvasRect);
    rect.SetSizeDelta({300, 40});
    rect.GetGameObject().AddComponent<Image>();
    InputField& field = rect.GetGameObject().AddComponent<InputField>();
    RectTransform& label = RectTransform::Create("Text", &rect);
    field.SetTextComponent(&label.GetGameObject().AddComponent<Text>());
    loop.Step();
    TestInput::Tap({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
    loop.Step();
    ASSERT_TRUE(field.IsFocused());

    SendKey(SDL_KEYDOWN, SDLK_F11);
    ASSERT_TRUE(StepUntil([] { return Input::GetKey(KeyCode::F11); }));
    SendKey(SDL_KEYUP, SDLK_F11);
    ASSERT_TRUE(StepUntil([] { return !Input::GetKey(KeyCode::F11); }));

    SDL_SetClipboardText("ab");
    SendKey(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL);
    SendKey(SDL_KEYUP, SDLK_v, KMOD_LCTRL);
    SendKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    EXPECT_TRUE(StepUntil([&] { return field.GetText() == "a"; })) << field.GetText();

    // An input method's composition shows in the field before it is committed.
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    editing.edit.windowID = SDL_GetWindowID(display->Window()->Window());
    std::strcpy(editing.edit.text, "ni");
    SDL_PushEvent(&editing);
    EXPECT_TRUE(StepUntil([&] { return field.TextComponent()->GetText() == "ani"; }))
        << field.TextComponent()->GetText();
    EXPECT_EQ(field.GetText(), "a");
}

TEST_F(WindowTest, CursorImageIsTheWindowsSystemCursor) {
    auto texture = Texture2D::Create("Pointer", 8, 8);
    ASSERT_TRUE(texture->SetPixels(std::vector<uint8_t>(8 * 8 * 4, 255)));
    Cursor::SetCursor(texture, {2, 2}, CursorMode::Auto);
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());

    // A texture without pixels cannot be shown: the arrow comes back.
    Cursor::SetCursor(Texture2D::Create("Empty", 8, 8), {0, 0}, CursorMode::Auto);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    Cursor::SetCursor(texture, {2, 2}, CursorMode::Auto);
    Cursor::SetCursor(nullptr, {0, 0}, CursorMode::Auto);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

// The window shows the whole drawn frame while frames drawn again in a small region copy only that region:
// a colour, a move across the window (a region copied upside down would leave the old place showing), a
// size; then the first region frames after a resize, and after the window was hidden and shown again.
TEST_F(WindowTest, TheWindowShowsTheWholeFrameWhenOnlyChangedRegionsAreCopied) {
    WindowDevice& window = *display->Window();
    EXPECT_TRUE(window.PresentsRegions()) << "GLX on Mesa copies a part of the back buffer";
    Box("Ground", 0, 0, 4000, 4000, Color(0.2f, 0.3f, 0.4f, 1));
    Box("Corner", -100, -80, 16, 16, Color(1, 0, 0, 1));
    Image& marker = Box("Marker", -60, 40, 30, 20, Color(1, 1, 0, 1));
    loop.Step();
    ASSERT_EQ(WindowDifferences(), 0);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a colour", [&] { marker.SetColor(Color(0, 1, 0, 1)); }},
        {"a move down and right", [&] { marker.GetRectTransform()->SetAnchoredPosition({50, -70}); }},
        {"a size", [&] { marker.GetRectTransform()->SetSizeDelta({44, 10}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t whole = display->WholeFrameCount();
        const int64_t copied = window.PresentedPixelCount();
        c.change();
        loop.Step();
        EXPECT_EQ(display->WholeFrameCount(), whole);
        if (window.PresentsRegions()) EXPECT_LT(window.PresentedPixelCount() - copied, Screen::Width() * Screen::Height() / 4);
        EXPECT_EQ(WindowDifferences(), 0);
    }

    // The back buffer is made anew at another size: the frames after it are copied whole at first.
    display->SetWindowSize(400, 300);
    marker.SetColor(Color(1, 0, 1, 1));
    ASSERT_TRUE(StepUntil([] { return Screen::Width() == 400 && Screen::Height() == 300; }));
    marker.SetColor(Color(0, 1, 1, 1));
    loop.Step();
    EXPECT_EQ(WindowDifferences(), 0);

    // Hidden and shown again, the window lost its picture while frames went on changing in the region.
    SDL_HideWindow(window.Window());
    ASSERT_TRUE(StepUntil([&] { return Tests::WindowPicture(window.Window()).Width() == 0; }));
    SDL_ShowWindow(window.Window());
    bool shown = false;
    for (int i = 0; i < 300 && !shown; ++i) {
        marker.SetColor(i % 2 ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
        loop.Step();
        shown = WindowDifferences() == 0;
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(shown);
}

// Frames with nothing new draw nothing and copy nothing; a change that shows nowhere draws its (empty)
// region and leaves the window alone.
TEST_F(WindowTest, NothingReachesTheWindowWhenNothingShownChanged) {
    WindowDevice& window = *display->Window();
    Box("Shown", 0, 0, 100, 100, Color(1, 0, 0, 1));
    Image& away = Box("Away", 5000, 5000, 10, 10, Color(0, 1, 0, 1));
    loop.Step();
    const int64_t drawn = display->DrawnFrameCount();
    const int64_t presents = window.PresentCount();
    loop.StepFrames(5);
    EXPECT_EQ(display->DrawnFrameCount(), drawn);
    EXPECT_EQ(window.PresentCount(), presents);
    away.GetRectTransform()->SetAnchoredPosition({5000, 5100});
    loop.Step();
    EXPECT_EQ(display->DrawnFrameCount(), drawn + 1);
    EXPECT_EQ(window.PresentCount(), presents);
    EXPECT_EQ(WindowDifferences(), 0);
}

}  // namespace
}  // namespace VMR::Platform
