/*
 * Bytes are first matched by signature, then libpng's simplified API or libjpeg reads the header,
 * the size is checked, and only then is the pixel buffer allocated and filled. ReadSize follows
 * the same path but stops after the header. Encoding runs the other way, from an image's tightly
 * packed RGBA rows to a byte vector. The libjpeg calls sit in two helpers that turn its fatal
 * errors into a false return and a message; the ImageCodec methods put the format's name before
 * that message and hand it on in `error`.
 */
#include "platform/image/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

namespace VMR::Platform {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Works in 64 bits so that the product of two 32-bit header values cannot wrap. Both limits
// matter: 16384x2160 is exactly MaxPixels (35,389,440) and passes, while 16384x16384 passes the
// side limit but fails on pixels.
bool DimensionsAllowed(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= ImageCodec::MaxDimension && height <= ImageCodec::MaxDimension &&
           width * height <= ImageCodec::MaxPixels;
}

// libjpeg reports fatal errors through error_exit, which must not return. It jumps back to the setjmp
// in the function that started the work; those functions keep only trivially destructible locals so the
// jump skips no destructor.
struct JpegErrorManager {
    // Must stay the first member: JpegErrorExit gets only a pointer to this base and casts it back
    // to the whole struct.
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->Message);
    std::longjmp(manager->Jump, 1);
}

// Warnings and trace messages are dropped here, so damage that libjpeg can recover from does not
// fail a decode.
void JpegSilence(j_common_ptr, int) {}

// The library's error handling, set to jump back with the message and to keep its warnings quiet.
jpeg_error_mgr* UseJpegErrors(JpegErrorManager& manager) {
    jpeg_error_mgr* errors = jpeg_std_error(&manager.Base);
    // jpeg_std_error fills in the standard handlers, so the replacements must come after it.
    manager.Base.error_exit = JpegErrorExit;
    manager.Base.emit_message = JpegSilence;
    manager.Message[0] = '\0';
    return errors;
}

