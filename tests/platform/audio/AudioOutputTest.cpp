/*
 * Plays generated tones through an output without a device and judges the samples it recorded.
 * Stepping the TestLoop moves the clock, the sources and the mixer together; the tests then
 * measure how strongly a frequency sounds in the last stretch of Played(), or how loud that
 * stretch is. The measured window is kept shorter than the steps before it, so that sound from an
 * earlier state does not leak in. Further tests cover the ring buffer, 16-bit clips, reading plain
 * wave headers and decoding real files, for which the ffmpeg program has to be available.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRingBuffer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentBundle.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/io/MappedFile.h"
#include "platform/loop/TestLoop.h"
#include "support/ProgramRunner.h"
#include "support/TempDirectory.h"

namespace VMR::Platform {
namespace {

// Frames per second, where a frame is a left and a right sample: one second is 48000 frames or
// 96000 floats.
constexpr int Rate = 48000;

// Both channels get the same value. The frame count is cut to a whole number: 0.25 s gives 12000
// frames and 24000 samples.
std::shared_ptr<const AudioClip> Sine(const std::string& name, double frequency, double seconds, float amplitude = 0.5f) {
    std::vector<float> samples;
    const auto frames = static_cast<size_t>(seconds * Rate);
    for (size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(amplitude * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / Rate));
        samples.insert(samples.end(), {value, value});
    }
    return AudioClip::Create(name, std::move(samples), Rate, 2);
}

// The strength of one frequency in the left channel of the last `seconds` of interleaved stereo samples
// (Goertzel), normalised so a full-scale sine reads about 1.
double Strength(const std::vector<float>& stereo, double frequency, double seconds = 0.2) {
    // Takes no more frames than there are. The usual 0.2 s are 9600 frames, and an empty recording
    // gives 0, which the return below turns into a strength of 0 instead of a division by zero.
    const auto count = std::min(stereo.size() / 2, static_cast<size_t>(seconds * Rate));
    const size_t first = stereo.size() / 2 - count;
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / Rate);
    double previous = 0.0;
    double before = 0.0;
    for (size_t i = 0; i < count; ++i) {
        // Reads each second sample, so the right channel is not measured. The recurrence resonates
        // at the given frequency: a tone there builds up while others largely cancel out.
        const double next = stereo[(first + i) * 2] + coefficient * previous - before;
        before = previous;
        previous = next;
    }
    // The last two values of the recurrence give the squared magnitude. Twice its root over the
    // frame count is the amplitude, so a sine made with 0.5 reads about 0.5.
    const double power = previous * previous + before * before - coefficient * previous * before;
    return count ? 2.0 * std::sqrt(power) / static_cast<double>(count) : 0.0;
}

// Turns the stored 16-bit samples back into floats, the form that Strength measures.
std::vector<float> Values(const AudioClip& clip) {
    std::vector<float> values;
    for (const int16_t sample : clip.Data()) values.push_back(AudioClip::ToFloat(sample));
    return values;
}

// Looks at both channels, hence the factor of 2: 0.5 s are 48000 samples. An empty recording also
// reads 0, so a result of 0 alone does not prove that samples arrived.
double Loudest(const std::vector<float>& stereo, double seconds) {
    const auto count = std::min(stereo.size(), static_cast<size_t>(seconds * Rate) * 2);
    double loudest = 0.0;
    for (size_t i = stereo.size() - count; i < stereo.size(); ++i) loudest = std::max(loudest, std::abs(double(stereo[i])));
    return loudest;
}

// Gives each test its own loop, engine and recording output without a device. Tests add sources
// through Source() and step the loop to make them sound.
class AudioOutputTest : public testing::Test {
protected:
    AudioOutputTest() : output(AudioOutput::Open(loop.Loop(), false)) {}
    // Listener volume and both pauses are static state that outlasts the fixture, so a test that
    // changed them would silence the next one.
    ~AudioOutputTest() override {
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
        Application::SetPaused(false);
    }

    // The engine's object holds the source, and the reference is good for as long as that object
    // exists. The source starts when the test calls Play() and not by itself.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, bool looping = false) {
        // The name is read while the clip is still here; further down the pointer is moved into
        // the source. A null clip is allowed and gets a fixed name.
        GameObject& object = engine.CreateGameObject(clip ? clip->Name() : "Silent");
        AudioSource& source = object.AddComponent<AudioSource>();
        source.PlayOnAwake = false;
        source.Loop = looping;
        source.SetClip(std::move(clip));
        return source;
    }

    // The order of these members matters: the engine and the output are built from the loop, so it
    // comes first and is destroyed last.
    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<AudioOutput> output;
};

TEST(AudioRingBufferTest, WrapsAroundAndReadsSilenceWhenDry) {
    AudioRingBuffer ring(8);
    const float first[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ring.Write(first, 6), 6u);
    float out[8] = {};
    ring.Read(out, 4);
    EXPECT_EQ(out[3], 4.0f);
    EXPECT_FALSE(ring.TakeRanDry());
    // Across the end of the storage; more than fits is cut.
    const float second[8] = {7, 8, 9, 10, 11, 12, 13, 14};
    // Four of the six values were read, so 5 and 6 remain and six places are free. Of the eight
    // offered, 7 to 12 fit and run past the end of the storage; 13 and 14 are dropped, and the
    // return value tells the writer so.
    EXPECT_EQ(ring.Write(second, 8), 6u);
    EXPECT_EQ(ring.Available(), 8u);
    ring.Read(out, 8);
    EXPECT_EQ(out[0], 5.0f);
    EXPECT_EQ(out[7], 12.0f);
    // The ring is empty now: the read fills its target with zeros and notes that it ran dry.
    // Taking that note clears it, so the second question gets false.
    ring.Read(out, 3);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_TRUE(ring.TakeRanDry());
    EXPECT_FALSE(ring.TakeRanDry());
}

TEST(AudioClipTest, SamplesKeepTheirValueAndFullScaleDoesNotWrapAround) {
    // Values past full scale are clipped, not wrapped to the other sign.
    const std::vector<float> given{1.0f, -1.0f, 1.5f, -1.5f, 0.5f, -0.25f, 0.0f, 0.999f};
    const auto clip = AudioClip::Create("Edges", given, Rate, 2);
    ASSERT_EQ(clip->Data().size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
        SCOPED_TRACE(given[i]);
        // The tolerance is one step of a 16-bit sample. Full scale needs it, since the largest
        // positive sample is 32767 and not 32768.
        EXPECT_NEAR(AudioClip::ToFloat(clip->Data()[i]), std::clamp(given[i], -1.0f, 1.0f), 1.0 / 32768);
    }
    // Eight samples in two channels are four frames, and the length counts frames.
    EXPECT_DOUBLE_EQ(clip->Length(), 4.0 / Rate);
}

TEST_F(AudioOutputTest, SilentSinkTakesSamplesAtTheClockPace) {
    EXPECT_FALSE(output->HasDevice());
    EXPECT_EQ(AudioOutput::Current(), output.get());
    loop.StepSeconds(0.5);
    // The recording is interleaved, so its size is halved to get frames and divided by the rate to
    // get seconds.
    EXPECT_NEAR(static_cast<double>(output->Played().size()) / 2.0 / Rate, loop.Loop().GetTime().UnscaledTime, 1e-3);
    // With no source playing the output still records, and what it records is silence.
    EXPECT_EQ(Loudest(output->Played(), 0.5), 0.0);
}

// The client's headless sink: sources still play at the clock's pace, but no history grows.
TEST_F(AudioOutputTest, SilentSinkKeepingNothingStillPlaysAtTheClockPace) {
    // The first output is closed before the second one opens. A plain assignment would build the
    // new one while the old one still existed.
    output.reset();
    // The last argument is how much played sound to keep. At 0.0 the sources advance as usual,
    // while the recording stays empty and its buffer is never allocated.
    output = AudioOutput::Open(loop.Loop(), false, 0.0);
    AudioSource& once = Source(Sine("Once", 440, 0.25));
    once.Play();
    loop.StepSeconds(0.1);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.Time(), 0.1, 0.02);
    // Together with the earlier 0.1 s this passes the clip's 0.25 s, so it has to have ended
    // without a recording to show it.
    loop.StepSeconds(0.3);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(output->Played().empty());
    EXPECT_EQ(output->Played().capacity(), 0u);
}

TEST_F(AudioOutputTest, LoopingClipKeepsItsTimeModuloTheLengthAndKeepsSounding) {
    AudioSource& source = Source(Sine("Hum", 440, 0.25), true);
    source.Play();
    // 1.1 s is four rounds of 0.25 s and about 0.1 s more, and that remainder is the time the
    // source should report.
    loop.StepSeconds(1.1);
    const double elapsed = loop.Loop().GetTime().UnscaledTime;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.Time(), 0.25);
    EXPECT_NEAR(source.Time(), std::fmod(elapsed, 0.25), 0.02);
    EXPECT_NEAR(Strength(output->Played(), 440), 0.5, 0.05);

    // A clip that does not loop ends at its length and falls silent.
    AudioSource& once = Source(Sine("Once", 660, 0.25));
    once.Play();
    // The clip ends halfway through this step, so the last 0.2 s that Strength measures hold
    // nothing of it.
    loop.StepSeconds(0.5);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_LT(Strength(output->Played(), 660), 0.01);
}

TEST_F(AudioOutputTest, PauseStopsTimeAndSoundAndUnpauseResumes) {
    AudioSource& source = Source(Sine("Theme", 440, 2.0));
    source.Play();
    loop.StepSeconds(0.3);
    source.Pause();
    // Noted after the pause, so the comparison further down can be exact and needs no tolerance.
    const double paused = source.Time();
    loop.StepSeconds(0.5);
    EXPECT_EQ(source.Time(), paused);
    // Looks at 0.4 s of the 0.5 s stepped, which leaves out the moments around the pause.
    EXPECT_EQ(Loudest(output->Played(), 0.4), 0.0);
    source.UnPause();
    loop.StepSeconds(0.3);
    EXPECT_NEAR(source.Time(), paused + 0.3, 0.02);
    EXPECT_NEAR(Strength(output->Played(), 440), 0.5, 0.05);
}

TEST_F(AudioOutputTest, ListenerAndApplicationPauseHoldEverySource) {
    AudioSource& source = Source(Sine("Theme", 440, 5.0));
    source.Play();
    loop.StepSeconds(0.3);
    // Holds the sources first through the listener and then through the application. Both flags
    // are cleared after each round, so the second round starts from running sound.
    for (int held = 0; held < 2; ++held) {
        SCOPED_TRACE(held == 0 ? "listener" : "application");
        if (held == 0) AudioListener::SetPause(true);
        else Application::SetPaused(true);
        const double before = source.Time();
        loop.StepSeconds(0.3);
        EXPECT_EQ(source.Time(), before);
        EXPECT_EQ(Loudest(output->Played(), 0.25), 0.0);
        AudioListener::SetPause(false);
        Application::SetPaused(false);
        loop.StepSeconds(0.3);
        // Time goes on from where it was held: 0.3 s later it is at least 0.25 s further. Had the
        // held time been skipped on release, the sound would have jumped ahead.
        EXPECT_GT(source.Time(), before + 0.25);
        EXPECT_NEAR(Strength(output->Played(), 440), 0.5, 0.05);
    }
}

TEST_F(AudioOutputTest, SourcesMixAtTheirVolumesUnderTheListenersVolume) {
    AudioSource& low = Source(Sine("Low", 440, 2.0), true);
    AudioSource& high = Source(Sine("High", 660, 2.0), true);
    low.Play();
    high.Play();
    struct Case {
        const char* Name;
        float HighVolume;
        float Listener;
        double Low;
        double High;
    };
    // The expected strengths are the tone's 0.5 times the source volume times the listener volume.
    // In the second row the high tone gives 0.5 x 0.5 x 1.0 = 0.25; in the third both give 0.5 x
    // 1.0 x 0.5 = 0.25.
    const Case cases[] = {
        {"both", 1.0f, 1.0f, 0.5, 0.5},
        {"quiet high", 0.5f, 1.0f, 0.5, 0.25},
        {"listener at half", 1.0f, 0.5f, 0.25, 0.25},
        {"listener off", 1.0f, 0.0f, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        high.SetVolume(c.HighVolume);
        AudioListener::SetVolume(c.Listener);
        // Longer than the 0.2 s that Strength measures, so the volumes of the row before are out
        // of the window.
        loop.StepSeconds(0.3);
        EXPECT_NEAR(Strength(output->Played(), 440), c.Low, 0.04);
        EXPECT_NEAR(Strength(output->Played(), 660), c.High, 0.04);
        // Nothing between the two.
        EXPECT_LT(Strength(output->Played(), 550), 0.03);
    }
    // Mute silences the source although its own volume is still the 1.0 of the last row and the
    // listener is back at full volume.
    high.Mute = true;
    AudioListener::SetVolume(1.0f);
    loop.StepSeconds(0.3);
    EXPECT_LT(Strength(output->Played(), 660), 0.03);
}

TEST_F(AudioOutputTest, PitchSpeedsTimeAndRaisesTheTone) {
    AudioSource& source = Source(Sine("Beep", 440, 4.0));
    // At double pitch 0.5 s of clock time uses up 1.0 s of the clip, and the 440 Hz tone is heard
    // at 880 Hz.
    source.SetPitch(2.0f);
    source.Play();
    loop.StepSeconds(0.5);
    EXPECT_NEAR(source.Time(), 1.0, 0.05);
    EXPECT_NEAR(Strength(output->Played(), 880), 0.5, 0.05);
    EXPECT_LT(Strength(output->Played(), 440), 0.03);
}

TEST_F(AudioOutputTest, OneShotPlaysOverTheSourceAndEndsWithIt) {
    AudioSource& source = Source(Sine("Music", 440, 4.0), true);
    source.Play();
    // The second argument scales the shot alone: 0.5 x 0.5 gives 0.25, while the looping music
    // keeps its 0.5.
    source.PlayOneShot(Sine("Click", 660, 1.0), 0.5f);
    loop.StepSeconds(0.3);
    EXPECT_NEAR(Strength(output->Played(), 440), 0.5, 0.05);
    EXPECT_NEAR(Strength(output->Played(), 660), 0.25, 0.04);
    // The shot does not loop although its source does, so it is over 1.0 s after it began.
    loop.StepSeconds(1.0);
    EXPECT_LT(Strength(output->Played(), 660), 0.03);
    source.PlayOneShot(Sine("Click", 660, 1.0), 1.0f);
    // Disabling the source stops its music and the shot that was started through it.
    source.SetEnabled(false);
    loop.StepSeconds(0.3);
    EXPECT_EQ(Loudest(output->Played(), 0.25), 0.0);
}

// A sound from a bundle mapped from the cache, whose pages go once it is read, plays as the same bundle's
// bytes in memory play it.
TEST_F(AudioOutputTest, ASoundFromAMappedBundleSoundsAsFromMemory) {
    TempDirectory folder;
    std::string error;
    // The builder makes the tone itself from this description, so the test needs no sound file.
    ASSERT_TRUE(ContentBuilder::Build(R"({ "bundles": [ { "name": "sounds",
      "assets": [ { "key": "music", "type": "audio", "length": 2 } ] } ] })",
                                      folder.Path().string(), error))
        << error;
    const auto file = MappedFile::Open(folder.Path() / "sounds.bundle", error);
    ASSERT_TRUE(file) << error;
    auto mapped = ContentBundle::Read("sounds", file, error, ContentBundle::Checked::AgainstDigest);
    // Copies the mapped bytes into a string, so both bundles hold the same content and differ in
    // where it lives.
    auto inMemory = ContentBundle::Read("sounds", std::make_shared<const std::string>(file->Bytes()), error,
                                        ContentBundle::Checked::AgainstDigest);
    ASSERT_TRUE(mapped && inMemory) << error;
    std::vector<std::vector<float>> heard;
    // The order fixes the places in the recordings: 0 is the bundle in memory and 1 the mapped
    // one.
    for (ContentBundle* bundle : {inMemory.get(), mapped.get()}) {
        // The cast is unchecked and relies on having asked for the type audio by name.
        auto clip = std::static_pointer_cast<const AudioClip>(bundle->Asset("music", "audio", error));
        ASSERT_TRUE(clip) << error;
        AudioSource& source = Source(clip);
        // Starts an empty recording for each bundle, so the second does not contain the first
        // one's sound.
        output->ClearPlayed();
        source.Play();
        loop.StepSeconds(0.5);
        // Without this the source from memory would go on playing underneath the mapped one.
        source.Stop();
        heard.push_back(output->Played());
    }
    // The tone's pitch is one of the builder's scale: each is heard as loud from both.
    double loudest = 0.0;
    for (const double pitch : {262.0, 294.0, 330.0, 392.0, 440.0, 523.0, 587.0, 659.0, 784.0, 880.0}) {
        const double fromMemory = Strength(heard[0], pitch);
        EXPECT_NEAR(Strength(heard[1], pitch), fromMemory, 0.01) << pitch;
        loudest = std::max(loudest, fromMemory);
    }
    // Two silent recordings would agree at each pitch, so one tone has to be clearly there.
    EXPECT_GT(loudest, 0.15) << "the tone is heard";
}

// Adds a folder of sound files shared by the tests of the suite. The files are static because
// running the ffmpeg program for each test again would gain nothing.
class AudioDecodeTest : public AudioOutputTest {
protected:
    static void SetUpTestSuite() {
        _files = std::make_unique<TempDirectory>();
        // Half a second of 440 Hz at 44.1 kHz, mono: decoded, it must come out at the mixer's rate in stereo.
        _made = true;
        for (const char* name : {"tone.wav", "tone.ogg"}) {
            // Once one call has failed the remaining ones are skipped, and the flag stays false
            // for the test that needs the files to report.
            _made = _made && RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                         "sine=frequency=440:duration=0.5:sample_rate=44100", "-ac", "1",
                                         (_files->Path() / name).string()}) == 0;
        }
        // The same byte repeated 2048 times has no Ogg header, so the file exists and can be read
        // but not decoded.
        std::ofstream(_files->Path() / "broken.ogg", std::ios::binary) << std::string(2048, '\x33');
    }
    static void TearDownTestSuite() { _files.reset(); }
    static std::string PathOf(const char* name) { return (_files->Path() / name).string(); }

    static inline std::unique_ptr<TempDirectory> _files;
    static inline bool _made = false;
};

// Writes the lowest byte first, as RIFF files store numbers: 44100 is 0xAC44 and becomes 44 AC 00
// 00 in four bytes. Bits that do not fit into the given number of bytes are dropped.
std::string Little(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}
// One chunk of a wave file, padded to an even length; `size` overrides the length its header gives.
std::string Chunk(std::string_view id, const std::string& body, std::optional<uint32_t> size = std::nullopt) {
    std::string out = std::string(id) + Little(size.value_or(static_cast<uint32_t>(body.size())), 4) + body;
    // The pad byte is not part of the length in the header: a body of 5 bytes takes 6 in the file
    // and still says 5.
    if (body.size() % 2) out.push_back('\0');
    return out;
}
// The byte rate is derived from the rate and the block size, so 48000 frames of 4 bytes give
// 192000. The block size is passed in separately, which lets a case give one that does not match
// its channels and bits.
std::string Format(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits, uint32_t align) {
    return Chunk("fmt ", Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * align, 4) +
                             Little(align, 2) + Little(bits, 2));
}
std::string Riff(const std::string& chunks, std::string_view kind = "RIFF", std::string_view form = "WAVE") {
    // The length covers the four letters of the form and the chunks, but not the eight bytes of
    // tag and length before them.
    return std::string(kind) + Little(static_cast<uint32_t>(chunks.size() + 4), 4) + std::string(form) + chunks;
}

TEST(PlainWaveTest, OnlyPlainSixteenBitWavesAreReadFromTheirHeader) {
    const std::string mono = Format(1, 1, 44100, 16, 2);
    const std::string stereo = Format(1, 2, 48000, 16, 4);
    struct Case {
        const char* name;
        std::string file;
        int channels;  // 0: the library opens it
        int rate;
        size_t samples;
    };
    // In the cut file the header promises 4000 bytes and 1002 are there. With frames of 4 bytes
    // that makes 250 whole frames, so 1000 bytes are kept and the last 2 dropped. The odd chunk
    // holds 5 bytes; a reader that ignored its pad byte would look for the next tag one byte too
    // early.
    const Case cases[] = {
        {"plain mono", Riff(mono + Chunk("data", std::string(1000, 'x'))), 1, 44100, 1000},
        {"an odd chunk before the samples is skipped with its pad byte",
         Riff(stereo + Chunk("LIST", "INFOx") + Chunk("data", std::string(400, 'x'))), 2, 48000, 400},
        {"a cut file keeps its whole frames", Riff(stereo + Chunk("data", std::string(1002, 'x'), 4000)), 2, 48000, 1000},
        {"8-bit samples", Riff(Format(1, 1, 8000, 8, 1) + Chunk("data", std::string(100, 'x'))), 0, 0, 0},
        {"24-bit samples", Riff(Format(1, 1, 8000, 24, 3) + Chunk("data", std::string(99, 'x'))), 0, 0, 0},
        {"float samples", Riff(Format(3, 1, 8000, 32, 4) + Chunk("data", std::string(100, 'x'))), 0, 0, 0},
        {"extensible format", Riff(Format(0xFFFE, 2, 8000, 16, 4) + Chunk("data", std::string(100, 'x'))), 0, 0, 0},
        {"a block that is not one frame", Riff(Format(1, 2, 8000, 16, 2) + Chunk("data", std::string(100, 'x'))), 0, 0, 0},
        {"no rate", Riff(Format(1, 1, 0, 16, 2) + Chunk("data", std::string(100, 'x'))), 0, 0, 0},
        {"big-endian", Riff(mono + Chunk("data", std::string(100, 'x')), "RIFX"), 0, 0, 0},
        {"not a wave", Riff(mono + Chunk("data", std::string(100, 'x')), "RIFF", "AVI "), 0, 0, 0},
        {"samples before their format", Riff(Chunk("data", std::string(100, 'x')) + mono), 0, 0, 0},
        {"two formats", Riff(mono + stereo + Chunk("data", std::string(100, 'x'))), 0, 0, 0},
        {"a length of 0 for samples to the end", Riff(mono + Chunk("data", std::string(100, 'x'), 0)), 0, 0, 0},
        {"no whole frame", Riff(stereo + Chunk("data", "xyz")), 0, 0, 0},
        {"no samples", Riff(mono), 0, 0, 0},
        {"a format cut short", Riff(mono).substr(0, 30), 0, 0, 0},
        {"a chunk longer than the file", Riff(Chunk("LIST", "INFO", 5000) + mono + Chunk("data", "xx")), 0, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto wave = FfmpegAudioDecoder::PlainWaveOf(test.file);
        // Rows with 0 channels must be refused here, so that the library gets to open them.
        ASSERT_EQ(wave.has_value(), test.channels != 0);
        if (!wave) continue;
        EXPECT_EQ(wave->Channels, test.channels);
        EXPECT_EQ(wave->Rate, test.rate);
        EXPECT_EQ(wave->Samples.size(), test.samples);
        // The samples are a view into the file's own bytes, starting after the four letters of the
        // tag and the four bytes of the length. The file's string therefore has to outlive the
        // wave.
        EXPECT_EQ(wave->Samples.data() - test.file.data(), test.file.find("data") + 8);
    }
}

// A wave held in memory skips the library's demuxer: the samples must be the ones it would have made.
TEST_F(AudioDecodeTest, PlainWavesInMemoryDecodeToTheLibrarysSamples) {
    struct Made {
        const char* name;
        std::vector<std::string> options;
        bool plain;
    };
    // The six-channel and the 8-bit file are here for the other path: the header reader refuses
    // them, and the bytes then have to decode through the library with the same result.
    const Made made[] = {
        {"mono-44k.wav", {"-ar", "44100", "-ac", "1"}, true},
        {"stereo-48k.wav", {"-ar", "48000", "-ac", "2"}, true},
        {"mono-22k.wav", {"-ar", "22050", "-ac", "1"}, true},
        {"surround.wav", {"-ar", "32000", "-ac", "6"}, false},
        {"bytes-8.wav", {"-ar", "8000", "-ac", "1", "-c:a", "pcm_u8"}, false},
    };
    for (const Made& sound : made) {
        SCOPED_TRACE(sound.name);
        std::vector<std::string> command{"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                         "sine=frequency=440:duration=0.7:sample_rate=44100"};
        command.insert(command.end(), sound.options.begin(), sound.options.end());
        const std::string path = (_files->Path() / sound.name).string();
        command.push_back(path);
        ASSERT_EQ(RunProgram(command), 0);
        std::ifstream in(path, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(FfmpegAudioDecoder::PlainWaveOf(whole).has_value(), sound.plain);
        // Cut mid-frame too: both read the whole frames that are there.
        for (const std::string& bytes : {whole, whole.substr(0, whole.size() - 3)}) {
            // The library is given a real file and the other side the same bytes in memory, so a
            // difference can come just from the way they are read.
            const std::string copy = path + ".copy.wav";
            std::ofstream(copy, std::ios::binary) << bytes;
            std::vector<int16_t> fromLibrary, fromMemory;
            std::string error;
            ASSERT_TRUE(FfmpegAudioDecoder::Decode(copy, Rate, fromLibrary, error)) << error;
            ASSERT_TRUE(FfmpegAudioDecoder::DecodeBytes(bytes, Rate, fromMemory, error)) << error;
            // The tone lasts 0.7 s, and at least 0.6 s in stereo are 57600 samples. This keeps two
            // nearly empty results from passing as equal.
            EXPECT_GT(fromMemory.size(), static_cast<size_t>(0.6 * Rate * 2));
            EXPECT_EQ(fromMemory, fromLibrary);
        }
    }
}

TEST_F(AudioDecodeTest, FilesAreDecodedOnceAndResampledToTheMixer) {
    ASSERT_TRUE(_made) << "the ffmpeg program could not make the sample sounds";
    for (const char* name : {"tone.wav", "tone.ogg"}) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::Load(name, PathOf(name));
        ASSERT_TRUE(clip->HasData());
        // The files were made at 44100 Hz in mono, so the rate and the two channels checked here
        // are the work of the decoder.
        EXPECT_EQ(clip->Frequency(), Rate);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_NEAR(clip->Length(), 0.5, 0.03);
        // The generator's tone is at an eighth of full scale; mono spreads over both sides at -3 dB.
        EXPECT_NEAR(Strength(Values(*clip), 440, 0.3), 0.125 / std::sqrt(2.0), 0.01);
        // The neighbouring frequency stays quiet, which a tone shifted or distorted by the
        // resampling would not leave so.
        EXPECT_LT(Strength(Values(*clip), 550, 0.3), 0.01);
        // A clip stays whole in memory while loaded (music loops): two bytes a sample, none of the slack
        // its buffer grew by during the decode.
        EXPECT_EQ(sizeof(clip->Data()[0]), 2u);
        EXPECT_EQ(clip->Data().capacity(), clip->Data().size());
    }
}

TEST_F(AudioDecodeTest, UndecodableClipLogsOneLineAndPlaysAsSilenceOfZeroLength) {
    std::vector<std::string> errors;
    // The sink captures the local list by reference, so it is taken out again further down, before
    // the list goes.
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto broken = AudioClip::Load("Broken", PathOf("broken.ogg"));
    auto missing = AudioClip::Load("Missing", PathOf("nothing-here.ogg"));
    // The clip loops with a length of 0, so there is no length by which its time could be wrapped.
    // The mixer has to get past this source and still serve the other one.
    AudioSource& bad = Source(broken, true);
    AudioSource& good = Source(Sine("Fine", 440, 2.0), true);
    bad.Play();
    good.Play();
    loop.StepSeconds(0.3);
    PlatformLog::SetSink({});
    EXPECT_EQ(broken->Length(), 0.0);
    EXPECT_FALSE(broken->HasData());
    EXPECT_FALSE(missing->HasData());
    // Loading gives one line for each clip. Playing the broken one for 0.3 s must add no more.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Broken"), std::string::npos);
    EXPECT_NE(errors[1].find("Missing"), std::string::npos);
    // The mixer goes on with the sources that have sound.
    EXPECT_NEAR(Strength(output->Played(), 440), 0.5, 0.05);
}

}  // namespace
}  // namespace VMR::Platform
