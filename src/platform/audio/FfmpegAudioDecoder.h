#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Platform {

// Decodes a whole sound file (ogg, mp3, wav and the like) to interleaved stereo 16-bit samples at a given
// rate, through FFmpeg's decoders and libswresample. Only local files are read, and only plain audio
// containers (no playlists that would open other files).
class FfmpegAudioDecoder {
public:
    static constexpr int OutputRate = 48000;
    // Longer sounds are cut here, so a damaged length cannot take the memory.
    static constexpr double MaxSeconds = 600.0;

    static bool Decode(const std::string& path, int rate, std::vector<int16_t>& samples, std::string& error);
    // The same for a whole file held in memory.
    static bool DecodeBytes(std::string_view bytes, int rate, std::vector<int16_t>& samples, std::string& error);
    // A plain 16-bit wave file: its header's channels and rate, and its whole frames of samples.
    struct PlainWave {
        int Channels = 0;
        int Rate = 0;
        std::string_view Samples;
    };
    // The plain wave a file holds, decoded without the library's demuxer; nullopt for any other kind of
    // file or layout of one, which the library opens as it always did.
    static std::optional<PlainWave> PlainWaveOf(std::string_view bytes);
    // Mono samples (-1 to 1) as a 16-bit wav file, through the library's muxer.
    static bool EncodeWav(const std::vector<float>& mono, int rate, std::string& file, std::string& error);
};

}  // namespace VMR::Platform
