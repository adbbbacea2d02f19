#include "platform/audio/FfmpegAudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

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

}  // namespace

bool FfmpegAudioDecoder::Decode(const std::string& path, int rate, std::vector<float>& samples, std::string& error) {
    samples.clear();
    AVFormatContext* opened = FfmpegInput::OpenLocal(path, "ogg,mp3,wav,flac,mov,mp4,m4a,aac,matroska,webm", error);
    if (!opened) return false;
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
    result = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, rate, &input, decoder->sample_fmt,
                                 decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    std::unique_ptr<SwrContext, ResamplerCloser> resampler(made);
    if (result < 0 || !resampler || swr_init(resampler.get()) < 0) {
        error = "the resampler does not start";
        return false;
    }
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    const auto maxFrames = static_cast<size_t>(MaxSeconds * rate);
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

}  // namespace VMR::Platform
