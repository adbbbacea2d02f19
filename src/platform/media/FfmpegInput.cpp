/*
 * Opens local media files for demuxing, restricting FFmpeg to the file protocol and the caller's
 * formats. OpenLocal strips the path, looks at the first bytes for a known container, and reports
 * failures as text through Describe.
 */
#include "platform/media/FfmpegInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <fstream>

namespace VMR::Platform::FfmpegInput {

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::string LocalFile(std::string_view path) {
    if (path.starts_with("file://")) path.remove_prefix(7);
    return std::string(path);
}

const char* KnownContainer(std::string_view head) {
    // An ISO media file begins with a four-byte box size, so the type sits at offset 4.
    if (head.size() >= 8 && head.substr(4, 4) == "ftyp") return "mov";
    if (head.starts_with("\x1A\x45\xDF\xA3")) return "matroska";
    return nullptr;
}

AVFormatContext* OpenLocal(std::string_view path, const char* formats, std::string& error) {
    const std::string file = LocalFile(path);
    if (file.empty()) {
        error = "no file given";
        return nullptr;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", formats, 0);
    // A container its first bytes name is opened as that: the probe runs every demuxer the library has,
    // each mapping its page of code.
    char head[12] = {};
    std::ifstream start(file, std::ios::binary);
    start.read(head, sizeof head);
    // A short or unreadable file yields fewer bytes, perhaps none, and then falls to the probe.
    const char* known = KnownContainer(std::string_view(head, static_cast<size_t>(start.gcount())));
    const AVInputFormat* format = known && av_match_list(known, formats, ',') > 0 ? av_find_input_format(known) : nullptr;
    AVFormatContext* opened = nullptr;
    const int result = avformat_open_input(&opened, file.c_str(), format, &options);
    // The open call leaves unused options in the dictionary, so it is freed on success and failure
    // alike.
    av_dict_free(&options);
    if (result < 0) {
        error = "cannot open " + file + ": " + Describe(result);
        return nullptr;
    }
    // The caller owns this context and must close it with avformat_close_input.
    return opened;
}

}  // namespace VMR::Platform::FfmpegInput
