/*
 * Shows a random-card reward in the overlay with odds for six statistics sections, then checks
 * both the layout and a drawn frame. The fixture puts an off-screen display on top of
 * InfoRewardWorld and keeps drawing switched off, so pixels exist only after Frame() asks for a
 * redraw. Layout checks use BoxOf(), which gives rectangles in screen points with y going up.
 * Pixel checks pass the same coordinates to At(), which turns them into image rows, so the two
 * kinds of check can share boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "InfoRewardWorld.h"
#include "cards/rewards/NewRewardModel.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "support/FrameFile.h"

namespace VMR::Tests::InfoReward {
namespace {

using namespace DTO::TcgCommon;
using Core::Services::Cards::NewRewardModel;
using Core::Services::Cards::RandomCardRewardData;
using Pixel = Platform::RgbaImage::Pixel;

// A screen rectangle, y from the bottom as screen points are.
struct Box {
    float X0, Y0, X1, Y1;
    // The comparisons are strict, so boxes that only touch do not overlap: X spans 0 to 10 and 10
    // to 20 are apart.
    bool Overlaps(const Box& other) const { return X0 < other.X1 && other.X0 < X1 && Y0 < other.Y1 && other.Y0 < Y1; }
    bool Inside(const Box& outer) const { return X0 >= outer.X0 && Y0 >= outer.Y0 && X1 <= outer.X1 && Y1 <= outer.Y1; }
};

// Corner 0 is taken as the lower left and corner 2 as the upper right. Each side moves in by half
// a pixel, so two neighbours may share up to one pixel: spans ending at 200 and starting at 199
// both become 199.5 and do not overlap. Between two results of BoxOf() the shrinking cancels out
// in Inside().
Box BoxOf(const Platform::GameObject& object) {
    const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    // Half a pixel of rounding at shared edges is no overlap.
    return {corners[0].x + 0.5f, corners[0].y + 0.5f, corners[2].x - 0.5f, corners[2].y - 0.5f};
}

class InfoRewardRenderTest : public InfoRewardWorld {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        // The size is set before the world is built, so that the scenes are laid out for 1280 by
        // 720 from the start.
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        InfoRewardWorld::SetUp();
        // A failed ASSERT in the base SetUp() only returns from that function, so without this
        // check the display would be opened over a half-built world.
        if (HasFatalFailure()) return;
        _display = Platform::Display::Open(Engine());
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    void TearDown() override {
        // The base unloads the overlay and steps the loop first, while the display is still open.
        // The screen size is static state and is put back last, for the tests that follow in this
        // process.
        InfoRewardWorld::TearDown();
        _display.reset();
        Platform::Screen::Reset();
    }
    Platform::RgbaImage Frame() {
        // One step brings the scene up to date. The explicit redraw is needed because SetUp()
        // turned drawing off, and ReadFrame() then returns that picture.
        Loop.Step();
        _display->Redraw();
        return _display->ReadFrame();
    }
    static Pixel At(const Platform::RgbaImage& frame, float x, float y) {
        // Image rows count from the top, screen points from the bottom. In a frame 720 high, y =
        // 0.5 reads row 719, the lowest, and y = 719 reads row 0.
        return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(InfoRewardRenderTest, ARandomCardsStatisticsLieSideBySideInsideThePanel) {
    RandomCardRewardData data;
    data.Icon = Rewards->Icon(Core::Services::Addressables::IconType::RandomCard);
    data.RarityOdds =
        std::vector<DTO::TcgApi::FCardRarityOdd>{{"COMMON", 55.5f}, {"UNCOMMON", 25.0f}, {"RARE", 12.5f}, {"MYTHIC", 2.0f}};
    // Shown as one more entry of the rarity section: the count below expects five there, from four
    // rarities and this one.
    data.FoilOdds = 5.0f;
    data.RankOdds = std::vector<DTO::TcgApi::FCardRankOdd>{{1, 40.0f}, {2, 25.0f}, {3, 20.0f}, {4, 10.0f}, {5, 5.0f}};
    data.GradeOdds = std::vector<DTO::TcgApi::FCardGradeOdd>{
        {CardGrade::C, 40.0f}, {CardGrade::B, 30.0f}, {CardGrade::A, 20.0f}, {CardGrade::S, 10.0f}};
    data.BlockchainStateOdds = std::vector<DTO::TcgApi::FBlockchainStateOdd>{
        {BlockchainState::FROZEN, 10.0f},      {BlockchainState::MINTABLE, 20.0f},     {BlockchainState::MINTED, 30.0f},
        {BlockchainState::PENDING_MINT, 5.0f}, {BlockchainState::NOT_MINTABLE, 25.0f}, {BlockchainState::PHYSICAL, 10.0f}};
    data.AdvancementOdds = std::vector<DTO::TcgApi::FCardAdvancementOdd>{
        {CardAdvancement::STANDARD, 80.0f}, {CardAdvancement::ALTERNATIVE, 15.0f}, {CardAdvancement::COMBO, 5.0f}};
    data.SeasonAndSetAndSerieOdds = std::vector<DTO::TcgApi::FSeasonAndSetAndSerieOdds>{
        {1, 1, std::nullopt, 50.0f}, {2, 1, std::nullopt, 30.0f}, {2, 2, std::nullopt, 20.0f}};
    auto reward = std::make_shared<NewRewardModel>();
    reward->Type = RewardType::RANDOM_CARDS;
    reward->Name = "Any card of the first season";
    reward->Amount = 3;
    reward->RandomCardRewardData = data;
    Show(reward);
    Loop.StepFrames(3);
    const Platform::RgbaImage frame = Frame();
    // Set VMR_KEEP_FRAMES to a folder to keep the picture for viewing; the checks do not depend on
    // it.
    if (const char* keep = std::getenv("VMR_KEEP_FRAMES")) WritePng(frame, std::string(keep) + "/info-reward-random-card.png");

    const Box screen{0, 0, WIDTH, HEIGHT};
    const Box panel = BoxOf(Get("Container/Panel"));
    EXPECT_TRUE(panel.Inside(screen));
    const std::vector<std::string> columns{"RewardDisplayer", "SubTitle", "OutcomeContainer"};
    std::vector<Box> parts;
    for (const auto& name : columns) {
        parts.push_back(BoxOf(Get("Container/Panel/" + name)));
        EXPECT_TRUE(parts.back().Inside(panel)) << name;
    }
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_FALSE(parts[a].Overlaps(parts[b])) << columns[a] << " / " << columns[b];

    // Every entry of every section apart from the others and inside the statistics area, whose content
    // this reward fills without scrolling; inside an entry, its parts apart from each other.
    const Box outcome = BoxOf(Get("Container/Panel/OutcomeContainer"));
    // Filled across all sections, so each new entry is compared with those of earlier sections as
    // well as its own.
    std::vector<std::pair<std::string, Box>> entries;
    size_t count = 0;
    for (const char* section : {"Rarity", "Rank", "Grade", "State", "Advancement", "Season"}) {
        for (Platform::GameObject* entry : Entries(section)) {
            // The number runs on through the sections: with five rarity entries, the first rank
            // entry is called "Rank 6".
            const std::string name = std::string(section) + " " + std::to_string(++count);
            const Box box = BoxOf(*entry);
            EXPECT_TRUE(box.Inside(outcome)) << name;
            for (const auto& [other, otherBox] : entries) EXPECT_FALSE(box.Overlaps(otherBox)) << name << " / " << other;
            entries.emplace_back(name, box);
            std::vector<Box> pieces;
            const auto& transform = entry->GetTransform();
            for (int index = 0; index < transform.ChildCount(); ++index) {
                const Platform::GameObject& piece = transform.GetChild(index).GetGameObject();
                // An inactive piece still has a rectangle but is not on screen, so it must not
                // count as an overlap.
                if (!piece.ActiveSelf()) continue;
                const Box pieceBox = BoxOf(piece);
                EXPECT_TRUE(pieceBox.Inside(box)) << name << ": " << piece.Name();
                for (const Box& earlier : pieces) EXPECT_FALSE(pieceBox.Overlaps(earlier)) << name << ": " << piece.Name();
                pieces.push_back(pieceBox);
            }
        }
    }
    // In the order of the section list above, 26 entries in all. This also keeps the loops from
    // passing on empty sections.
    EXPECT_EQ(count, 5u + 5u + 4u + 6u + 3u + 3u);

    // Drawn: the dimmed main scene around the panel, the panel, an icon and a percentage in its entry.
    const Pixel shade = At(frame, panel.X0 / 2, panel.Y0 / 2);
    // The sample lies halfway between the screen's lower left corner and the panel's, so outside
    // the panel. A sum below 240 means the channels average under 80.
    EXPECT_LT(shade.R + shade.G + shade.B, 3 * 80);
    Platform::GameObject& first = *Entries("Rarity").front();
    // A point near the entry's lower edge stands for its background colour; an icon that was not
    // drawn would leave that same colour at the icon's centre.
    const Pixel entry = At(frame, BoxOf(first).X0 + 100, BoxOf(first).Y0 + 3);
    const auto icon = BoxOf(*Platform::UiTreeQuery::FindByPath(first, "Icon"));
    const Pixel iconCentre = At(frame, (icon.X0 + icon.X1) / 2, (icon.Y0 + icon.Y1) / 2);
    EXPECT_NE(std::make_tuple(iconCentre.R, iconCentre.G, iconCentre.B), std::make_tuple(entry.R, entry.G, entry.B));
    const auto percentage = BoxOf(*Platform::UiTreeQuery::FindByPath(first, "Percentage"));
    int bright = 0;
    for (float y = percentage.Y0; y < percentage.Y1; y += 1.0f)
        for (float x = percentage.X0; x < percentage.X1; x += 1.0f) {
            const Pixel p = At(frame, x, y);
            // Only nearly white pixels count, which here means the text of the percentage. The
            // comparison adds 0 or 1.
            bright += p.R > 200 && p.G > 200 && p.B > 200;
        }
    EXPECT_GT(bright, 20);
}

}  // namespace
}  // namespace VMR::Tests::InfoReward
