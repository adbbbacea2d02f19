#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "platform/loop/TestLoop.h"
#include "systems/device/PlatformSystem.h"
#include "systems/device/QualitySystem.h"
#include "platform/secrets/SecretBackends.h"
#include "TempFolder.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Device;
using namespace VMR::Core::Systems::Persistance;

namespace {

// Screen, Application and SystemInfo hold static state, so without the reset a size or platform
// set here would carry over into the next test. The loop is a member and therefore outlives
// TearDown.
class EngineFacts : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::Reset();
        Application::Reset();
        SystemInfo::Reset();
    }
    TestLoop Loop;
};

}  // namespace

TEST_F(EngineFacts, ScreenProportionsChooseTheLayout) {
    struct Case {
        int width, height;
        float ratio, middleRatio, middleNormalized;
        PlatformType display;
    };
    // The middle ratio is width / height clamped to 3/7..0.75, and the normalized value is its
    // place in that range. For 1080x2400, 0.45 gives (0.45 - 0.4286) / 0.3214 = 0.0667. A height
    // of 0 yields ratio 0 rather than a division by zero, and 1.5 still counts as Mobile.
    const std::vector<Case> cases = {
        {1080, 2400, 0.45f, 0.45f, 0.0667f, PlatformType::Mobile},
        {1920, 1080, 1.7778f, 0.75f, 1.0f, PlatformType::Desktop},
        {1500, 1000, 1.5f, 0.75f, 1.0f, PlatformType::Mobile},
        {400, 1000, 0.4f, 3.0f / 7.0f, 0.0f, PlatformType::Mobile},
        {800, 0, 0.0f, 3.0f / 7.0f, 0.0f, PlatformType::Mobile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        PlatformSystem platform;
        int resizes = 0;
        // Subscribed after construction, so the single event counted below comes from Refresh.
        auto subscription = platform.ResizeEvent.Subscribe([&](const Unit&) { ++resizes; });
        platform.Refresh();
        EXPECT_EQ(resizes, 1);
        EXPECT_NEAR(platform.ScreenRatio(), c.ratio, 1e-3);
        EXPECT_NEAR(platform.MiddleRatio(), c.middleRatio, 1e-4);
        EXPECT_NEAR(platform.MiddleNormalized(), c.middleNormalized, 1e-3);
        EXPECT_EQ(platform.DisplayPlatform(), c.display);
        EXPECT_NEAR(platform.MiddlePixelWidth(), c.middleRatio * static_cast<float>(c.height), 1e-2);
        subscription.Dispose();
    }
}

TEST_F(EngineFacts, APhoneIsAMobileDeviceAndADesktopWindowReportsTheEndOfAResize) {
    Application::SetPlatform(PlatformKind::Phone);
    {
        // The phone system is disposed before the platform changes, so it never sees the desktop
        // settings.
        PlatformSystem phone;
        phone.Initialize();
        EXPECT_EQ(phone.DevicePlatform(), PlatformType::Mobile);
        phone.Dispose();
    }
    Application::SetPlatform(PlatformKind::Desktop);
    Screen::SetSize(1920, 1080);
    PlatformSystem desktop;
    desktop.Initialize();
    EXPECT_EQ(desktop.DevicePlatform(), PlatformType::Desktop);
    int resizes = 0, ends = 0;
    auto a = desktop.ResizeEvent.Subscribe([&](const Unit&) { ++resizes; });
    auto b = desktop.ResizeEndEvent.Subscribe([&](const Unit&) { ++ends; });
    Screen::SetSize(1000, 1000);
    Loop.StepFrames(1);
    EXPECT_TRUE(desktop.IsResizing());
    // A second size one frame later continues the same resize: two resize events, no end yet. The
    // end comes once, after the size has been still for a while, here within the 0.5 s stepped
    // below.
    Screen::SetSize(900, 1000);
    Loop.StepFrames(1);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(ends, 0);
    Loop.StepSeconds(0.5);
    EXPECT_FALSE(desktop.IsResizing());
    EXPECT_EQ(ends, 1);
    // 900x1000 has ratio 0.9, so the display turns Mobile although the device was reported as
    // Desktop.
    EXPECT_EQ(desktop.DisplayPlatform(), PlatformType::Mobile);
    desktop.Dispose();
}

TEST(PlatformSystemCommandLine, ShowsFlagNamesButNoValue) {
    // The program name and flag names survive. Text after "=" is masked in place, and an argument
    // that is not a flag is masked whole, so both "/home/me/data" and "x" become "***".
    EXPECT_EQ(PlatformSystem::MaskArguments({"vmr-client", "--data-dir", "/home/me/data", "--token=abc", "-v", "x"}),
              (std::vector<std::string>{"vmr-client", "--data-dir", "***", "--token=***", "-v", "***"}));
    EXPECT_EQ(PlatformSystem::MaskArguments({"vmr-client"}), (std::vector<std::string>{"vmr-client"}));
}

TEST_F(EngineFacts, QualityFollowsTheGraphicsCardAndProcessorOnDesktopsOnly) {
    struct Case {
        PlatformKind kind;
        std::string gpu, cpu;
        DeviceQuality expected;
    };
    // The same card gives Medium or High depending on the processor, and a phone stays Low even
    // with both strong parts.
    const std::vector<Case> cases = {
        {PlatformKind::Desktop, "NVIDIA GeForce RTX 3070", "Intel Core i5-12400", DeviceQuality::Medium},
        {PlatformKind::Desktop, "NVIDIA GeForce RTX 3070", "Intel Core i9-13900K", DeviceQuality::High},
        {PlatformKind::Desktop, "AMD Radeon RX 6800", "Intel Core i7-9700", DeviceQuality::Medium},
        {PlatformKind::Phone, "NVIDIA GeForce RTX 3070", "Intel Core i9", DeviceQuality::Low},
    };
    for (const auto& c : cases) {
        Application::SetPlatform(c.kind);
        SystemInfo::Facts facts;
        facts.GraphicsDeviceName = c.gpu;
        facts.ProcessorType = c.cpu;
        SystemInfo::Set(facts);
        EXPECT_EQ(QualitySystem::EstimateQuality(QualitySystem::GatherInformations()), c.expected) << c.gpu << " " << c.cpu;
    }
}

TEST_F(EngineFacts, VideosAreShownByDefaultOnDesktopsOnlyOnceTheDeviceSettingsAreRead) {
    for (const auto kind : {PlatformKind::Desktop, PlatformKind::Phone}) {
        // Declared first so that it is destroyed last, after the stores that work inside it.
        TempFolder folder;
        Application::SetPlatform(kind);
        CredentialStore credentials("dev1", [data = folder.Path()]() {
            return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly);
        });
        PersistanceSystem persistance(credentials, folder.Path().string(), "dev1");
        QualitySystem quality(persistance);
        quality.Initialize();
        Loop.StepFrames(3);
        // Until the device settings are read the answer is false on both platforms; the platform
        // default shows up only afterwards.
        EXPECT_FALSE(quality.ShowCardVideos());
        auto read = persistance.ReadDeviceSettingsAsync();
        ASSERT_TRUE(Loop.RunUntil([&] { return read.IsCompleted(); }, 100));
        Loop.StepFrames(2);
        EXPECT_EQ(quality.ShowCardVideos(), kind == PlatformKind::Desktop);
        EXPECT_EQ(quality.ShowFieldVideos(), quality.ShowAttackInvocationVideos());
        quality.Dispose();
    }
}
