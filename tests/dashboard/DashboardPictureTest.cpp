#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "dashboard/ArenaManager.h"
#include "dashboard/DashboardWorld.h"
#include "dashboard/PatchNoteManager.h"
#include "dashboard/PatchNoteWidget.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/RgbaImage.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardPictureTest {

// The home screen drawn off-screen on a 1920 x 1080 screen, its canvas's reference size: a canvas point
// (x, y) from the centre is the screen pixel (960 + x, 540 + y), y from the bottom.
class DashboardPictureTest : public DashboardWorld {
protected:
    static constexpr const char* STEP_ROW = "MissionEventPopup/Panel/Missions/StepContainer";
    void SetUp() override {
        if (ArenaOpen()) {
            Server().Api().Answer("DeckFindMany", ArenaDecks());
            Decks.SetSelection("deck-b");
        }
        ASSERT_TRUE(Open());
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    void TearDown() override { _display.reset(); }
    Platform::RgbaImage Frame(const std::string& name) {
        Loop.Step();
        _display->Redraw();
        Platform::RgbaImage frame = _display->ReadFrame();
        if (const char* folder = std::getenv("VMR_DASHBOARD_PICTURES")) {
            const auto png = Platform::ImageCodec::EncodePng(frame);
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return frame;
    }
    static Platform::RgbaImage::Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        return frame.GetPixel(static_cast<int>(960 + x), frame.Height() - 1 - static_cast<int>(540 + y));
    }
    static bool Near(const Platform::RgbaImage::Pixel& pixel, int r, int g, int b) {
        return std::abs(pixel.R - r) < 12 && std::abs(pixel.G - g) < 12 && std::abs(pixel.B - b) < 12;
    }

    static bool ArenaOpen() { return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Arena") != std::string::npos; }
    static std::string ArenaDecks() {
        std::string decks;
        for (const char* uuid : {"deck-a", "deck-b", "deck-c"}) {
            decks += std::string(decks.empty() ? "" : ",") + R"({"uuid":")" + uuid + R"(","name":"Deck )" + uuid +
                     R"(","powerSum":400,"isComplete":true,"isValidForRanked":true,"specialAttacks":[],"showcasedCard":null,)"
                     R"("element":"FIRE","cardBack":null,"cardsBattleCount":28,"cardsFieldCount":2})";
        }
        return R"({"data":{"deckFindMany":[)" + decks + "]}}";
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(DashboardPictureTest, CarouselCardsStandApartAndPlayTheExperienceAndTheDotsShow) {
    const auto frame = Frame("dashboard");
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        // Each card: its frame's band above its panel picture, and the picture of its own experience
        // (the stand-in's star on brown for the ranked one, above the name drawn on it; a crescent's dark
        // brown for the next).
        {"the selected card's frame", 0, 185, 46, 61, 87},
        {"the selected card's picture", 0, 60, 245, 215, 90},
        {"the gap between two cards", 280, 20, 20, 28, 41},
        {"the next card's frame", 560, 185, 46, 61, 87},
        {"the next card's picture", 560, 20, 60, 35, 20},
        // Three entries, the first selected: nothing stands on its left.
        {"no card on the left", -560, 20, 20, 28, 41},
        {"the Play button", -150, -292, 237, 158, 41},
        {"the experience bar, 82 % filled", -760, 442, 77, 199, 242},
        {"the experience bar's empty end", -490, 442, 15, 20, 31},
        {"the mission dot", 486, 504, 235, 56, 56},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto pixel = At(frame, probe.x, probe.y);
        EXPECT_TRUE(Near(pixel, probe.r, probe.g, probe.b)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

// The arena's panel rests on the bottom edge, 930 high: its centre is the canvas point (0, -75), its blocks'
// centres 75 above it.
TEST_F(DashboardPictureTest, ArenaPanelShowsBothBlocksTheCentredDeckAndItsButtonsApart) {
    ASSERT_TRUE(Loop.RunUntil([&] { return SceneContainer().Resolve<Core::Scenes::Main::Dashboard::ArenaManager>().Decks().size() == 3; }, 600));
    Tap("PlayButton");
    Loop.StepSeconds(0.7);
    const auto frame = Frame("arena");
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"the panel", 0, 300, 26, 33, 51},
        {"the rank block", -880, 250, 38, 48, 71},
        {"the deck block between the centred tile and the next", 600, 0, 38, 48, 71},
        {"the centred tile, grown past the size of its neighbours", 530, 0, 33, 38, 56},
        {"between the blocks and the buttons", -230, -280, 26, 33, 51},
        {"the cancel button", -230, -335, 56, 117, 158},
        {"the Fight button", 230, -335, 237, 158, 41},
        {"between the two buttons", 0, -335, 26, 33, 51},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto pixel = At(frame, probe.x, probe.y);
        EXPECT_TRUE(Near(pixel, probe.r, probe.g, probe.b)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

TEST_F(DashboardPictureTest, PatchNotesPanelShowsTheCaptionAndTwoVersionWidgetsAboveTheFooter) {
    Server().SetPatchNotes("# Notes\n## Template\n## 0.0.0 Patch Notes\n`05/01/2027`\n### Home\n- Notes\n **new** panel\n"
                           "## 0.0 Preview Notes\n### Sign-in\n- Codes\n shorter\n");
    auto& notes = SceneContainer().Resolve<Core::Scenes::Main::Dashboard::PatchNoteManager>();
    const size_t before = Server().PatchNotesRequests();
    Dashboard().Show(Core::Scenes::Main::Dashboard::DashboardShowEvent::PatchNote);
    ASSERT_TRUE(Loop.RunUntil([&] { return Server().PatchNotesRequests() > before && !notes.IsShowing(); }, 600));
    Loop.StepFrames(3);
    const auto widgets = notes.Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    const auto frame = Frame("patch-notes");
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    // The second widget's line, a little under its top edge.
    const auto corners = dynamic_cast<const Platform::RectTransform&>(widgets[1]->GetTransform()).GetWorldCorners();
    const float secondTop = corners[1].y - 540 - 20;
    const Probe probes[] = {
        {"the dropdown's caption face", -220, 400, 56, 117, 158},
        {"the panel beside the scroll view", 735, -340, 26, 33, 51},
        {"the first version's patch mark", -420, 290, 163, 99, 240},
        {"the second version's line", -690, secondTop, 115, 133, 168},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto pixel = At(frame, probe.x, probe.y);
        EXPECT_TRUE(Near(pixel, probe.r, probe.g, probe.b)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

TEST_F(DashboardPictureTest, IncubatorTilesAndTheOpenBurgerMenuStandApart) {
    // The stand-in's slots: one ready, one filling for an hour.
    ASSERT_TRUE(Loop.RunUntil([&] { return Find("Incubator/IncubatorTemplate(Clone)") != nullptr; }, 600));
    Loop.StepFrames(3);
    Tap("BurgerButton");
    Loop.StepFrames(2);
    ASSERT_TRUE(Visible("MenuBurger/MenuPanel"));
    const auto frame = Frame("incubator-and-menu");
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    // Under the menu's shade the row is dimmed to 15 %.
    const Probe probes[] = {
        // Left of its label, which takes the key's middle.
        {"the ready tile's collect key", -905, -332, 36, 24, 6},
        {"the filling tile's frame, next to the ready one", -720, -240, 7, 9, 13},
        {"the menu's entry", 570, 390, 56, 117, 158},
        {"the menu's panel beside the entries", 930, -10, 31, 41, 59},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto pixel = At(frame, probe.x, probe.y);
        EXPECT_TRUE(Near(pixel, probe.r, probe.g, probe.b)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

// The event popup's panel is centred 50 above the canvas centre; its chain of five steps and four
// separators is centred under the mission in detail, at the canvas point (360, -120).
TEST_F(DashboardPictureTest, EventPopupShowsItsColumnsApartAndTheChainOfStepsWithItsMarks) {
    ASSERT_TRUE(Loop.RunUntil([&] { return Visible("EventButton") && Count("MissionGroupGetStatus") > 0; }, 600));
    Tap("EventButton");
    // The panel is made as the popup opens; its steps are there once the missions have come.
    ASSERT_TRUE(Loop.RunUntil([&] { return Find(std::string(STEP_ROW) + "/StepTemplate(Clone)") != nullptr; }, 600));
    Loop.StepFrames(3);
    ASSERT_TRUE(Visible("MissionEventPopup"));
    const auto frame = Frame("event-popup");
    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    // Steps 76 wide, separators 36, 8 apart: the row starts at 66.
    const Probe probes[] = {
        {"the panel between the two columns", -45, 200, 31, 41, 59},
        {"the see mark over the first step", 104, -82, 237, 158, 41},
        {"the separator after the first step", 168, -120, 184, 194, 214},
        {"the claimed second step", 204, -158, 27, 143, 96},
        {"the open third step", 328, -158, 46, 61, 87},
        {"the shop button", -340, -260, 237, 158, 41},
        {"the shade over the home screen", -870, 300, 3, 4, 6},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto pixel = At(frame, probe.x, probe.y);
        EXPECT_TRUE(Near(pixel, probe.r, probe.g, probe.b)) << int(pixel.R) << "," << int(pixel.G) << "," << int(pixel.B);
    }
}

}  // namespace DashboardPictureTest
}  // namespace VMR::Tests::DashboardTesting
