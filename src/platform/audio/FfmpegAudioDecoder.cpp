/*
 * Turns sound files into interleaved stereo 16-bit samples, and writes mono floats out as a wav. A
 * file on disk goes to DecodeOpened, which demuxes, decodes and resamples. Bytes in memory are
 * first shown to PlainWaveOf; when it recognises them, DecodePlainWave feeds their samples to the
 * resampler with no demuxer or decoder between. Other bytes reach DecodeOpened through a
 * MemoryFile, which EncodeWav also uses as the muxer's target. Both decoding paths share
 * ResamplerFor and Convert, append to a vector that the public method emptied first, and end by
 * flushing the resampler.
 */
#include "platform/audio/FfmpegAudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/media/FfmpegInput.h"

namespace VMR::Platform {

namespace {

using FfmpegInput::Describe;

// For inputs opened by the library only; the muxer's context in EncodeWav has a closer of its own.
// The release functions take a pointer's address to null it, so here they null just the by-value
// parameter.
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

// Demuxer names shared by both ways in: Decode hands them to OpenLocal, DecodeBytes sets them as
// the format_whitelist option, so a container outside the list does not open.
constexpr const char* FORMATS = "ogg,mp3,wav,flac,mov,mp4,m4a,aac,matroska,webm";

// A whole file held in memory (a sound inside a content bundle), read or written by the library through
// its own I/O, seekable so that a muxer can go back to fill in its header's sizes.
class MemoryFile {
public:
    explicit MemoryFile(std::string bytes = {}) : Bytes(std::move(bytes)) {}
    ~MemoryFile() {
        // The library may have replaced the buffer it was given in Open, so the one the context
        // holds now is freed. Freeing the context does not free its buffer.
        if (_io) av_freep(&_io->buffer);
        avio_context_free(&_io);
    }
    // The I/O context keeps the address of this object for its callbacks, so a copy would share a
    // context that points at the first object.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Meant for one call per object, as _io holds a single context. The object keeps ownership of
    // the result; on success the buffer belongs to the context, on failure it is freed here.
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
        // Cannot wrap below zero: Seek refuses positions past the end, and Write grows Bytes
        // before it moves _at.
        const size_t left = self->Bytes.size() - self->_at;
        // The end has to be reported as AVERROR_EOF; a count of 0 is not an end of file to the
        // library.
        if (left == 0) return AVERROR_EOF;
        const size_t count = std::min(left, static_cast<size_t>(size));
        std::memcpy(to, self->Bytes.data() + self->_at, count);
        self->_at += count;
        return static_cast<int>(count);
    }
    static int Write(void* opaque, uint8_t* from, int size) {
        auto* self = static_cast<MemoryFile*>(opaque);
        const auto count = static_cast<size_t>(size);
        // Grows only when the write passes the end. With 44 bytes held and _at at 4, writing 4
        // bytes overwrites 4 to 7 and the size stays 44, which is how header sizes are filled in
        // later.
        if (self->Bytes.size() < self->_at + count) self->Bytes.resize(self->_at + count);
        std::memcpy(self->Bytes.data() + self->_at, from, count);
        self->_at += count;
        return size;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* self = static_cast<MemoryFile*>(opaque);
        const auto size = static_cast<int64_t>(self->Bytes.size());
        // A question about the size, not a move: _at stays where it is.
        if (whence & AVSEEK_SIZE) return size;
        int64_t target = offset;
        // AVSEEK_FORCE is a hint that may be added to whence, so it is masked off before
        // comparing. With 100 bytes, SEEK_END and an offset of -10 give 90; SEEK_SET uses the
        // offset as it is.
        if ((whence & ~AVSEEK_FORCE) == SEEK_CUR) target += static_cast<int64_t>(self->_at);
        else if ((whence & ~AVSEEK_FORCE) == SEEK_END) target += size;
        if (target < 0 || target > size) return AVERROR(EINVAL);
        self->_at = static_cast<size_t>(target);
        return target;
    }

