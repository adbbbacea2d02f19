#pragma once

#include <memory>

#include "platform/math/Vector2.h"

namespace VMR::Platform {

class Texture2D;

enum class CursorMode { Auto, ForceSoftware };

// The system cursor. Headless it only records what it was asked; a window shows it.
class Cursor {
public:
    static void SetCursor(std::shared_ptr<Texture2D> texture, Vector2 hotspot, CursorMode mode);
    // Absent: the system's own arrow.
    static const std::shared_ptr<Texture2D>& Texture();
    static Vector2 Hotspot();
    static CursorMode Mode();
    static void Reset();
};

}  // namespace VMR::Platform
