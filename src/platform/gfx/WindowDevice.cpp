#include "platform/gfx/WindowDevice.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/TestInput.h"

namespace VMR::Platform {

namespace {

// Screen points count from the bottom left; the window's from the top left.
Vector2 ScreenPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::Height() - 1 - y)};
}

InputButton ButtonOf(uint8_t button) {
    if (button == SDL_BUTTON_RIGHT) return InputButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return InputButton::Middle;
    return InputButton::Left;
}

bool EditKeyOf(SDL_Keycode key, EditKey& out) {
    switch (key) {
        case SDLK_BACKSPACE: out = EditKey::Backspace; return true;
        case SDLK_DELETE: out = EditKey::Delete; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out = EditKey::Return; return true;
        case SDLK_ESCAPE: out = EditKey::Escape; return true;
        case SDLK_TAB: out = EditKey::Tab; return true;
        case SDLK_LEFT: out = EditKey::Left; return true;
        case SDLK_RIGHT: out = EditKey::Right; return true;
        case SDLK_HOME: out = EditKey::Home; return true;
        case SDLK_END: out = EditKey::End; return true;
        default: return false;
    }
}

// Polled keys, as shortcuts and the back key read them.
KeyCode KeyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Touch points get pointer ids after the mouse's.
int FingerPointer(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0xFFFF); }

// SDL's video and its GL driver stay loaded until the process ends: unloading the driver with the last
// window leaves its allocations behind unreachable, and a later window would load it again.
bool StartVideo() {
    static const bool started = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            PlatformLog::Warning(std::string("WindowDevice: no window (") + SDL_GetError() + ")");
            return false;
        }
        // When the desktop's display does not answer, SDL falls back to drivers whose windows nobody
        // sees (its off-screen one): those are no display.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver != "x11" && driver != "wayland") {
            PlatformLog::Warning("WindowDevice: no usable display (SDL's video is \"" + driver + "\")");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            PlatformLog::Warning(std::string("WindowDevice: no GL library for a window (") + SDL_GetError() + ")");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        return true;
    }();
    return started;
}

// GLX through the library SDL loaded for the window, looked up by name: its header brings Xlib's macros.
constexpr int GlxScreen = 0x800C;
constexpr int GlxWidth = 0x801D;
constexpr int GlxHeight = 0x801E;
using GlxGetCurrentContext = void* (*)();
using GlxGetCurrentDisplay = void* (*)();
using GlxGetCurrentDrawable = unsigned long (*)();
using GlxQueryContext = int (*)(void* display, void* context, int attribute, int* value);
using GlxQueryExtensionsString = const char* (*)(void* display, int screen);
using GlxGetProcAddress = void* (*)(const unsigned char* name);

bool HasExtension(const char* extensions, const std::string& name) {
    std::istringstream words(extensions ? extensions : "");
    for (std::string word; words >> word;) {
        if (word == name) return true;
    }
    return false;
}

}  // namespace

void WindowDevice::FindCopySubBuffer() {
    // Only an already loaded GL library: SDL may have made the context through EGL instead.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    const auto currentContext = reinterpret_cast<GlxGetCurrentContext>(dlsym(library, "glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<GlxGetCurrentDisplay>(dlsym(library, "glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<GlxGetCurrentDrawable>(dlsym(library, "glXGetCurrentDrawable"));
    const auto queryContext = reinterpret_cast<GlxQueryContext>(dlsym(library, "glXQueryContext"));
    const auto queryExtensions = reinterpret_cast<GlxQueryExtensionsString>(dlsym(library, "glXQueryExtensionsString"));
    const auto procAddress = reinterpret_cast<GlxGetProcAddress>(dlsym(library, "glXGetProcAddressARB"));
    const auto queryDrawable = reinterpret_cast<QueryDrawable>(dlsym(library, "glXQueryDrawable"));
    // SDL keeps the library loaded until the process ends; this handle only counted one more user.
    dlclose(library);
    // SDL's context is the GLX context itself when it made it through GLX.
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions || !procAddress ||
        !queryDrawable || currentContext() != _context)
        return;
    void* display = currentDisplay();
    int screen = 0;
    if (!display || queryContext(display, _context, GlxScreen, &screen) != 0) return;
    // A copy of a part of the back buffer that leaves that buffer as it was.
    if (!HasExtension(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) return;
    _copySubBuffer = reinterpret_cast<CopySubBuffer>(procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    _glxDisplay = display;
    _glxDrawable = currentDrawable();
    _queryDrawable = queryDrawable;
    if (!_glxDrawable) _copySubBuffer = nullptr;
}

std::unique_ptr<WindowDevice> WindowDevice::Create(const std::string& title, int width, int height) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return nullptr;
    if (!StartVideo()) return nullptr;
    // A window larger than the desktop would open partly off it.
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        PlatformLog::Warning(std::string("WindowDevice: the window cannot be made (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        PlatformLog::Warning(std::string("WindowDevice: no GL ES 3 context for the window (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Presenting must not wait for the display: the loop keeps its own pacing.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(0);
    auto device = std::unique_ptr<WindowDevice>(new WindowDevice(window, context));
    device->Initialize();
    device->FindCopySubBuffer();
    device->ReadDisplay();
    device->ReadSize();
    SDL_StartTextInput();
    return device;
}

WindowDevice::~WindowDevice() {
    if (MakeCurrent()) ReleaseFrameBuffer();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
}

bool WindowDevice::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() == _context) return true;
    // Made current again, the GL may read the window's size anew: the next frame is copied whole.
    _shownWhole = false;
    return SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)) == 0;
}

