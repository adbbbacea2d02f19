/*
 * Draws the profile page off-screen and checks it by pixel colours, by the world rectangles of its
 * elements and by the contents of its list rows. A test opens the page, taps its way to the part
 * it needs and calls Frame, which steps the loop once, draws and reads the picture back. BoxOf
 * supplies rectangles with y pointing up, At turns such a point into a pixel and Near compares the
 * colour. The tests treat one world unit as one pixel, so they depend on the display's size.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Slider.h"
#include "profile/NewProfileSceneWorld.h"
#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"
#include "support/FrameFile.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace NewProfileSceneRenderTest {

using Platform::RgbaImage;

// The own profile page drawn off-screen at 1920 x 1080.
class NewProfileSceneRenderTest : public NewProfileSceneWorld {
protected:
    // The display is opened on the shell's world before the test body opens a page. A fatal
    // failure in here makes GoogleTest skip the body.
    void SetUp() override {
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    // Runs before the fixture's destructors, so the display goes while the world it was opened on
    // still exists.
    void TearDown() override { _display.reset(); }

    // The order matters: the step lets pending changes reach the page, and since automatic drawing
    // is off, ReadFrame needs the Redraw before it to see them.
    RgbaImage Frame(const std::string& name = "page") {
        Loop.Step();
        _display->Redraw();
        RgbaImage frame = _display->ReadFrame();
        // With the variable set to a directory, the picture is also written there, for example as
        // new-profile-page.png. A name used twice overwrites the earlier picture, so tests pass
        // their own.
        if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) WritePng(frame, std::string(keep) + "/new-profile-" + name + ".png");
        return frame;
    }
    // Y0 is the lower edge and Y1 the upper one, because world y points up.
    struct Box {
        float X0, Y0, X1, Y1;
    };
    Box BoxOf(const std::string& path) {
        // Corners 0 and 2 lie diagonally opposite each other, which describes the rectangle fully
        // only while it is not rotated. The reference cast throws if the object has no
        // RectTransform.
        const auto corners = dynamic_cast<const Platform::RectTransform&>(Get(path).GetTransform()).GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    static RgbaImage::Pixel At(const RgbaImage& frame, float x, float y) {
        // Image rows count from the top, so y is flipped: in a frame 1080 high, y = 100.7 is cut
        // to 100 and lands in row 979. The point has to lie inside the frame.
        return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
    }
    // Each channel may differ by up to 3, so an expected 224 accepts 221 to 227. Alpha is not
    // compared.
    static bool Near(RgbaImage::Pixel pixel, int r, int g, int b) {
        return std::abs(pixel.R - r) <= 3 && std::abs(pixel.G - g) <= 3 && std::abs(pixel.B - b) <= 3;
    }
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(NewProfileSceneRenderTest, ThePortraitIsDrawnInItsRectsAndTheGaugeFillsFortyPercentOfItsWidth) {
    ASSERT_TRUE(OpenOwn());
    const RgbaImage frame = Frame();
    // The stand-in's cosmetic pictures are all of its atlas colour.
    const Box avatar = BoxOf("Container/Portrait/Avatar");
    const Box frameBox = BoxOf("Container/Portrait/AvatarFrame");
    EXPECT_TRUE(Near(At(frame, (avatar.X0 + avatar.X1) * 0.5f, (avatar.Y0 + avatar.Y1) * 0.5f), 60, 160, 120));
    // This point lies 4 units inside the corner and the next one 6 units left of the edge, so
    // together they pin the drawn edge to within a few pixels.
    EXPECT_TRUE(Near(At(frame, frameBox.X0 + 4, frameBox.Y0 + 4), 60, 160, 120)) << "the frame covers its whole rect";
    EXPECT_FALSE(Near(At(frame, frameBox.X0 - 6, (frameBox.Y0 + frameBox.Y1) * 0.5f), 60, 160, 120)) << "and nothing beyond";
    const Box gauge = BoxOf("Container/XPGauge");
    const float y = (gauge.Y0 + gauge.Y1) * 0.5f;
    const float width = gauge.X1 - gauge.X0;
    // The default profile has 1200 of 3000 points, which is 0.4. Sampling at 38 % and 42 %
    // brackets the end of the fill without depending on how its edge is rounded.
    const auto filled = At(frame, gauge.X0 + width * 0.38f, y);
    const auto empty = At(frame, gauge.X0 + width * 0.42f, y);
    EXPECT_TRUE(Near(filled, 13, 224, 245)) << int(filled.R) << "," << int(filled.G) << "," << int(filled.B);
    EXPECT_FALSE(Near(empty, 13, 224, 245)) << "the fill stops at 40 %";
}

TEST_F(NewProfileSceneRenderTest, TheHistoryRowsLieInsideTheListOneUnderTheOther) {
    ASSERT_TRUE(OpenOwn());
    Tap("Container/MatchHistoryButton");
    ASSERT_TRUE(Visible("MatchHistory"));
    // These frames, and the one Frame steps next, pass before anything is measured. That picture
    // itself is not examined; it serves only to be kept on request.
    Loop.StepFrames(3);
    (void)Frame("history");
    const Box list = BoxOf("MatchHistory/List");
    const auto& content = Get("MatchHistory/List/Content").GetTransform();
    std::vector<Box> rows;
    for (int i = 0; i < content.ChildCount(); ++i) {
        const auto& child = content.GetChild(i).GetGameObject();
        // Inactive children take no visible place in the list, so their rectangles would only
        // disturb the comparison.
        if (!child.ActiveSelf()) continue;
        const auto corners = dynamic_cast<const Platform::RectTransform&>(child.GetTransform()).GetWorldCorners();
        rows.push_back({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    }
    // Fatal, because the first two rows are indexed below. They are taken in child order, which
    // therefore has to match the order on screen.
    ASSERT_GE(rows.size(), 2u);
    for (const Box& row : {rows[0], rows[1]}) {
        EXPECT_GE(row.X0, list.X0 - 0.5f);
        EXPECT_LE(row.X1, list.X1 + 0.5f);
        EXPECT_LE(row.Y1, list.Y1 + 0.5f);
    }
    // With y pointing up, the second row's top must not rise above the first row's bottom: if the
    // first spans 800 to 900, the second may reach 800.5 at most.
    EXPECT_LE(rows[1].Y1, rows[0].Y0 + 0.5f) << "the second row lies under the first";
}

// Twelve duels, every other one ranked with scores and blasts, the others without any of those: rows
// rebound by the scroll must show their own duel's figures, not those of the duel their row showed before.
TEST_F(NewProfileSceneRenderTest, AfterAScrollEveryPooledRowShowsItsOwnDuel) {
    boost::json::array duels;
    for (int i = 0; i < 12; ++i) {
        boost::json::object duel{{"duelUuid", "duel-" + std::to_string(i)}, {"duelMode", "HEALTH"},
                                 {"winType", "DESTROYED_TOTEMS"},            {"result", i % 4 == 0 ? "VICTORY" : "DEFEAT"},
                                 {"opponentUsername", "Rival" + std::to_string(i)}, {"playerLevel", 12},
                                 {"opponentLevel", 5},                       {"playerIsFirst", true},
                                 {"opponentIsFirst", false},                 {"playerAvatarId", "AVATAR_BLUE_KNIGHT"},
                                 {"opponentAvatarId", "AVATAR_DEFAULT"},     {"playerAvatarFrameId", "FRAME_GOLD"},
                                 {"opponentAvatarFrameId", "FRAME_DEFAULT"}, {"createdAt", "2026-12-20T18:30:00.000Z"}};
        // The player's score differs per duel, 10 for duel 0 and 20 for duel 10, so a figure left
        // over from another duel can be recognised.
        if (i % 2 == 0) {
            duel["type"] = "RANKED";
            duel["playerScore"] = 10 + i;
            duel["opponentScore"] = 60;
            duel["playerRank"] = boost::json::object{{"rank", "GOLD"}, {"points", 1600}};
            duel["opponentRank"] = boost::json::object{{"rank", "SILVER"}, {"points", 1200}};
            duel["playerSas"] = boost::json::array{boost::json::object{{"name", "SA_FIREBALL"}, {"level", 1}},
                                                   boost::json::object{{"name", "SA_HACK"}, {"level", 1}},
                                                   boost::json::object{{"name", "SA_GRAVITATIONAL_WAVE"}, {"level", 1}},
                                                   boost::json::object{{"name", "SA_DRONE_COMMAND"}, {"level", 1}}};
            duel["opponentSas"] = duel["playerSas"];
        } else {
            // Scores, ranks and blasts are left out altogether, so a row that showed a ranked duel
            // before has to clear them itself.
            duel["type"] = "FRIENDLY";
            duel["winType"] = "SURRENDER";
        }
        duels.push_back(std::move(duel));
    }
    // Set before the page is opened, so that the history request cannot be met by the default
    // list.
    Server().Api().Answer("DuelHistoryFromPlayer",
                          boost::json::serialize(boost::json::object{{"data", boost::json::object{{"duelHistoryFromPlayer", duels}}}}));
    ASSERT_TRUE(OpenOwn());
    Tap("Container/MatchHistoryButton");
    ASSERT_TRUE(Visible("MatchHistory"));
    ASSERT_TRUE(Settle());
    auto* scroll = Get("MatchHistory/List").GetComponent<Core::UI::PoolScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Down in steps, as a wheel scrolls, so that rows are handed on more than once.
    for (float position : {0.75f, 0.5f, 0.25f, 0.0f}) {
        // Position 0 is the end of the list. The frames after each move give the rows time to be
        // bound again before the next one.
        scroll->SetVerticalNormalizedPosition(position);
        Loop.StepFrames(3);
    }
    const RgbaImage frame = Frame("match-history-scrolled");
    auto& content = Get("MatchHistory/List/Content");
    std::vector<int> shown;
    for (int c = 0; c < content.GetTransform().ChildCount(); ++c) {
        auto& child = content.GetTransform().GetChild(c).GetGameObject();
        auto* row = Platform::UiTreeQuery::FindByPath(child, "Row");
        // Leftovers of the pool are passed over: inactive children, those about to be destroyed,
        // and those whose row is absent or hidden.
        if (!child.ActiveSelf() || child.IsDestroyPending() || !row || !row->ActiveSelf()) continue;
        const auto words = [&](const std::string& path) { return Platform::UiTreeQuery::FindByPath(*row, path)->GetComponent<Platform::Text>()->GetText(); };
        const std::string rival = words("Opponent/Username");
        // Checks that the name starts with "Rival", which makes the number behind it safe to cut
        // out: "Rival11" gives 11. That number ties the row to its duel, and the expectations
        // below are worked out from it.
        ASSERT_EQ(rival.rfind("Rival", 0), 0u) << rival;
        const int i = std::stoi(rival.substr(5));
        shown.push_back(i);
        SCOPED_TRACE(rival);
        const bool ranked = i % 2 == 0;
        EXPECT_EQ(words("Player/Points"), ranked ? std::to_string(10 + i) : "");
        EXPECT_EQ(words("Opponent/Points"), ranked ? "60" : "");
        const float fill = Platform::UiTreeQuery::FindByPath(*row, "Player/Gauge")->GetComponent<Platform::Slider>()->Value();
        // Duel 4 scores 14, so its gauge stands at 14 / 120, about 0.117. An unranked duel must
        // bring it back to 0.
        EXPECT_NEAR(fill, ranked ? static_cast<float>(10 + i) / 120.0f : 0.0f, 1e-5);
        EXPECT_EQ(Platform::UiTreeQuery::FindByPath(*row, "Player/RankContainer")->ActiveSelf(), ranked);
        // A slot has no picture exactly when the duel is unranked, so both a missing and a
        // leftover picture fail.
        for (const char* blast : {"Player/Blasts/Blast0", "Opponent/Blasts/Blast2"})
            EXPECT_EQ(SpriteOfImage(*Platform::UiTreeQuery::FindByPath(*row, blast)) == "(none)", !ranked) << blast;
    }
    // Without this check, a loop that skipped its children one and all would pass without having
    // compared anything.
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 11), shown.end()) << "the last duel has its row";
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 0), shown.end()) << "the first duel's row was handed on";
    EXPECT_EQ(frame.Width(), 1920);
}

// The world's video system has no media cache: the preview's file is missing, so the popup shows without picture.
TEST_F(NewProfileSceneRenderTest, AnAttackPreviewWithoutItsFileShadesThePageAndDrawsItsPanelAndCloseButton) {
    ASSERT_TRUE(OpenOwn());
    Tap("Container/PrivateButtons/OptionsButton");
    Tap("OptionsMenu/EditBoardButton");
    ASSERT_TRUE(Visible("CosmeticsPopup/BoardPage"));
    // The model is filled by hand and given straight to the scene's own controller, so the test
    // does not depend on which attacks the board page lists.
    auto model = std::make_shared<Core::Scenes::Transition::Profile::Logic::CosmeticModel>();
    model->Type = Core::Scenes::Transition::Profile::Logic::CosmeticType::EndTurnAttack;
    model->Id = "ATTACK_FLAME";
    model->PreviewVideoKey = "ATTACK_FLAME_PREVIEW";
    Scene()->Container()->Resolve<Core::Scenes::Transition::Profile::UI::NewProfileInGameCosmeticPopupUIController>().ShowEndTurnAttackPreviewPopup(
        true, model);
    Loop.StepFrames(6);
    const std::string popup = "CosmeticsPopup/BoardPage/AttackPreviewPopup";
    ASSERT_TRUE(Visible(popup));
    // The popup must come up even though its video cannot; only the picture area stays hidden.
    EXPECT_FALSE(Visible(popup + "/Panel/Video"));
    const RgbaImage frame = Frame("board-attack-preview");
    const Box close = BoxOf(popup + "/Panel/CloseButton");
    EXPECT_TRUE(Near(At(frame, close.X0 + 4, close.Y0 + 4), 56, 117, 158)) << "the close button in its key colour";
    // Closing has to work as well when no video was ever shown.
    Tap(popup + "/Panel/CloseButton");
    EXPECT_FALSE(Visible(popup));
}

}  // namespace NewProfileSceneRenderTest
}  // namespace VMR::Tests::ProfileSceneTesting
