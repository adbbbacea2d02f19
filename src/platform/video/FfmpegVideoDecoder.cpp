/*
 * Decodes the video stream of a local file and hands out single pictures as RGBA by frame number.
 * Open sets up the demuxer and decoder, fills in the stream's facts and decodes a first picture,
 * so a file that yields none fails at once. ReadFrame then moves to the wanted number, seeking
 * when it lies behind the held frame and decoding forward otherwise, and Convert scales the result
 * into the caller's image. The calls share one frame, its index and the draining flag, so the
 * order of reads decides how much work each one costs.
 */
#include "platform/video/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cmath>

#include "platform/media/FfmpegInput.h"

namespace VMR::Platform {

namespace {

using FfmpegInput::Describe;

// Larger pictures are refused: a forged header must not make us allocate gigabytes per frame.
constexpr int MaxDimension = 8192;
// Bounds the area as well as the sides: 8192 x 4320 passes in either orientation, 8192 x 8192 does
// not.
constexpr int64_t MaxPixels = 8192ll * 4320ll;

}  // namespace

FfmpegVideoDecoder::FfmpegVideoDecoder() {
    // The library's own console lines are not ours; failures are reported through the return values.
    static const bool quiet = [] {
        // The log level is global to the library, so setting it once per process is enough; the
        // static initializer sees to that.
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
}

FfmpegVideoDecoder::~FfmpegVideoDecoder() { Close(); }

// Also the cleanup for a failed Open: the free functions accept null, so it works at whatever
// stage Open stopped, and on a decoder that was never opened.
void FfmpegVideoDecoder::Close() {
    sws_freeContext(_scaler);
    // Unlike the calls below, which take the pointer's address and null it, sws_freeContext leaves
    // the pointer as it was; without this line a second Close would free it twice.
    _scaler = nullptr;
    av_packet_free(&_packet);
    av_frame_free(&_frame);
    avcodec_free_context(&_codec);
    avformat_close_input(&_format);
    _stream = -1;
    _info = {};
    _hasFrame = false;
    _draining = false;
}

bool FfmpegVideoDecoder::Open(const std::string& path, std::string& error) {
    Close();
    const std::string file = FfmpegInput::LocalFile(path);
    // Plain video containers only: playlist and concatenation formats would read other files.
    _format = FfmpegInput::OpenLocal(path, "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts,ogg,flv", error);
    if (!_format) return false;
    // Some containers carry too little in their header, so the library reads ahead to learn the
    // picture size and rate used below.
    int result = avformat_find_stream_info(_format, nullptr);
    if (result < 0) {
        error = "cannot read the streams of " + file + ": " + Describe(result);
        Close();
        return false;
    }
    const AVCodec* decoder = nullptr;
    // Picks one video stream and its decoder together; a negative result means there is none.
    _stream = av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (_stream < 0 || !decoder) {
        error = "no decodable video stream in " + file;
        Close();
        return false;
    }
    AVStream* stream = _format->streams[_stream];
    if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0 || stream->codecpar->width > MaxDimension ||
        stream->codecpar->height > MaxDimension ||
        static_cast<int64_t>(stream->codecpar->width) * stream->codecpar->height > MaxPixels) {
        error = "unsupported picture size in " + file;
        Close();
        return false;
    }
    _codec = avcodec_alloc_context3(decoder);
    if (!_codec || avcodec_parameters_to_context(_codec, stream->codecpar) < 0) {
        error = "cannot set up the decoder for " + file;
        Close();
        return false;
    }
    // Decoding stays on the loop's thread, like everything else.
    _codec->thread_count = 1;
    result = avcodec_open2(_codec, decoder, nullptr);
    if (result < 0) {
        error = "cannot open the decoder for " + file + ": " + Describe(result);
        Close();
        return false;
    }
    _frame = av_frame_alloc();
    _packet = av_packet_alloc();
    _timeBase = av_q2d(stream->time_base);
    // Streams need not start at zero. Frame numbers are counted from this offset, both in IndexOf
    // and in Seek.
    _startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;

    const AVRational rate = av_guess_frame_rate(_format, stream, nullptr);
    _info.Width = stream->codecpar->width;
    _info.Height = stream->codecpar->height;
    // An unknown rate is kept as 0, and each division by the rate tests for that first.
    _info.FrameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    _info.Codec = decoder->name;
    // The container's own count is preferred; otherwise it is estimated from the duration, the
    // stream's before the file's. Ten seconds at 30 frames per second give 300.
    if (stream->nb_frames > 0) {
        _info.FrameCount = static_cast<uint64_t>(stream->nb_frames);
    } else {
        double seconds = 0.0;
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            seconds = static_cast<double>(stream->duration) * _timeBase;
        } else if (_format->duration != AV_NOPTS_VALUE && _format->duration > 0) {
            // The file's duration is in AV_TIME_BASE units, not in the stream's time base.
            seconds = static_cast<double>(_format->duration) / AV_TIME_BASE;
        }
        _info.FrameCount = static_cast<uint64_t>(std::llround(seconds * _info.FrameRate));
    }
    _info.Length = _info.FrameRate > 0 ? static_cast<double>(_info.FrameCount) / _info.FrameRate : 0.0;

    // Proves that the stream can be decoded and leaves a picture held, so that reading the first
    // frame next normally needs no seek.
    if (!DecodeNext(error)) {
        if (error.empty()) error = "no picture could be decoded";
        error = file + ": " + error;
        Close();
        return false;
    }
    // Neither a count nor a usable duration and rate was found, yet a picture has been decoded, so
    // there is at least one frame.
    if (_info.FrameCount == 0) {
        _info.FrameCount = 1;
        _info.Length = _info.FrameRate > 0 ? 1.0 / _info.FrameRate : 0.0;
    }
    return true;
}

