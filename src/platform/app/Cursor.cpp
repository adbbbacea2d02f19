/*
 * Keeps the last requested cursor in one static record and passes each change on to the current
 * window, if there is one.
 */
#include "platform/app/Cursor.h"

#include <utility>

#include "platform/app/WindowBackend.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

namespace {

struct CursorState {
    std::shared_ptr<Texture2D> Texture;
    Vector2 Hotspot;
    CursorMode Mode = CursorMode::Auto;
};

CursorState& State() {
    static CursorState state;
    return state;
}

}  // namespace

void Cursor::SetCursor(std::shared_ptr<Texture2D> texture, Vector2 hotspot, CursorMode mode) {
    // Recorded before the window is looked up, so the getters answer the same with or without one.
    // The texture has been moved from by now, hence the read back from State.
    State() = {std::move(texture), hotspot, mode};
    // The window shows the image as its system cursor in either mode.
    if (WindowBackend* window = WindowBackend::Current()) window->ApplyCursor(State().Texture, hotspot);
}

const std::shared_ptr<Texture2D>& Cursor::Texture() { return State().Texture; }
Vector2 Cursor::Hotspot() { return State().Hotspot; }
CursorMode Cursor::Mode() { return State().Mode; }
void Cursor::Reset() {
    State() = {};
    // A null texture brings back the system's arrow.
    if (WindowBackend* window = WindowBackend::Current()) window->ApplyCursor(nullptr, {});
}

}  // namespace VMR::Platform
