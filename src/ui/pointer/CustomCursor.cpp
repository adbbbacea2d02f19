/*
 * Hands the texture to the platform cursor once, with its hotspot at (0, 0).
 */
#include "ui/pointer/CustomCursor.h"

#include "platform/app/Cursor.h"
#include "platform/render/Texture.h"

namespace VMR::Core::UI {

void CustomCursor::Start() {
    Platform::Cursor::SetCursor(cursorTex, Platform::Vector2(0.0f, 0.0f), Platform::CursorMode::Auto);
}

}  // namespace VMR::Core::UI