// Turns a timestamp into a frame number by rounding to the nearest. In milliseconds at 30 frames
// per second, frame 1 is stamped 33: 0.033 * 30 = 0.99, which plain truncation would make frame 0.
uint64_t FfmpegVideoDecoder::IndexOf(int64_t timestamp) const {
    // With no timestamp or rate, frames are simply counted on from the held one. When the rate is
    // unknown Seek goes to the start of the stream, so restarting from 0 fits there.
    if (timestamp == AV_NOPTS_VALUE || _info.FrameRate <= 0) return _hasFrame ? _frameIndex + 1 : 0;
    const double seconds = static_cast<double>(timestamp - _startTime) * _timeBase;
    const double index = std::floor(seconds * _info.FrameRate + 0.5);
    return index < 0 ? 0 : static_cast<uint64_t>(index);
}

// Takes one picture from the decoder, feeding it packets until it has one. False with the error
// left unset means the end of the stream; a decoding failure sets the error.
bool FfmpegVideoDecoder::DecodeNext(std::string& error) {
    while (true) {
        int result = avcodec_receive_frame(_codec, _frame);
        if (result == 0) {
            _frameIndex = IndexOf(_frame->best_effort_timestamp);
            _hasFrame = true;
            return true;
        }
        if (result == AVERROR_EOF) return false;
        // EAGAIN is no failure: the decoder just needs more packets before it can give a picture.
        if (result != AVERROR(EAGAIN)) {
            error = "decoding failed: " + Describe(result);
            return false;
        }
        if (_draining) return false;
        result = av_read_frame(_format, _packet);
        if (result < 0) {
            // End of the file: flush what the decoder still holds.
            _draining = true;
            // A null packet starts the flush; the following receive calls return the pictures held
            // back for reordering and then end of file.
            avcodec_send_packet(_codec, nullptr);
            continue;
        }
        // Packets of other streams, such as sound, are read and dropped.
        if (_packet->stream_index == _stream) {
            result = avcodec_send_packet(_codec, _packet);
            if (result < 0 && result != AVERROR(EAGAIN)) {
                av_packet_unref(_packet);
                error = "decoding failed: " + Describe(result);
                return false;
            }
        }
        // The packet is reused for the next read, so its data must be released each time round.
        av_packet_unref(_packet);
    }
}

// Lands on a key frame at or before the target, since decoding can start only there; ReadFrame
// decodes on from it. Frame 90 at 30 frames per second is 3 seconds, or 46080 ticks of 1/15360
// second, added to the start time.
bool FfmpegVideoDecoder::Seek(uint64_t index, std::string& error) {
    const double seconds = _info.FrameRate > 0 ? static_cast<double>(index) / _info.FrameRate : 0.0;
    const auto timestamp = _startTime + static_cast<int64_t>(seconds / _timeBase);
    const int result = av_seek_frame(_format, _stream, timestamp, AVSEEK_FLAG_BACKWARD);
    if (result < 0) {
        error = "seek failed: " + Describe(result);
        return false;
    }
    // Drops pictures from the old position and also takes the decoder out of its flushed state, in
    // which it would accept no more packets.
    avcodec_flush_buffers(_codec);
    _hasFrame = false;
    _draining = false;
    return DecodeNext(error);
}

bool FfmpegVideoDecoder::ReadFrame(uint64_t index, RgbaImage& into, std::string& error) {
    if (!IsOpen()) {
        error = "no video is open";
        return false;
    }
    // A number past the end is clamped: with 300 frames, 500 reads frame 299.
    if (_info.FrameCount > 0 && index >= _info.FrameCount) index = _info.FrameCount - 1;
    // Only going back needs a seek. With frame 10 held, asking for 12 decodes two more, asking for
    // 10 again decodes nothing, and asking for 5 seeks first.
    if (!_hasFrame || index < _frameIndex) {
        if (!Seek(index, error)) return false;
    }
    // Decode on until the held frame is the one asked for; the end of the stream keeps the last frame.
    while (_frameIndex < index) {
        // A separate string, because an empty one marks the end of the stream and the caller's may
        // already hold text.
        std::string decodeError;
        if (!DecodeNext(decodeError)) {
            if (!decodeError.empty()) {
                error = decodeError;
                return false;
            }
            break;
        }
    }
    return Convert(into, error);
}

bool FfmpegVideoDecoder::Convert(RgbaImage& into, std::string& error) {
    if (!_hasFrame) {
        error = "no frame decoded";
        return false;
    }
    // Returns the same context while size and format stay the same, else frees it and makes
    // another, so the result must replace the old pointer. The output keeps the size found by Open
    // even if the stream changes its picture size midway.
    _scaler = sws_getCachedContext(_scaler, _frame->width, _frame->height, static_cast<AVPixelFormat>(_frame->format),
                                   _info.Width, _info.Height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) {
        error = "cannot convert the frame to RGBA";
        return false;
    }
    // The caller's buffer is reused when it already has the right size, which spares an allocation
    // per frame.
    if (into.Width() != _info.Width || into.Height() != _info.Height) into = RgbaImage(_info.Width, _info.Height);
    // RGBA is packed into a single plane, so the other three stay empty.
    uint8_t* planes[4] = {into.Pixels().data(), nullptr, nullptr, nullptr};
    int strides[4] = {static_cast<int>(into.Stride()), 0, 0, 0};
    sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    return true;
}

}  // namespace VMR::Platform
