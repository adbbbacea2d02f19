/*
 * Applies resolution, full-screen mode, cursor and clipboard requests to one SDL window. Both
 * display calls end in ApplyResolution, which records the requested size as the windowed size;
 * ApplyFullScreenMode feeds that size back in when only the mode changes. The object owns at most
 * one custom cursor, replaced on each ApplyCursor and freed at destruction, while the window is
 * only borrowed. SDL failures are logged as warnings, with a plainer result in their place where
 * there is one.
 */
#include "platform/gfx/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

namespace {

void Warn(const std::string& what) { PlatformLog::Warning("SdlWindowBackend: " + what + " (" + SDL_GetError() + ")"); }

// The closest mode the display offers; the desktop's own when it offers none near.
bool ClosestMode(SDL_Window* window, int width, int height, SDL_DisplayMode& mode) {
    // A negative index means SDL could not tell the display; the first one is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    if (SDL_GetClosestDisplayMode(display, &wanted, &mode)) return true;
    return SDL_GetDesktopDisplayMode(display, &mode) == 0;
}

}  // namespace

SdlWindowBackend::~SdlWindowBackend() {
    if (!_cursor) return;
    // The default cursor goes in first, so the one being freed is no longer current. SDL must
    // still be running here.
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(_cursor);
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window) : _window(window) {
    SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
}

void SdlWindowBackend::ApplyResolution(int width, int height, FullScreenMode mode) {
    _windowedWidth = width;
    _windowedHeight = height;
    if (mode == FullScreenMode::Windowed || mode == FullScreenMode::MaximizedWindow) {
        if (SDL_SetWindowFullscreen(_window, 0) != 0) Warn("the window cannot leave full screen");
        // Undoes a maximized or minimized state before the size is set.
        SDL_RestoreWindow(_window);
        SDL_SetWindowSize(_window, width, height);
        if (mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(_window);
        return;
    }
    if (mode == FullScreenMode::ExclusiveFullScreen) {
        SDL_DisplayMode displayMode{};
        // The steps run in order and stop at the first failure, which falls through to desktop
        // full screen below.
        if (ClosestMode(_window, width, height, displayMode) && SDL_SetWindowDisplayMode(_window, &displayMode) == 0 &&
            SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) == 0) {
            return;
        }
        Warn("no exclusive full screen at " + std::to_string(width) + "x" + std::to_string(height) +
             "; full screen on the desktop instead");
    }
    SDL_SetWindowSize(_window, width, height);
    if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) Warn("the window cannot go full screen");
}

void SdlWindowBackend::ApplyFullScreenMode(FullScreenMode mode) {
    // Leaving full screen the window gets its windowed size back; not every window manager restores it.
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) == 0) {
        // Read only outside full screen, where the size would be the display's. The flag tested is
        // also part of the desktop full-screen value, so both kinds count.
        SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    }
    ApplyResolution(_windowedWidth, _windowedHeight, mode);
}

void SdlWindowBackend::ApplyCursor(const std::shared_ptr<Texture2D>& texture, Vector2 hotspot) {
    SDL_Cursor* cursor = nullptr;
    if (texture && !texture->Pixels().empty() && texture->Width() > 0 && texture->Height() > 0) {
        const int width = texture->Width();
        const int height = texture->Height();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            // Texture rows run bottom up, a cursor's top down.
            const auto& pixels = texture->Pixels();
            const size_t row = static_cast<size_t>(width) * 4;
            for (int y = 0; y < height; ++y) {
                // Rows are copied one by one because the surface's pitch may exceed the row's
                // bytes. With height 4, surface row 0 takes texture row 3.
                std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                            pixels.data() + static_cast<size_t>(height - 1 - y) * row, row);
            }
            // Keeps the hotspot inside the picture: at width 32, an x of 40 becomes 31 and -5
            // becomes 0.
            const int hotX = std::clamp(static_cast<int>(hotspot.x), 0, width - 1);
            const int hotY = std::clamp(static_cast<int>(hotspot.y), 0, height - 1);
            cursor = SDL_CreateColorCursor(surface, hotX, hotY);
            SDL_FreeSurface(surface);
        }
        if (!cursor) Warn("the cursor '" + texture->Name + "' cannot be made; the system arrow stays");
    } else if (texture) {
        PlatformLog::Warning("SdlWindowBackend: the cursor '" + texture->Name + "' has no pixels; the system arrow stays");
    }
    // The new cursor is set before the old one is freed. A null one selects the system arrow and
    // leaves nothing owned.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (_cursor) SDL_FreeCursor(_cursor);
    _cursor = cursor;
}

std::optional<std::string> SdlWindowBackend::ReadClipboard() {
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // Copied because SDL's buffer has to be released with SDL_free.
    std::string result(text);
    SDL_free(text);
    return result;
}

bool SdlWindowBackend::WriteClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Warn("the system clipboard cannot be written");
    return false;
}

}  // namespace VMR::Platform