    size_t _at = 0;
    AVIOContext* _io = nullptr;
};

// Declared early because the public methods call them before their definitions below. DecodeOpened
// takes ownership of the context and closes it on every return.
bool DecodeOpened(AVFormatContext* opened, int rate, std::vector<int16_t>& samples, std::string& error);
bool DecodePlainWave(const FfmpegAudioDecoder::PlainWave& wave, int rate, std::vector<int16_t>& samples, std::string& error);

// The caller checks that four bytes exist at this position. The bytes 44 AC 00 00 give 0xAC44,
// which is 44100. Going through uint8_t keeps a byte such as AC from being sign-extended where
// char is signed.
uint32_t Little32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}
uint16_t Little16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header until it meets the data chunk, which must come
// after the format chunk. The returned Samples is a view into the given bytes, so these must
// outlive it.
std::optional<FfmpegAudioDecoder::PlainWave> FfmpegAudioDecoder::PlainWaveOf(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<PlainWave> wave;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = Little32(bytes, at + 4);
        at += 8;
        if (id == "fmt ") {
            // Only the plain format: 16-bit integer samples, one block a frame of all channels.
            if (wave || size < 16 || size > bytes.size() - at || Little16(bytes, at) != 1) return std::nullopt;
            // Channels sit at offset 2 of the chunk, the rate at 4, the bytes per frame at 12 and
            // the bits per sample at 14. Stereo must therefore state 4 bytes per frame and 16
            // bits.
            const int channels = Little16(bytes, at + 2);
            const auto sampleRate = Little32(bytes, at + 4);
            if (channels < 1 || channels > 8 || sampleRate == 0 || sampleRate > 384000 ||
                Little16(bytes, at + 12) != channels * 2 || Little16(bytes, at + 14) != 16)
                return std::nullopt;
            wave = PlainWave{channels, static_cast<int>(sampleRate), {}};
        } else if (id == "data") {
            // A length of 0 or all ones means "to the end" to some writers: the library's reading of those stays.
            if (!wave || size == 0 || size == 0xFFFFFFFFu) return std::nullopt;
            // A cut file plays what it has, whole frames only.
            const size_t frameBytes = static_cast<size_t>(wave->Channels) * 2;
            // With stereo frames of 4 bytes, 10 bytes left give a length of 8. Less than one frame
            // gives 0, and the file is left to the library.
            size_t length = std::min<size_t>(size, bytes.size() - at);
            length -= length % frameBytes;
            if (length == 0) return std::nullopt;
            wave->Samples = bytes.substr(at, length);
            return wave;
        }
        // Comparing with what is left, rather than adding to the position first, keeps a huge
        // stated size from moving past the end.
        if (size > bytes.size() - at) return std::nullopt;
        // Chunks are padded to an even length that the size leaves out: a size of 5 moves on by 6.
        at += size + (size & 1);
    }
    return std::nullopt;
}

bool FfmpegAudioDecoder::Decode(const std::string& path, int rate, std::vector<int16_t>& samples, std::string& error) {
    samples.clear();
    AVFormatContext* opened = FfmpegInput::OpenLocal(path, FORMATS, error);
    return opened && DecodeOpened(opened, rate, samples, error);
}

bool FfmpegAudioDecoder::DecodeBytes(std::string_view bytes, int rate, std::vector<int16_t>& samples, std::string& error) {
    samples.clear();
    // The library probes a 16-bit wave's samples for other codecs with every demuxer it has, which maps
    // most of its code: the plain wave's samples go straight to the resampler instead.
    if (const auto wave = PlainWaveOf(bytes)) return DecodePlainWave(*wave, rate, samples, error);
    // The bytes are copied into the MemoryFile, so the caller's view is needed only during this
    // call.
    MemoryFile input{std::string(bytes)};
    // Made by hand so that pb is set before opening; the library then reads through it, and no
    // path is passed.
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
    // No free is needed here: on failure avformat_open_input has already freed the context and
    // nulled the pointer.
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
    // Declared before the format so that it is destroyed after it, as the format's pb points to
    // this object's I/O context.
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
    // Tells the library that pb belongs to the caller and is not its own to close.
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // One tick is one sample, so the packet's duration below is simply the number of samples.
    stream->time_base = AVRational{1, rate};
    AVCodecParameters* parameters = stream->codecpar;
    parameters->codec_type = AVMEDIA_TYPE_AUDIO;
    parameters->codec_id = AV_CODEC_ID_PCM_S16LE;
    parameters->sample_rate = rate;
    parameters->format = AV_SAMPLE_FMT_S16;
    parameters->bits_per_coded_sample = 16;
    parameters->block_align = 2;
    // One channel of 16 bits: at 48000 samples a second this is 768000 bits a second.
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
        // Clamping first keeps the product within 16 bits: 1.0 gives 32767 and -1.0 gives -32767.
        // A value of 0.5 gives 16383.5, cut to 16383 (0x3FFF) and stored low byte first as FF 3F.
        const auto value = static_cast<int16_t>(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f);
        packet->data[2 * i] = static_cast<uint8_t>(value & 0xff);
        packet->data[2 * i + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
    }
    packet->stream_index = stream->index;
    packet->pts = packet->dts = 0;
    packet->duration = static_cast<int64_t>(mono.size());
    // The trailer must follow the samples: writing it seeks back through MemoryFile to put the
    // final sizes in the header.
    if ((result = av_write_frame(format.get(), packet.get())) < 0 || (result = av_write_trailer(format.get())) < 0) {
        error = "the wav samples cannot be written: " + Describe(result);
        return false;
    }
    // Output may still sit in the I/O buffer; it has to reach Bytes before Bytes is moved out.
    // Until then file stays empty, so a failed call leaves no partial wav.
    avio_flush(format->pb);
    file = std::move(output.Bytes);
    return true;
}

