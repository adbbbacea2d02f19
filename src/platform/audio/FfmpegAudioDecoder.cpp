#include "platform/audio/FfmpegAudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/media/FfmpegInput.h"

namespace VMR::Platform {

namespace {

using FfmpegInput::Describe;

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct ResamplerCloser {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

constexpr const char* FORMATS = "ogg,mp3,wav,flac,mov,mp4,m4a,aac,matroska,webm";

// A whole file held in memory (a sound inside a content bundle), read or written by the library through
// its own I/O, seekable so that a muxer can go back to fill in its header's sizes.
class MemoryFile {
public:
    explicit MemoryFile(std::string bytes = {}) : Bytes(std::move(bytes)) {}
    ~MemoryFile() {
        if (_io) av_freep(&_io->buffer);
        avio_context_free(&_io);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    AVIOContext* Open(bool write) {
        constexpr int BUFFER = 4096;
        auto* buffer = static_cast<unsigned char*>(av_malloc(BUFFER));
        if (!buffer) return nullptr;
        _io = avio_alloc_context(buffer, BUFFER, write ? 1 : 0, this, write ? nullptr : &MemoryFile::Read,
                                 write ? &MemoryFile::Write : nullptr, &MemoryFile::Seek);
        if (!_io) av_free(buffer);
        return _io;
    }

    std::string Bytes;

private:
    static int Read(void* opaque, uint8_t* to, int size) {
        auto* self = static_cast<MemoryFile*>(opaque);
        const size_t left = self->Bytes.size() - self->_at;
        if (left == 0) return AVERROR_EOF;
        const size_t count = std::min(left, static_cast<size_t>(size));
        std::memcpy(to, self->Bytes.data() + self->_at, count);
        self->_at += count;
        return static_cast<int>(count);
    }
    static int Write(void* opaque, uint8_t* from, int size) {
        auto* self = static_cast<MemoryFile*>(opaque);
        const auto count = static_cast<size_t>(size);
        if (self->Bytes.size() < self->_at + count) self->Bytes.resize(self->_at + count);
        std::memcpy(self->Bytes.data() + self->_at, from, count);
        self->_at += count;
        return size;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* self = static_cast<MemoryFile*>(opaque);
        const auto size = static_cast<int64_t>(self->Bytes.size());
        if (whence & AVSEEK_SIZE) return size;
        int64_t target = offset;
        if ((whence & ~AVSEEK_FORCE) == SEEK_CUR) target += static_cast<int64_t>(self->_at);
        else if ((whence & ~AVSEEK_FORCE) == SEEK_END) target += size;
        if (target < 0 || target > size) return AVERROR(EINVAL);
        self->_at = static_cast<size_t>(target);
        return target;
    }

    size_t _at = 0;
    AVIOContext* _io = nullptr;
};

bool DecodeOpened(AVFormatContext* opened, int rate, std::vector<int16_t>& samples, std::string& error);

}  // namespace

bool FfmpegAudioDecoder::Decode(const std::string& path, int rate, std::vector<int16_t>& samples, std::string& error) {
    samples.clear();
    AVFormatContext* opened = FfmpegInput::OpenLocal(path, FORMATS, error);
    return opened && DecodeOpened(opened, rate, samples, error);
}

bool FfmpegAudioDecoder::DecodeBytes(std::string_view bytes, int rate, std::vector<int16_t>& samples, std::string& error) {
    samples.clear();
    MemoryFile input{std::string(bytes)};
    AVFormatContext* opened = avformat_alloc_context();
    if (!opened || !(opened->pb = input.Open(false))) {
        avformat_free_context(opened);
        error = "out of memory";
        return false;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", FORMATS, 0);
    const int result = avformat_open_input(&opened, nullptr, nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
        error = "cannot open the sound: " + Describe(result);
        return false;
    }
    // The input outlives the demuxer, which the decode closes.
    return DecodeOpened(opened, rate, samples, error);
}

bool FfmpegAudioDecoder::EncodeWav(const std::vector<float>& mono, int rate, std::string& file, std::string& error) {
    file.clear();
    AVFormatContext* made = nullptr;
    if (avformat_alloc_output_context2(&made, nullptr, "wav", nullptr) < 0 || !made) {
        error = "no wav muxer";
        return false;
    }
    MemoryFile output;
    struct OutputCloser {
        void operator()(AVFormatContext* format) const { avformat_free_context(format); }
    };
    std::unique_ptr<AVFormatContext, OutputCloser> format(made);
    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    if (!stream || !(format->pb = output.Open(true))) {
        error = "out of memory";
        return false;
    }
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    stream->time_base = AVRational{1, rate};
    AVCodecParameters* parameters = stream->codecpar;
    parameters->codec_type = AVMEDIA_TYPE_AUDIO;
    parameters->codec_id = AV_CODEC_ID_PCM_S16LE;
    parameters->sample_rate = rate;
    parameters->format = AV_SAMPLE_FMT_S16;
    parameters->bits_per_coded_sample = 16;
    parameters->block_align = 2;
    parameters->bit_rate = static_cast<int64_t>(rate) * 16;
    AVChannelLayout layout = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&parameters->ch_layout, &layout);
    int result = avformat_write_header(format.get(), nullptr);
    if (result < 0) {
        error = "the wav header cannot be written: " + Describe(result);
        return false;
    }
    // Pcm needs no encoder: a packet is the samples themselves.
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    if (!packet || av_new_packet(packet.get(), static_cast<int>(mono.size() * 2)) < 0) {
        error = "out of memory";
        return false;
    }
    for (size_t i = 0; i < mono.size(); ++i) {
        const auto value = static_cast<int16_t>(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f);
        packet->data[2 * i] = static_cast<uint8_t>(value & 0xff);
        packet->data[2 * i + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
    }
    packet->stream_index = stream->index;
    packet->pts = packet->dts = 0;
    packet->duration = static_cast<int64_t>(mono.size());
    if ((result = av_write_frame(format.get(), packet.get())) < 0 || (result = av_write_trailer(format.get())) < 0) {
        error = "the wav samples cannot be written: " + Describe(result);
        return false;
    }
    avio_flush(format->pb);
    file = std::move(output.Bytes);
    return true;
}

namespace {

bool DecodeOpened(AVFormatContext* opened, int rate, std::vector<int16_t>& samples, std::string& error) {
    std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    int result = avformat_find_stream_info(format.get(), nullptr);
    if (result < 0) {
        error = "no streams: " + Describe(result);
        return false;
    }
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) {
        error = "no audio stream";
        return false;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), format->streams[stream]->codecpar) < 0 ||
        (result = avcodec_open2(decoder.get(), codec, nullptr)) < 0) {
        error = "the decoder does not open";
        return false;
    }
    if (decoder->sample_rate <= 0) {
        error = "no sample rate";
        return false;
    }
    AVChannelLayout input{};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || decoder->ch_layout.nb_channels <= 0) {
        av_channel_layout_default(&input, decoder->ch_layout.nb_channels > 0 ? decoder->ch_layout.nb_channels : 1);
    } else {
        av_channel_layout_copy(&input, &decoder->ch_layout);
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    result = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, rate, &input, decoder->sample_fmt,
                                 decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    std::unique_ptr<SwrContext, ResamplerCloser> resampler(made);
    if (result < 0 || !resampler || swr_init(resampler.get()) < 0) {
        error = "the resampler does not start";
        return false;
    }
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    const auto maxFrames = static_cast<size_t>(FfmpegAudioDecoder::MaxSeconds * rate);
    bool decodedAny = false;
    auto convert = [&](const uint8_t** input, int count) {
        const int room = swr_get_out_samples(resampler.get(), count);
        if (room <= 0) return;
        const size_t at = samples.size();
        samples.resize(at + static_cast<size_t>(room) * 2);
        auto* output = reinterpret_cast<uint8_t*>(samples.data() + at);
        const int converted = swr_convert(resampler.get(), &output, room, input, count);
        samples.resize(at + static_cast<size_t>(converted > 0 ? converted : 0) * 2);
    };
    auto drain = [&]() {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            decodedAny = true;
            convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
        }
    };
    while (samples.size() / 2 < maxFrames && av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            // A damaged packet is skipped; the rest of the file still plays.
            if (avcodec_send_packet(decoder.get(), packet.get()) >= 0) drain();
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    convert(nullptr, 0);
    if (!decodedAny) {
        error = "no sound could be decoded";
        samples.clear();
        return false;
    }
    if (samples.size() / 2 > maxFrames) samples.resize(maxFrames * 2);
    return true;
}

}  // namespace

}  // namespace VMR::Platform
