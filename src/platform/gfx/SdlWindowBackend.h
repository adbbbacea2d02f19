/*
 * Puts an SDL window behind the WindowBackend interface: the object keeps a raw pointer to the
 * window it is given, and starts with no cursor and with a windowed size of zero.
 */
#pragma once

#include "platform/app/WindowBackend.h"

struct SDL_Window;
struct SDL_Cursor;

namespace VMR::Platform {

// Screen modes, the cursor and the clipboard on an SDL window.
class SdlWindowBackend final : public WindowBackend {
public:
    explicit SdlWindowBackend(SDL_Window* window);
    ~SdlWindowBackend() override;
    // Copying is deleted, since a copy would hold the same raw window and cursor pointers.
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    void ApplyResolution(int width, int height, FullScreenMode mode) override;
    void ApplyFullScreenMode(FullScreenMode mode) override;
    void ApplyCursor(const std::shared_ptr<Texture2D>& texture, Vector2 hotspot) override;
    std::optional<std::string> ReadClipboard() override;
    bool WriteClipboard(const std::string& text) override;

private:
    SDL_Window* _window;
    SDL_Cursor* _cursor = nullptr;
    int _windowedWidth = 0;
    int _windowedHeight = 0;
};

}  // namespace VMR::Platform