namespace {

// A resampler from a decoder's samples to interleaved stereo 16-bit samples at the mixer's rate.
std::unique_ptr<SwrContext, ResamplerCloser> ResamplerFor(const AVChannelLayout& layout, AVSampleFormat format,
                                                          int sampleRate, int rate, std::string& error) {
    AVChannelLayout input{};
    // Some sources give only a channel count, as DecodePlainWave does, and the resampler needs
    // real positions to mix to stereo. The library's default layout for that count is taken, or
    // mono when there is no count.
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels <= 0) {
        av_channel_layout_default(&input, layout.nb_channels > 0 ? layout.nb_channels : 1);
    } else {
        av_channel_layout_copy(&input, &layout);
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    const int result = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, rate, &input, format, sampleRate, 0, nullptr);
    // The resampler has its own copy of the layout by now, so this one can go whether or not the
    // call succeeded.
    av_channel_layout_uninit(&input);
    std::unique_ptr<SwrContext, ResamplerCloser> resampler(made);
    if (result < 0 || !resampler || swr_init(resampler.get()) < 0) {
        error = "the resampler does not start";
        return nullptr;
    }
    return resampler;
}

// Appends what the resampler makes of `count` frames (none: what it still holds).
void Convert(SwrContext* resampler, const uint8_t** input, int count, std::vector<int16_t>& samples) {
    // An upper bound that includes samples held back from earlier calls. The vector grows by this
    // much, then shrinks to the frames really written; a failed conversion adds nothing. Each
    // frame takes two elements, left and right.
    const int room = swr_get_out_samples(resampler, count);
    if (room <= 0) return;
    const size_t at = samples.size();
    samples.resize(at + static_cast<size_t>(room) * 2);
    auto* output = reinterpret_cast<uint8_t*>(samples.data() + at);
    const int converted = swr_convert(resampler, &output, room, input, count);
    samples.resize(at + static_cast<size_t>(converted > 0 ? converted : 0) * 2);
}

bool DecodePlainWave(const FfmpegAudioDecoder::PlainWave& wave, int rate, std::vector<int16_t>& samples, std::string& error) {
    AVChannelLayout layout{};
    layout.order = AV_CHANNEL_ORDER_UNSPEC;
    layout.nb_channels = wave.Channels;
    auto resampler = ResamplerFor(layout, AV_SAMPLE_FMT_S16, wave.Rate, rate, error);
    if (!resampler) return false;
    // In the pieces the library's demuxer reads (4 KiB of whole frames), each converted as it comes.
    const size_t frameBytes = static_cast<size_t>(wave.Channels) * 2;
    // Stereo gives 1024 frames of 4 bytes, 4096 in all; six channels give 341 frames of 12 bytes,
    // 4092. A piece never splits a frame.
    const size_t piece = std::max<size_t>(1, 4096 / frameBytes) * frameBytes;
    // At a rate of 48000 the limit is 600 * 48000 = 28800000 frames. The loop checks it between
    // pieces, so the last piece may pass it and the end is trimmed below.
    const auto maxFrames = static_cast<size_t>(FfmpegAudioDecoder::MaxSeconds * rate);
    for (size_t at = 0; at < wave.Samples.size() && samples.size() / 2 < maxFrames; at += piece) {
        const size_t length = std::min(piece, wave.Samples.size() - at);
        const auto* input = reinterpret_cast<const uint8_t*>(wave.Samples.data() + at);
        Convert(resampler.get(), &input, static_cast<int>(length / frameBytes), samples);
    }
    Convert(resampler.get(), nullptr, 0, samples);
    if (samples.size() / 2 > maxFrames) samples.resize(maxFrames * 2);
    return true;
}

bool DecodeOpened(AVFormatContext* opened, int rate, std::vector<int16_t>& samples, std::string& error) {
    std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    int result = avformat_find_stream_info(format.get(), nullptr);
    if (result < 0) {
        error = "no streams: " + Describe(result);
        return false;
    }
    const AVCodec* codec = nullptr;
    // Also picks the decoder; a stream without one is refused below.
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
    auto resampler = ResamplerFor(decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate, rate, error);
    if (!resampler) return false;
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    const auto maxFrames = static_cast<size_t>(FfmpegAudioDecoder::MaxSeconds * rate);
    bool decodedAny = false;
    // Passing null and 0 through this flushes what the resampler still holds.
    auto convert = [&](const uint8_t** input, int count) { Convert(resampler.get(), input, count, samples); };
    auto drain = [&]() {
        // One packet may yield several frames or none, so frames are taken until the decoder wants
        // more input or has ended.
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            decodedAny = true;
            convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
        }
    };
    // A read error ends the loop just as the end of the file does, and what was decoded so far is
    // kept.
    while (samples.size() / 2 < maxFrames && av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            // A damaged packet is skipped; the rest of the file still plays.
            if (avcodec_send_packet(decoder.get(), packet.get()) >= 0) drain();
        }
        // Needed for packets of other streams too, as each read fills the same packet again.
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that input has ended, so drain gets the frames it was
    // holding. The resampler is flushed only after that, since those frames still pass through it.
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
