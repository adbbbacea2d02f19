/*
 * Copies a window's pixels from the X server into an RGBA image and counts the colour differences
 * between two images. Xlib's error handler is process-wide, so the capture puts its own in place
 * only around its requests and learns of errors through g_failed.
 */
#include "support/WindowPicture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

namespace VMR::Tests {

namespace {

bool g_failed = false;

// Xlib's own handler ends the process on any error; a picture that cannot be read is only empty.
int NoteError(Display*, XErrorEvent*) {
    g_failed = true;
    return 0;
}

uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    // Stretches a field of any width to 0 to 255: mask 0xF800 gives shift 11 and top 31, so a
    // field of 31 becomes 255 and 16 becomes 131.
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

Platform::RgbaImage WindowPicture(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    ::Display* display = info.info.x11.display;
    const ::Window handle = info.info.x11.window;
    // Errors of earlier requests arrive here, under the old handler, and are not blamed on this
    // picture.
    XSync(display, False);
    g_failed = false;
    const auto previous = XSetErrorHandler(NoteError);
    XWindowAttributes attributes{};
    XImage* image = nullptr;
    // XGetImage on an unmapped window is an X error, so the state is checked first.
    if (XGetWindowAttributes(display, handle, &attributes) && attributes.map_state == IsViewable)
        image = XGetImage(display, handle, 0, 0, static_cast<unsigned>(attributes.width),
                          static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // Flushes out late errors while NoteError is still installed and before g_failed is read.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image) return {};
    Platform::RgbaImage picture;
    if (!g_failed) {
        picture = Platform::RgbaImage(attributes.width, attributes.height);
        uint8_t* out = picture.Pixels().data();
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x, out += 4) {
                const unsigned long pixel = XGetPixel(image, x, y);
                out[0] = Channel(pixel, image->red_mask);
                out[1] = Channel(pixel, image->green_mask);
                out[2] = Channel(pixel, image->blue_mask);
                out[3] = 255;
            }
        }
    }
    XDestroyImage(image);
    return picture;
}

int ColourDifferences(const Platform::RgbaImage& a, const Platform::RgbaImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differences = 0;
    const auto& left = a.Pixels();
    const auto& right = b.Pixels();
    for (size_t i = 0; i + 3 < left.size(); i += 4) {
        // A pixel counts once, however many of its channels differ.
        if (left[i] != right[i] || left[i + 1] != right[i + 1] || left[i + 2] != right[i + 2]) ++differences;
    }
    return differences;
}

}  // namespace VMR::Tests
