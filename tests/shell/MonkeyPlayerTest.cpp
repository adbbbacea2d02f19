#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scripted/MonkeyPlayer.h"

using VMR::Core::Services::Scripted::MonkeyPlayer;

TEST(MonkeyPlayer, SettingsReadOnlyWholeNumbersInRange) {
    struct Case {
        std::string Seed;
        std::string Frames;
        std::optional<uint32_t> ExpectedSeed;
        int64_t ExpectedFrames = MonkeyPlayer::DEFAULT_FRAMES;
    };
    const Case cases[] = {
        {"42", "", 42u},
        {"42", "100", 42u, 100},
        {"4294967295", "1", 4294967295u, 1},
        {"0", "", 0u},
        {"", "", std::nullopt},
        {"-1", "", std::nullopt},
        {"4294967296", "", std::nullopt},
        {"12x", "", std::nullopt},
        {"7", "0", std::nullopt},
        {"7", "-5", std::nullopt},
        {"7", "5s", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seed + " / " + c.Frames);
        const auto settings = MonkeyPlayer::Settings::Parse(c.Seed, c.Frames);
        ASSERT_EQ(settings.has_value(), c.ExpectedSeed.has_value());
        if (!settings) continue;
        EXPECT_EQ(settings->Seed, *c.ExpectedSeed);
        EXPECT_EQ(settings->Frames, c.ExpectedFrames);
    }
}
