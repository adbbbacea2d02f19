#pragma once

#include <cstdint>
#include <string>

#include "platform/image/RgbaImage.h"
#include "platform/video/VideoStreamInfo.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace VMR::Platform {

// Reads the picture stream of a local video file through FFmpeg's libraries and converts frames to
// RGBA. Only local files in plain video containers are read: the file protocol is the only one
// allowed, so a path can never make the library reach the network, and playlist or concatenation
// formats, which would pull in other files, are refused.
class FfmpegVideoDecoder {
public:
    FfmpegVideoDecoder();
    ~FfmpegVideoDecoder();
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    // Opens the file and decodes its first frame, so a file that opens but cannot be decoded fails here.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool IsOpen() const { return _format != nullptr; }
    const VideoStreamInfo& Info() const { return _info; }

    // The frame at that index (clamped into the clip) into `into`, resized to the video's size. Reading
    // forward decodes on; reading backward seeks.
    bool ReadFrame(uint64_t index, RgbaImage& into, std::string& error);

private:
    bool Seek(uint64_t index, std::string& error);
    // Decodes the next frame into _frame; false at the end of the stream or on an error (then `error` is
    // set).
    bool DecodeNext(std::string& error);
    bool Convert(RgbaImage& into, std::string& error);
    uint64_t IndexOf(int64_t timestamp) const;

    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    int _stream = -1;
    double _timeBase = 0.0;
    int64_t _startTime = 0;
    VideoStreamInfo _info;
    // Index of the frame held in _frame, or none.
    bool _hasFrame = false;
    uint64_t _frameIndex = 0;
    bool _draining = false;
};

}  // namespace VMR::Platform
