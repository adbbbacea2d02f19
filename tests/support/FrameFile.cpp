/*
 * Encodes the whole frame in memory first, then writes it through a temporary stream, which closes
 * the file at once.
 */
#include "support/FrameFile.h"

#include <fstream>

#include "platform/image/ImageCodec.h"

namespace VMR::Tests {

void WritePng(const Platform::RgbaImage& frame, const std::string& path) {
    const auto png = Platform::ImageCodec::EncodePng(frame);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace VMR::Tests