void WindowDevice::Present(const PixelRect* changed) {
    if (!FrameBuffer() || !MakeCurrent()) {
        _shownWhole = false;
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // A region alone is enough only over the whole last frame, at its size and unscaled.
    const bool regional = changed && _shownWhole && width == _shownWidth && height == _shownHeight &&
                          width == FrameWidth() && height == FrameHeight();
    PixelRect copied{0, 0, width, height};
    if (regional) {
        copied.X = std::clamp(changed->X, 0, width);
        copied.Y = std::clamp(changed->Y, 0, height);
        copied.Width = std::clamp(changed->X + changed->Width, 0, width) - copied.X;
        copied.Height = std::clamp(changed->Y + changed->Height, 0, height) - copied.Y;
        // Nothing changed that shows: the window keeps its picture.
        if (copied.Width <= 0 || copied.Height <= 0) return;
    }
    // Without swaps the GL keeps the window's back buffer at the size it read last; a swap has it read the
    // window's size again at the next copy into that buffer.
    bool sized = regional;
    if (_copySubBuffer && !regional && (width != _shownWidth || height != _shownHeight)) SDL_GL_SwapWindow(_window);
    const PixelRect before = _copySubBuffer && !regional ? GlDrawableSize() : PixelRect{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FrameBuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (regional) {
        glBlitFramebuffer(copied.X, copied.Y, copied.X + copied.Width, copied.Y + copied.Height, copied.X, copied.Y,
                          copied.X + copied.Width, copied.Y + copied.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        glBlitFramebuffer(0, 0, FrameWidth(), FrameHeight(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // The copy takes its rectangle as given: past the buffer's size the window system refuses it and
        // ends the program. So it copies only when the window kept the size it has here all along.
        const PixelRect expected{0, 0, width, height};
        sized = _copySubBuffer && before == expected && GlDrawableSize() == expected;
    }
    if (sized) {
        _copySubBuffer(_glxDisplay, _glxDrawable, copied.X, copied.Y, copied.Width, copied.Height);
    } else {
        SDL_GL_SwapWindow(_window);
    }
    // After a swap the back buffer's content is undefined; the sub-buffer copy leaves it whole.
    if (!regional) {
        _shownWhole = sized;
        _shownWidth = width;
        _shownHeight = height;
    }
    ++_presents;
    _presentedPixels += static_cast<int64_t>(copied.Width) * copied.Height;
    glBindFramebuffer(GL_FRAMEBUFFER, FrameBuffer());
}

PixelRect WindowDevice::GlDrawableSize() const {
    unsigned width = 0;
    unsigned height = 0;
    if (!_queryDrawable) return {};
    _queryDrawable(_glxDisplay, _glxDrawable, GlxWidth, &width);
    _queryDrawable(_glxDisplay, _glxDrawable, GlxHeight, &height);
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

void WindowDevice::SetSize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

// The whole window is safe on a desktop.
void WindowDevice::ReadSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::SetSize(width, height);
    Screen::SetSafeArea(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

void WindowDevice::ReadDisplay() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
    std::vector<Resolution> resolutions;
    for (int i = 0, count = SDL_GetNumDisplayModes(display); i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        const Resolution resolution{mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
        if (std::find(resolutions.begin(), resolutions.end(), resolution) == resolutions.end())
            resolutions.push_back(resolution);
    }
    // The display lists its largest first; the client expects them ascending.
    std::reverse(resolutions.begin(), resolutions.end());
    if (!resolutions.empty()) Screen::SetResolutions(std::move(resolutions));
}

void WindowDevice::PumpEvents(const std::function<void()>& onClose) {
    // A wheel turns for the frame it was read in.
    Input::SetMouseScrollDelta({});
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (onClose) onClose();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        // What the window showed is gone: the next frame is copied whole.
                        _exposed = true;
                        _shownWhole = false;
                        break;
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        ReadDisplay();
                        ReadSize();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        if (onClose) onClose();
                        break;
                    case SDL_WINDOWEVENT_LEAVE: TestInput::Leave(0); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                TestInput::PointerDown(0, ScreenPoint(event.button.x, event.button.y), ButtonOf(event.button.button));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                TestInput::PointerUp(0, ScreenPoint(event.button.x, event.button.y), ButtonOf(event.button.button));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                TestInput::PointerMove(0, ScreenPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                Input::SetMouseScrollDelta({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                TestInput::Scroll(ScreenPoint(x, y),
                                  {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const Vector2 point{event.tfinger.x * static_cast<float>(Screen::Width()),
                                    (1.0f - event.tfinger.y) * static_cast<float>(Screen::Height())};
                const int pointer = FingerPointer(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN) TestInput::PointerDown(pointer, point);
                if (event.type == SDL_FINGERMOTION) TestInput::PointerMove(pointer, point);
                if (event.type == SDL_FINGERUP) TestInput::PointerUp(pointer, point);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                Input::SetKey(KeyCodeOf(event.key.keysym.sym), down);
                if (down && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
                    TestInput::Paste(Application::Clipboard());
                    break;
                }
                EditKey key{};
                if (!EditKeyOf(event.key.keysym.sym, key)) break;
                if (down) TestInput::KeyDown(key);
                else TestInput::KeyUp(key);
                break;
            }
            case SDL_TEXTEDITING:
                TestInput::Compose(event.edit.text);
                break;
            case SDL_TEXTINPUT:
                TestInput::TypeText(event.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace VMR::Platform
