/*
 * Boots the sign-in scene off-screen, walks it to a given step by tapping its parts, and checks
 * the pixels read back. Parts are found by path, their world corners become pixel areas, and those
 * areas are compared between frames or against a backdrop colour. One group of tests looks at what
 * changes from step to step at the default size; the other repeats the screens at several window
 * sizes to check that parts stay on screen, apart and clear of the footer. Drawing is switched off
 * in between, so pixels come only from frames asked for through Frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/auth/AuthSceneWorld.h"
#include "platform/browser/RecordingUrlOpener.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

namespace VMR::Tests::AuthTesting {
namespace {

// Screen pixels of a rectangle (y from the bottom, as screen points are).
struct Area {
    // X1 and Y1 are exclusive: the pixel loops stop before them, and width is X1 - X0.
    int X0, Y0, X1, Y1;
};

// The sign-in scene of a first start drawn off-screen and read back as pixels.
class AuthRenderTest : public AuthSceneWorld {
protected:
    // The platform's default screen; the scene is laid out in its units and scaled to others.
    int WIDTH = 1920;
    // Neither size is const, because the layout fixture replaces both in its constructor, before
    // SetUp reads them.
    int HEIGHT = 1080;

    void SetUp() override {
        // The size is set before Boot and before the display opens, so that the scene is laid out
        // and drawn at this size from the start.
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        Boot();
        _display = Platform::Display::Open(*World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
        // Written before the scene opens, since the saved language and terms decide which step it
        // starts with.
        if (ReturningPlayer()) {
            Settings().Set(DeviceSettings::Language, LanguageCode::EN_EN, true);
            Settings().Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
        }
        OpenAuthScene();
    }
    // A player who chose the language and accepted the terms before, and has no token.
    virtual bool ReturningPlayer() const { return false; }
    void TearDown() override {
        // The display goes first, while the screen still has the size it was opened with. The size
        // is static state, so it is reset here to keep it from reaching the next test.
        _display.reset();
        Platform::Screen::Reset();
    }

    // Advances the loop by one frame before drawing, so a frame is never a pure read: two calls in
    // a row show two moments of the scene.
    Platform::RgbaImage Frame() {
        Loop.Step(FRAME);
        _display->Redraw();
        return _display->ReadFrame();
    }
    Area AreaOf(const std::string& path) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&Part(path).GetTransform());
        // Corners 0 and 2 are opposite, the lower left and the upper right. The casts drop the
        // fraction, so an edge at 10.9 becomes pixel 10.
        const auto corners = rect->GetWorldCorners();
        return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
                static_cast<int>(corners[2].y)};
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, int x, int y) {
        // Image rows count from the top and areas from the bottom, so y is flipped: in a frame
        // 1080 high, y 0 is row 1079.
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
    // How many pixels of the area differ between two frames.
    int Changed(const Platform::RgbaImage& a, const Platform::RgbaImage& b, const Area& area) {
        int count = 0;
        // Clamped to the screen, so an area that reaches past an edge is counted only where there
        // are pixels. Both frames must have the fixture's size.
        for (int y = std::max(area.Y0, 0); y < std::min(area.Y1, HEIGHT); ++y) {
            for (int x = std::max(area.X0, 0); x < std::min(area.X1, WIDTH); ++x) count += At(a, x, y) != At(b, x, y) ? 1 : 0;
        }
        return count;
    }
    // For a look at the screen: VMR_AUTH_SCREENSHOT names the PNG file to write.
    static void Keep(const Platform::RgbaImage& frame, const std::string& suffix) {
        // Without the variable nothing is written. Its value is a path prefix, to which the suffix
        // and ".png" are added.
        if (const char* path = std::getenv("VMR_AUTH_SCREENSHOT")) WritePng(frame, std::string(path) + suffix + ".png");
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(AuthRenderTest, LanguageAndTermsStepsDrawDifferently_TickingTheBoxRedrawsTheConfirmButton) {
    ASSERT_TRUE(UntilStep(AuthStep::Language));
    Settle();
    const auto language = Frame();
    Keep(language, "-language");

    Tap("LanguageScreen/Language_EN_EN");
    Tap("LanguageScreen/ConfirmButton");
    ASSERT_TRUE(UntilStep(AuthStep::TOS, 20000));
    Settle();
    const auto terms = Frame();
    Keep(terms, "-terms");
    const Area screen{0, 0, WIDTH, HEIGHT};
    // At least a twentieth of the screen has to change, 103680 pixels at 1920 by 1080, so a few
    // altered details would not pass for a new screen.
    EXPECT_GT(Changed(language, terms, screen), WIDTH * HEIGHT / 20) << "the terms screen replaces the languages";

    // Measured once and used for both frames, which assumes that ticking the box does not move the
    // button.
    const Area confirm = AreaOf("TosScreen/ConfirmButton");
    ASSERT_GT(confirm.X1 - confirm.X0, 0);
    // Checked before and after the tap, so that the colour change below can be put down to the
    // button becoming enabled.
    ASSERT_FALSE(Interactable("TosScreen/ConfirmButton"));
    Tap("TosScreen/CheckBox");
    ASSERT_TRUE(Interactable("TosScreen/ConfirmButton"));
    Settle();
    const auto ticked = Frame();
    Keep(ticked, "-ticked");
    // A tenth of the button's own area: one of 300 by 60 pixels needs more than 1800 changed
    // pixels.
    EXPECT_GT(Changed(terms, ticked, confirm), (confirm.X1 - confirm.X0) * (confirm.Y1 - confirm.Y0) / 10)
        << "an enabled button is drawn in its own colours";
}

// Shared edges count as inside, so a part may sit flush with the screen border.
static bool Inside(const Area& inner, const Area& outer) {
    return inner.X0 >= outer.X0 && inner.Y0 >= outer.Y0 && inner.X1 <= outer.X1 && inner.Y1 <= outer.Y1;
}
// Strict comparisons go with the exclusive ends: spans 0 to 10 and 10 to 20 touch but share no
// pixel.
static bool Overlap(const Area& a, const Area& b) { return a.X0 < b.X1 && b.X0 < a.X1 && a.Y0 < b.Y1 && b.Y0 < a.Y1; }

// The window's default size (data/Window.json), a size of each ratio the video settings offer, and a phone
// held upright. The scene is laid out in full-HD units, so larger sizes of a ratio look the same.
const auto LAYOUT_SIZES = ::testing::Values(std::pair(1280, 720), std::pair(1920, 1080), std::pair(1280, 800),
                                            std::pair(2560, 1080), std::pair(1080, 2340));
// GoogleTest allows only letters, digits and underscores in these names and needs them unique,
// hence "1280x720".
std::string SizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

// The same screens on each of those sizes.
class AuthLayoutRenderTest : public AuthRenderTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The base members have their defaults by now, and SetUp runs after construction, so the scene
    // boots at the parameter's size.
    AuthLayoutRenderTest() {
        WIDTH = GetParam().first;
        HEIGHT = GetParam().second;
    }
    void ExpectOnScreenClearOfTheFooter(const std::vector<std::string>& parts) {
        const Area screen{0, 0, WIDTH, HEIGHT};
        const Area version = AreaOf("Footer/VersionText");
        const Area copyright = AreaOf("Footer/CopyrightText");
        for (const auto& part : parts) {
            // Adds the part's path to any failure below, which otherwise would show only numbers.
            SCOPED_TRACE(part);
            const Area area = AreaOf(part);
            EXPECT_TRUE(Inside(area, screen)) << area.X0 << "," << area.Y0 << " " << area.X1 << "," << area.Y1;
            EXPECT_FALSE(Overlap(area, version) || Overlap(area, copyright)) << "under the footer";
        }
    }
    // Parts drawn side by side on one screen share no pixel.
    void ExpectApart(const std::vector<std::string>& parts) {
        for (size_t i = 0; i < parts.size(); ++i) {
            // Starting at i + 1 checks each pair once and never a part against itself; seven parts
            // make 21 pairs.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(Overlap(AreaOf(parts[i]), AreaOf(parts[j]))) << parts[i] << " and " << parts[j];
            }
        }
    }
    // Nothing but the box's own colour in a band along its left, top and right edges.
    void ExpectMarginInside(const Platform::RgbaImage& frame, const std::string& box, float marginUnits) {
        const Area area = AreaOf(box);
        const auto& rect = dynamic_cast<const Platform::RectTransform&>(Part(box).GetTransform());
        // Converts scene units to pixels by the box's drawn width: 16 units in a box 1600 units
        // wide and drawn 800 pixels wide give 8 pixels.
        const int margin = static_cast<int>(marginUnits * static_cast<float>(area.X1 - area.X0) / rect.Size().x);
        // The loops skip the outermost pixel, so a margin of 3 still leaves two columns to look
        // at; a smaller one would prove little.
        ASSERT_GT(margin, 2);
        // The box's colour is the one most of its pixels show.
        std::map<std::array<uint8_t, 4>, int> colours;
        // The outer ring is left out because the truncated corners may let a neighbouring pixel
        // in.
        for (int y = area.Y0 + 1; y < area.Y1 - 1; ++y) {
            for (int x = area.X0 + 1; x < area.X1 - 1; ++x) {
                const auto pixel = At(frame, x, y);
                ++colours[{pixel.R, pixel.G, pixel.B, pixel.A}];
            }
        }
        // Picks the colour with the highest count. This takes the box to be mostly empty panel;
        // text covering more than its background would be mistaken for it.
        const auto most = std::max_element(colours.begin(), colours.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; })->first;
        const Platform::RgbaImage::Pixel panel{most[0], most[1], most[2], most[3]};
        int inked = 0;
        for (int y = area.Y0 + 1; y < area.Y1 - 1; ++y) {
            for (int x = area.X0 + 1; x < area.X1 - 1; ++x) {
                // With y counted from the bottom, the last test is the top band. The bottom edge
                // is not looked at, so text may run up to it.
                const bool band = x < area.X0 + margin || x >= area.X1 - margin || y >= area.Y1 - margin;
                // The conditional takes the whole condition: a pixel counts when it is in the band
                // and differs from the panel.
                inked += band && At(frame, x, y) != panel ? 1 : 0;
            }
        }
        EXPECT_EQ(inked, 0) << box << ": text within " << margin << " pixels of its edges";
    }
    // The part is drawn: its centre does not show the backdrop.
    void ExpectDrawn(const Platform::RgbaImage& frame, const std::string& part) {
        const Area area = AreaOf(part);
        // The backdrop is sampled two pixels from the left edge at half height, so no part may
        // cover that spot. Only the single centre pixel is compared, which suits filled parts
        // better than text.
        EXPECT_NE(At(frame, (area.X0 + area.X1) / 2, (area.Y0 + area.Y1) / 2), At(frame, 2, HEIGHT / 2)) << part;
    }
    // The size is part of the name, as in "-terms-1280x720", so the runs do not overwrite each
    // other's pictures.
    std::string Suffix(const char* step) const { return "-" + std::string(step) + "-" + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT); }
};

TEST_P(AuthLayoutRenderTest, LanguageAndTermsScreensFitTheScreenAboveTheFooter) {
    ASSERT_TRUE(UntilStep(AuthStep::Language));
    Settle();
    const auto language = Frame();
    Keep(language, Suffix("language"));
    // Two language buttons stand in for the whole list here.
    ExpectOnScreenClearOfTheFooter({"LanguageScreen/Title", "LanguageScreen/Language_DE_DE", "LanguageScreen/Language_ZH_CN",
                                    "LanguageScreen/ConfirmButton"});
    ExpectDrawn(language, "LanguageScreen/ConfirmButton");

    Tap("LanguageScreen/Language_EN_EN");
    Tap("LanguageScreen/ConfirmButton");
    ASSERT_TRUE(UntilStep(AuthStep::TOS, 20000));
    Settle();
    const auto terms = Frame();
    Keep(terms, Suffix("terms"));
    ExpectOnScreenClearOfTheFooter({"TosScreen/Scroll", "TosScreen/CheckBox", "TosScreen/CheckLabel",
                                    "TosScreen/ConfirmButton", "TosScreen/ReturnButton"});
    // The scroll area and the label are checked for position only; these three are filled shapes
    // with a centre that can be compared.
    for (const char* part : {"TosScreen/CheckBox", "TosScreen/ConfirmButton", "TosScreen/ReturnButton"}) ExpectDrawn(terms, part);
    ExpectMarginInside(terms, "TosScreen/Scroll", 16);
}

// The download screen as a first start shows it: a card of the slideshow, its texts, the bar, the
// percentage and the status line, all above the version and copyright line.
TEST_P(AuthLayoutRenderTest, TheDownloadScreenFitsTheScreenAboveTheFooter) {
    ASSERT_TRUE(UntilStep(AuthStep::Language));
    Settle();
    Tap("LanguageScreen/Language_EN_EN");
    Tap("LanguageScreen/ConfirmButton");
    ASSERT_TRUE(UntilStep(AuthStep::TOS, 20000));
    Settle();
    // The content comes slowly, so the download screen stays.
    Server.Content().SetThrottle(1024, 0.05);
    // Both throttles are in place before the confirm tap, which is what leads on to the download.
    Server.Media().SetThrottle(1024, 0.05);
    Tap("TosScreen/CheckBox");
    Tap("TosScreen/ConfirmButton");
    ASSERT_TRUE(UntilStep(AuthStep::Download, 20000));
    Settle();
    // Asked again after settling, because the scene could have moved on and the frame would then
    // show another step.
    ASSERT_EQ(Step(), AuthStep::Download);
    const auto frame = Frame();
    Keep(frame, Suffix("download"));
    const std::vector<std::string> parts = {"DownloadScreen/ArtDisplayer",       "DownloadScreen/CardName",
                                            "DownloadScreen/CardTitle",          "DownloadScreen/ScrollDescription",
                                            "DownloadScreen/DownloadPercentage", "DownloadScreen/DownloadBar",
                                            "DownloadScreen/DownloadDescription"};
    ExpectOnScreenClearOfTheFooter(parts);
    // The footer check compares parts with the footer alone; this one compares them with each
    // other.
    ExpectApart(parts);
    ExpectApart({"Footer/VersionText", "Footer/CopyrightText"});
    // Only the start of the sentence is matched, so the test does not depend on what is being
    // downloaded.
    EXPECT_NE(TextOf("DownloadScreen/DownloadDescription").find("Downloading the"), std::string::npos)
        << TextOf("DownloadScreen/DownloadDescription");
    ExpectDrawn(frame, "DownloadScreen/DownloadBar");
    // The status line's own pixels: some text in its box.
    const Area line = AreaOf("DownloadScreen/DownloadDescription");
    const auto backdrop = At(frame, 2, HEIGHT / 2);
    int inked = 0;
    for (int y = line.Y0; y < line.Y1; ++y) {
        for (int x = line.X0; x < line.X1; ++x) inked += At(frame, x, y) != backdrop ? 1 : 0;
    }
    // Text covers little of its box, so a small fixed count is used in place of a share of the
    // area.
    EXPECT_GT(inked, 50) << "the status line is drawn";
}

// Runs each of the fixture's two layout tests at all five sizes, ten runs in all.
INSTANTIATE_TEST_SUITE_P(Sizes, AuthLayoutRenderTest, LAYOUT_SIZES, SizeName);

// Inherits the size handling and the checks but not the base fixture's tests, so it needs its own
// instantiation below. The override makes SetUp store the language and terms, and the scene goes
// on to the log-in step without taps.
class AuthLogInLayoutRenderTest : public AuthLayoutRenderTest {
protected:
    bool ReturningPlayer() const override { return true; }
};

TEST_P(AuthLogInLayoutRenderTest, ProviderButtonsAndTheAuthenticatingLineFitTheScreenAboveTheFooter) {
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
    Settle();
    const auto choosing = Frame();
    Keep(choosing, Suffix("login"));
    const std::vector<std::string> buttons = {"LogInScreen/Options/AppleButton", "LogInScreen/Options/GoogleButton",
                                              "LogInScreen/Options/PhantomButton", "LogInScreen/Options/EpicButton",
                                              "LogInScreen/Options/DevButton"};
    // The title joins the position check only. Its centre may fall between two letters, so it is
    // kept out of the drawn check that the buttons go through.
    std::vector<std::string> parts = buttons;
    parts.push_back("LogInScreen/Title");
    ExpectOnScreenClearOfTheFooter(parts);
    for (const auto& button : buttons) ExpectDrawn(choosing, button);

    // Set before the tap: with approval left to the test, sign-in cannot complete and the
    // authenticating line stays up to be captured.
    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    // Declared before the guard, so it is destroyed after it and the override never outlives its
    // opener.
    Platform::RecordingUrlOpener browser;
    Platform::SystemBrowser::Override guard{browser};
    Tap("LogInScreen/Options/DevButton");
    Settle();
    const auto authenticating = Frame();
    Keep(authenticating, Suffix("authenticating"));
    ExpectOnScreenClearOfTheFooter({"LogInScreen/Loading/LoadingText", "LogInScreen/Loading/CancelButton"});
    ExpectDrawn(authenticating, "LogInScreen/Loading/CancelButton");
}

INSTANTIATE_TEST_SUITE_P(Sizes, AuthLogInLayoutRenderTest, LAYOUT_SIZES, SizeName);

// Has the returning player's settings but no size parameter, so its test runs once, at the default
// size.
class AuthLogInRenderTest : public AuthRenderTest {
protected:
    bool ReturningPlayer() const override { return true; }
};

TEST_F(AuthLogInRenderTest, TheProviderButtonsGiveWayToTheAuthenticatingLineAndComeBackOnCancel) {
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 60000));
    Settle();
    const auto choosing = Frame();
    Keep(choosing, "-login");
    const Area dev = AreaOf("LogInScreen/Options/DevButton");
    ASSERT_GT(dev.X1 - dev.X0, 0);
    const int devPixels = (dev.X1 - dev.X0) * (dev.Y1 - dev.Y0);

    Server.Auth().SetApproval(Standin::DeviceAuth::Approval::Manual);
    Platform::RecordingUrlOpener browser;
    Platform::SystemBrowser::Override guard{browser};
    Tap("LogInScreen/Options/DevButton");
    // Steps a fixed 1.2 seconds, long enough for the buttons to have given way when the frame is
    // taken.
    Loop.StepSeconds(1.2, FRAME);
    const auto authenticating = Frame();
    Keep(authenticating, "-authenticating");
    // Measured where the button was, so a quarter of its area changing means that it no longer
    // shows there.
    EXPECT_GT(Changed(choosing, authenticating, dev), devPixels / 4) << "the buttons are gone";
    const Area line = AreaOf("LogInScreen/Loading/LoadingText");
    EXPECT_GT(Changed(choosing, authenticating, line), 50) << "the authenticating line is drawn";

    Tap("LogInScreen/Loading/CancelButton");
    Loop.StepSeconds(0.6, FRAME);
    const auto back = Frame();
    // Not one pixel may differ, so a fade that has not finished after 0.6 seconds, or a button
    // left highlighted, fails the test.
    EXPECT_EQ(Changed(choosing, back, dev), 0) << "the buttons are drawn as before";
}

// A second start with a saved sign-in: the logged-in screen with the player's avatar and the enter button.
class AuthLoggedInRenderTest : public AuthRenderTest {
protected:
    void SetUp() override {
        // Written before the base SetUp boots and opens the scene, so the saved values are there
        // from the start. ReturningPlayer stays false, as language and terms come from this file.
        // Seven days keeps the token well clear of the one-day margin within which it would count
        // as expired.
        WriteDeviceFile({{"Language", "EN_EN"},
                         {"RevisionTOS", "1"},
                         {"AccessToken", Standin::DeviceAuth::MakeJwt("standin-user", 7 * 24 * 3600)}});
        AuthRenderTest::SetUp();
    }
};

TEST_F(AuthLoggedInRenderTest, TheLoggedInStepDrawsTheAvatarAndTheButtons) {
    ASSERT_TRUE(UntilStep(AuthStep::LoggedIn, 60000));
    // The avatar container can turn active later than the step begins, so reaching the step is not
    // enough to take the frame.
    ASSERT_TRUE(Until([&] { return Part("LoggedInScreen/AvatarContainer").ActiveSelf(); }, 300));
    Settle();
    const auto frame = Frame();
    Keep(frame, "-logged-in");
    const auto centre = [](const Area& area) { return std::make_pair((area.X0 + area.X1) / 2, (area.Y0 + area.Y1) / 2); };
    // The cosmetics' sheet is one colour; the enter button is the accent, the others the dark panel.
    const auto [ax, ay] = centre(AreaOf("LoggedInScreen/AvatarContainer/Avatar"));
    // An exact colour works because the sheet is uniform: whichever piece of it is shown, the
    // centre pixel is the same.
    EXPECT_EQ(At(frame, ax, ay), (Platform::RgbaImage::Pixel{60, 160, 120, 255}));
    const Area enter = AreaOf("LoggedInScreen/EnterButton");
    const Area logOut = AreaOf("LoggedInScreen/LogOutButton");
    // Four pixels in from the lower left corner lies on the button's fill, away from its label.
    EXPECT_NE(At(frame, enter.X0 + 4, enter.Y0 + 4), At(frame, logOut.X0 + 4, logOut.Y0 + 4));
    const Area name = AreaOf("LoggedInScreen/Username");
    // Taken from a corner of the name's own box rather than from the screen edge, so the count
    // holds whatever is drawn behind the name.
    const auto backdrop = At(frame, name.X0 + 1, name.Y0 + 1);
    int inked = 0;
    for (int y = name.Y0; y < name.Y1; ++y) {
        for (int x = name.X0; x < name.X1; ++x) inked += At(frame, x, y) != backdrop ? 1 : 0;
    }
    EXPECT_GT(inked, 200) << "the name is drawn";
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
