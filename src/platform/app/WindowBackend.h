#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/Vector2.h"

namespace VMR::Platform {

enum class FullScreenMode;
class Texture2D;

// What the desktop window does for the application's static services (Screen, Cursor, the clipboard).
// The display installs one while its window is open; without it those services keep their state in the
// process only.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    // The window takes the size and mode; Screen follows when the window reports them.
    virtual void ApplyResolution(int width, int height, FullScreenMode mode) = 0;
    virtual void ApplyFullScreenMode(FullScreenMode mode) = 0;
    // Null texture: the system's own arrow.
    virtual void ApplyCursor(const std::shared_ptr<Texture2D>& texture, Vector2 hotspot) = 0;
    // Absent when the system clipboard cannot be read.
    virtual std::optional<std::string> ReadClipboard() = 0;
    virtual bool WriteClipboard(const std::string& text) = 0;

    static WindowBackend* Current();
    // The caller keeps the backend alive until it sets null.
    static void SetCurrent(WindowBackend* backend);
};

}  // namespace VMR::Platform