// Returns false with the library's message in `message`. Without `pixels`, only the header is read: the
// size given is the image's own, unchecked.
bool DecodeJpegInto(const uint8_t* data, size_t size, std::vector<uint8_t>* pixels, unsigned& width, unsigned& height,
                    char* message, size_t messageSize) {
    jpeg_decompress_struct info;
    JpegErrorManager manager;
    info.err = UseJpegErrors(manager);
    // The jump target must be set before the first libjpeg call that can fail; a later fatal error
    // in this function lands in this branch.
    if (setjmp(manager.Jump)) {
        std::snprintf(message, messageSize, "%s", manager.Message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    if (!DimensionsAllowed(info.image_width, info.image_height)) {
        std::snprintf(message, messageSize, "image of %ux%u is out of range", info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after the header is read, since that call resets the output defaults, and before
    // decompression starts. JPEG stores no alpha; this libjpeg-turbo format writes it as 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    const size_t stride = static_cast<size_t>(width) * RgbaImage::Channels;
    pixels->resize(stride * static_cast<size_t>(height));
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the
        // row: in a 3-pixel-wide image the stride is 12, so row 2 starts at byte 24.
        JSAMPROW row = pixels->data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// On success `out` holds a malloc'd buffer of `outSize` bytes that the caller frees.
bool EncodeJpegInto(const RgbaImage& image, int quality, unsigned char** out, unsigned long* outSize, char* message,
                    size_t messageSize) {
    jpeg_compress_struct info;
    JpegErrorManager manager;
    info.err = UseJpegErrors(manager);
    if (setjmp(manager.Jump)) {
        std::snprintf(message, messageSize, "%s", manager.Message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With `*out` null and `*outSize` zero, as EncodeJpeg passes them, libjpeg allocates the
    // buffer itself and grows it as needed.
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    info.input_components = RgbaImage::Channels;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so it is set first; they also install the
    // quantisation tables that jpeg_set_quality then replaces.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const size_t stride = image.Stride();
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<uint8_t*>(image.Pixels().data()) + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

// Only the leading signature is compared, so a match does not mean the file is sound. Input too
// short for a signature, including empty input, is Unknown.
ImageFormat ImageCodec::Sniff(std::span<const uint8_t> bytes) {
    static constexpr uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= sizeof(png) && std::equal(std::begin(png), std::end(png), bytes.begin())) {
        return ImageFormat::Png;
    }
    // The start-of-image marker ff d8, then the ff that opens the next marker.
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<RgbaImage> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string* error) {
    switch (Sniff(bytes)) {
        case ImageFormat::Png: return DecodePng(bytes, error);
        case ImageFormat::Jpeg: return DecodeJpeg(bytes, error);
        case ImageFormat::Unknown: break;
    }
    SetError(error, "not a PNG or JPEG image");
    return std::nullopt;
}

std::optional<RgbaImage> ImageCodec::DecodePng(std::span<const uint8_t> bytes, std::string* error) {
    // Decode has already sniffed, but this method can also be called directly.
    if (Sniff(bytes) != ImageFormat::Png) {
        SetError(error, "not a PNG image");
        return std::nullopt;
    }
    png_image image;
    // libpng requires the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    if (!DimensionsAllowed(image.width, image.height)) {
        SetError(error, "PNG: image of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                            " is out of range");
        png_image_free(&image);
        return std::nullopt;
    }
    // The format must be chosen before PNG_IMAGE_SIZE, which counts bytes from it: 4 per pixel
    // here, so 3x2 needs 24. libpng converts palette, grey and 16-bit files to it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Row stride 0 means tightly packed rows from the top, which is the layout RgbaImage expects;
    // no background is needed because alpha is kept.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        SetError(error, std::string("PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    png_image_free(&image);
    return RgbaImage(width, height, std::move(pixels));
}

std::optional<RgbaImage> ImageCodec::DecodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
    if (Sniff(bytes) != ImageFormat::Jpeg) {
        SetError(error, "not a JPEG image");
        return std::nullopt;
    }
    std::vector<uint8_t> pixels;
    unsigned width = 0;
    unsigned height = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeJpegInto(bytes.data(), bytes.size(), &pixels, width, height, message, sizeof(message))) {
        SetError(error, std::string("JPEG: ") + message);
        return std::nullopt;
    }
    return RgbaImage(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

bool ImageCodec::ReadSize(std::span<const uint8_t> bytes, int& width, int& height, std::string* error) {
    const ImageFormat format = Sniff(bytes);
    // Shared last step: width and height are written only once the size passes, so a refused image
    // leaves the caller's values alone.
    const auto accept = [&](std::string_view kind, uint64_t w, uint64_t h) {
        if (!DimensionsAllowed(w, h)) {
            SetError(error, std::string(kind) + ": image of " + std::to_string(w) + "x" + std::to_string(h) + " is out of range");
            return false;
        }
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    };
    if (format == ImageFormat::Png) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        const bool read = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
        if (!read) SetError(error, std::string("PNG: ") + image.message);
        const uint64_t w = image.width;
        const uint64_t h = image.height;
        png_image_free(&image);
        // Short-circuits when the header read failed, so libpng's message is not replaced by an
        // out-of-range one.
        return read && accept("PNG", w, h);
    }
    if (format == ImageFormat::Jpeg) {
        char message[JMSG_LENGTH_MAX] = {};
        unsigned w = 0;
        unsigned h = 0;
        // A null pixel pointer stops after the header, with the size still unchecked; accept does
        // that.
        if (!DecodeJpegInto(bytes.data(), bytes.size(), nullptr, w, h, message, sizeof(message))) {
            SetError(error, std::string("JPEG: ") + message);
            return false;
        }
        return accept("JPEG", w, h);
    }
    SetError(error, "not a PNG or JPEG image");
    return false;
}

std::vector<uint8_t> ImageCodec::EncodePng(const RgbaImage& source, std::string* error) {
    if (source.IsEmpty()) {
        SetError(error, "PNG: cannot encode an empty image");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.Width());
    image.height = static_cast<png_uint_32>(source.Height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    const auto stride = static_cast<png_int_32>(source.Stride());
    // With a null buffer libpng only reports the size needed, which sizes the vector for the
    // second call.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.Pixels().data(), stride, nullptr)) {
        SetError(error, std::string("PNG: ") + image.message);
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source.Pixels().data(), stride, nullptr)) {
        SetError(error, std::string("PNG: ") + image.message);
        return {};
    }
    // The second call sets size to the bytes actually written.
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const RgbaImage& image, int quality, std::string* error) {
    if (image.IsEmpty()) {
        SetError(error, "JPEG: cannot encode an empty image");
        return {};
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool encoded =
        EncodeJpegInto(image, std::clamp(quality, 1, 100), &buffer, &size, message, sizeof(message));
    std::vector<uint8_t> bytes;
    // Copied because a vector cannot take over a malloc'd buffer, which must go back through free,
    // not delete.
    if (encoded && buffer) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!encoded) SetError(error, std::string("JPEG: ") + message);
    return bytes;
}

}  // namespace VMR::Platform
