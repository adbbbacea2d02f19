#include "platform/media/FfmpegInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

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

AVFormatContext* OpenLocal(std::string_view path, const char* formats, std::string& error) {
    const std::string file = LocalFile(path);
    if (file.empty()) {
        error = "no file given";
        return nullptr;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", formats, 0);
    AVFormatContext* opened = nullptr;
    const int result = avformat_open_input(&opened, file.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
        error = "cannot open " + file + ": " + Describe(result);
        return nullptr;
    }
    return opened;
}

}  // namespace VMR::Platform::FfmpegInput
