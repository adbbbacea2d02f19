#pragma once

#include "platform/image/RgbaImage.h"

struct SDL_Window;

namespace VMR::Tests {

// What the X server shows of the window now, rows from the top, opaque; empty when it cannot be read. It
// is read on the connection the window's GL presents on, so every copy sent before it shows.
Platform::RgbaImage WindowPicture(SDL_Window* window);

// How many pixels differ in colour (alpha aside) between two pictures of one size; -1 for other sizes.
int ColourDifferences(const Platform::RgbaImage& a, const Platform::RgbaImage& b);

}  // namespace VMR::Tests
