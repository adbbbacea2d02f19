#pragma once

#include <string>

#include "platform/image/RgbaImage.h"

namespace VMR::Tests {

// A drawn frame kept as a PNG file for a developer to look at; a file that cannot be written is skipped.
void WritePng(const Platform::RgbaImage& frame, const std::string& path);

}  // namespace VMR::Tests
