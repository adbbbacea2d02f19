/*
 * Draws the reward, experience and rank views off-screen at a desktop and an upright phone size
 * and checks layout and colours. Each test starts a view through the service, taps through it, and
 * lets Frame() step the loop and redraw before anything is measured. ExpectLaidOut() walks the
 * objects of a view and needs no pixels, while Count() and At() read the captured frame. A view
 * must be tapped away and its task finished before the next one is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "missions/rewards/NewRewardSceneWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Image.h"
#include "support/FrameFile.h"

namespace VMR::Tests::NewRewardSceneTesting {
namespace {

using Core::Scenes::Transition::NewReward::Logic::ExpInfoModel;
using Core::Scenes::Transition::NewReward::Logic::RankInfoModel;
using Core::Services::Cards::BlastRewardData;
using Core::Services::Cards::CurrencyRewardData;
using Core::Services::Cards::NewRewardModel;
using DTO::TcgCommon::ERating;
using DTO::TcgCommon::RewardType;
using DTO::TcgCommon::SpecialAttack;
using Platform::RgbaImage;

// One value of the test parameter. Name goes into the test's name and into the names of kept
// frames.
struct ScreenSize {
    int Width;
    int Height;
    const char* Name;
};

// A desktop window and a phone held upright.
const ScreenSize SIZES[] = {{1280, 720, "Desktop"}, {1080, 2340, "PhonePortrait"}};

// A rectangle in screen points with y going up. The corners are stored as they are, and the
// tolerance for rounding sits in the comparisons.
struct Box {
    float X0, Y0, X1, Y1;
    // The slack allows a side to stick out by half a pixel, so an edge at -0.3 still counts as
    // inside a screen that starts at 0.
    bool Inside(const Box& outer, float slack = 0.5f) const {
        return X0 >= outer.X0 - slack && Y0 >= outer.Y0 - slack && X1 <= outer.X1 + slack && Y1 <= outer.Y1 + slack;
    }
    // The shared width and the shared height must both exceed half a pixel. Spans 0 to 100 and
    // 99.8 to 150 share 0.2 and count as apart; separate spans give a negative number.
    bool Overlaps(const Box& other) const {
        return std::min(X1, other.X1) - std::max(X0, other.X0) > 0.5f && std::min(Y1, other.Y1) - std::max(Y0, other.Y0) > 0.5f;
    }
};

// Works only for objects laid out by a RectTransform; for another transform the reference cast
// throws.
Box BoxOf(const Platform::GameObject& object) {
    const auto corners = dynamic_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

std::string Describe(const Box& box) {
    return "(" + std::to_string(static_cast<int>(box.X0)) + "," + std::to_string(static_cast<int>(box.Y0)) + ")-(" +
           std::to_string(static_cast<int>(box.X1)) + "," + std::to_string(static_cast<int>(box.Y1)) + ")";
}

// The overlay drawn off-screen at one screen size.
class NewRewardSceneRenderTest : public NewRewardSceneWorld, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The parameter is already available in the constructor, so the world is created at the tested
    // size and never laid out at another.
    NewRewardSceneRenderTest() : NewRewardSceneWorld(GetParam().Width, GetParam().Height) {}

    void SetUp() override {
        ASSERT_TRUE(MediaReady());
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Only the frames looked at are drawn: the frames stepped between them are not read.
        _display->SetDrawing(false);
    }
    // Closes the display here, while the engine it was opened on still exists.
    void TearDown() override { _display.reset(); }

    RgbaImage Frame(const std::string& name) {
        // The scene advances by one frame before it is drawn, so measurements taken afterwards
        // match the returned picture.
        Loop.Step();
        _display->Redraw();
        RgbaImage frame = _display->ReadFrame();
        // With VMR_KEEP_FRAMES naming a folder, the recap is written as
        // "new-reward-recap-Desktop.png". The size's name keeps the two runs from overwriting each
        // other.
        if (const char* keep = std::getenv("VMR_KEEP_FRAMES"))
            WritePng(frame, std::string(keep) + "/new-reward-" + name + "-" + GetParam().Name + ".png");
        return frame;
    }
    static RgbaImage::Pixel At(const RgbaImage& frame, float x, float y) {
        // Turns a point counted from the bottom into a row counted from the top: in a frame 720
        // high, y = 0 reads row 719.
        return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
    }
    // How many pixels of the box pass the test.
    template <class Test>
    static int Count(const RgbaImage& frame, const Box& box, Test test) {
        int count = 0;
        // Rounding inwards leaves out partly covered edges: an X span of 10.3 to 20.7 reads
        // columns 11 to 19.
        for (float y = std::ceil(box.Y0); y < std::floor(box.Y1); y += 1.0f)
            for (float x = std::ceil(box.X0); x < std::floor(box.X1); x += 1.0f) count += test(At(frame, x, y)) ? 1 : 0;
        return count;
    }
    std::shared_ptr<NewRewardModel> Currency(const std::string& name, int amount) {
        auto reward = std::make_shared<NewRewardModel>();
        reward->Type = RewardType::CURRENCIES;
        reward->Name = name;
        reward->Description = "Spent in the shop";
        reward->Amount = amount;
        reward->CurrencyRewardData = std::vector<CurrencyRewardData>{
            {Rewards.Icon(Core::Services::Addressables::IconType::Gold), DTO::TcgCommon::CurrencyType::ARK, std::nullopt}};
        return reward;
    }
    Box Screen() const { return {0, 0, static_cast<float>(GetParam().Width), static_cast<float>(GetParam().Height)}; }

    // Everything the view shows lies on the screen, no two texts meet, and each text fits its box.
    void ExpectLaidOut(const std::string& view) {
        // Adds the view's name to each failure below, as one test calls this for several views.
        SCOPED_TRACE(view);
        std::vector<std::pair<std::string, Box>> texts;
        // Objects still to visit, used as a stack, so the walk needs no recursion.
        std::vector<Platform::GameObject*> pending = {&Part(view)};
        while (!pending.empty()) {
            Platform::GameObject* object = pending.back();
            pending.pop_back();
            // Leaves the loop before the children are added, so a hidden object takes its whole
            // subtree out of the check.
            if (!object->ActiveInHierarchy()) continue;
            auto& transform = object->GetTransform();
            for (int i = 0; i < transform.ChildCount(); ++i) pending.push_back(&transform.GetChild(i).GetGameObject());
            // Plain containers draw nothing and may be larger than the screen. Their children have
            // already been added and are still checked.
            if (!object->GetComponent<Platform::Graphic>()) continue;
            const Box box = BoxOf(*object);
            EXPECT_TRUE(box.Inside(Screen())) << object->Name() << " at " << Describe(box);
            const auto* text = object->GetComponent<Platform::Text>();
            if (!text || text->PlainText().empty()) continue;
            // In the canvas's own units, as the text measures itself.
            const Platform::Vector2 size = dynamic_cast<const Platform::RectTransform&>(transform).Size();
            // Only a text that does not wrap must fit in width. A wrapping one may prefer a longer
            // line than its box, and then shows up in the height below.
            if (!text->WrapText()) {
                EXPECT_LE(text->PreferredWidth(), size.x + 1.0f) << object->Name() << ": " << text->GetText();
            }
            EXPECT_LE(text->PreferredHeight(), size.y + 1.0f) << object->Name() << ": " << text->GetText();
            texts.emplace_back(object->Name() + " \"" + text->PlainText() + "\"", box);
        }
        // A view without any text would pass every comparison, so finding none is a failure.
        EXPECT_FALSE(texts.empty());
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].second.Overlaps(texts[j].second)) << texts[i].first << " meets " << texts[j].first;
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_P(NewRewardSceneRenderTest, TheRecapOfThreeRewardsDrawsEachTileAndFillsTheLastDot) {
    // The task stays open while the view is shown; the test keeps it to check at the end that the
    // last tap completes it.
    auto shown = Service().DisplayRewardsAsync({Currency("Ark", 50), Currency("Coins", 3), Currency("Gems", 1)}, {}, true);
    ASSERT_TRUE(Shown());
    // Three rewards have a page each, so the third tap leaves the last page and opens the recap.
    for (int page = 0; page < 3; ++page) Tap();
    Loop.StepFrames(2);
    const RgbaImage frame = Frame("recap");

    auto& tiles = Part("RewardView/RecapPage/RecapRewardContainer").GetTransform();
    std::vector<Platform::GameObject*> shownTiles;
    for (int i = 0; i < tiles.ChildCount(); ++i)
        if (tiles.GetChild(i).GetGameObject().ActiveSelf()) shownTiles.push_back(&tiles.GetChild(i).GetGameObject());
    ASSERT_EQ(shownTiles.size(), 3u);
    for (size_t i = 0; i < shownTiles.size(); ++i) {
        SCOPED_TRACE(i);
        const Box box = BoxOf(*shownTiles[i]);
        EXPECT_TRUE(box.Inside(Screen())) << Describe(box);
        for (size_t j = i + 1; j < shownTiles.size(); ++j) EXPECT_FALSE(box.Overlaps(BoxOf(*shownTiles[j])));
        // The tile's panel, its icon and its light title: never one flat colour.
        std::set<uint32_t> colours;
        // Count() serves here only to visit the pixels; its result is dropped. Each colour is
        // packed into one number, so the set holds the distinct ones.
        Count(frame, box, [&](RgbaImage::Pixel p) {
            colours.insert((uint32_t(p.R) << 16) | (uint32_t(p.G) << 8) | p.B);
            return true;
        });
        EXPECT_GE(colours.size(), 3u);
        // Two pixels in from the lower left corner lies the bare panel, whose colour is the
        // reference for the icon.
        const auto panel = At(frame, box.X0 + 2, box.Y0 + 2);
        const auto unlike = [panel](RgbaImage::Pixel p) {
            // The differences of the three channels are added up, so small variations in the
            // panel's shade do not count as icon.
            return std::abs(p.R - panel.R) + std::abs(p.G - panel.G) + std::abs(p.B - panel.B) > 60;
        };
        const Box displayer = BoxOf(*Platform::UiTreeQuery::FindByPath(*shownTiles[i], "DisplayerContainer"));
        const int area = static_cast<int>((displayer.X1 - displayer.X0) * (displayer.Y1 - displayer.Y0));
        // More than a third of the displayer must differ from the panel: for 90 by 90 pixels that
        // is more than 2700 of 8100.
        EXPECT_GT(Count(frame, displayer, unlike), area / 3) << "its icon over the panel";
        const Box title = BoxOf(*Platform::UiTreeQuery::FindByPath(*shownTiles[i], "Title"));
        EXPECT_GT(Count(frame, title, [](RgbaImage::Pixel p) { return p.R > 200 && p.G > 200 && p.B > 200; }), 10) << "its title";
    }

    // Four dots in one row: three pages and the recap, whose filled dot comes last.
    const Box focus = BoxOf(Part("RewardView/Dots/FocusDot"));
    const auto filled = At(frame, (focus.X0 + focus.X1) / 2, (focus.Y0 + focus.Y1) / 2);
    EXPECT_GT(filled.R, 220);
    auto& row = Part("RewardView/Dots").GetTransform();
    int empty = 0;
    for (int i = 0; i < row.ChildCount(); ++i) {
        auto& dot = row.GetChild(i).GetGameObject();
        // The filled dot is a child of the same row, so it is recognised by its address and
        // skipped.
        if (&dot == &Part("RewardView/Dots/FocusDot")) continue;
        ++empty;
        const Box box = BoxOf(dot);
        EXPECT_LT(box.X1, focus.X0) << "an empty dot right of the filled one";
        EXPECT_NEAR((box.Y0 + box.Y1) / 2, (focus.Y0 + focus.Y1) / 2, 1.0f);
        const auto pixel = At(frame, (box.X0 + box.X1) / 2, (box.Y0 + box.Y1) / 2);
        // Red between 60 and 160 sets an empty dot apart from the filled one, above 220, while
        // still requiring something to be drawn there.
        EXPECT_LT(pixel.R, 160);
        EXPECT_GT(pixel.R, 60);
    }
    EXPECT_EQ(empty, 3);
    // A tap on the recap ends the view, and with it the task started at the top.
    Tap();
    EXPECT_TRUE(Finish(shown, 2));
}

TEST_P(NewRewardSceneRenderTest, TheRankViewOfAGainOfTwelveDrawsItsPointsGainedInGreen) {
    auto rank = std::make_shared<RankInfoModel>();
    rank->Rank = ERating::GOLD;
    rank->Points = 1620;
    rank->PointsGained = 12;
    rank->HasBeenProtected = true;
    rank->ProtectedForTheNextNRanked = 2;
    auto shown = Service().DisplayRankAsync(rank, {}, true);
    ASSERT_TRUE(Shown());
    const RgbaImage frame = Frame("rank");
    // Green must lead clearly while blue stays in a middle range: (60, 220, 130) passes, white
    // fails on red, and pure green fails on blue.
    const auto green = [](RgbaImage::Pixel p) { return p.G > 180 && p.R < 110 && p.B > 90 && p.B < 200; };
    EXPECT_GT(Count(frame, BoxOf(Part("RankView/PointsGained")), green), 15);
    // The same test on the neighbouring text must find nothing, which shows that the colour
    // belongs to the gain alone.
    EXPECT_EQ(Count(frame, BoxOf(Part("RankView/Points")), green), 0) << "the points themselves are not";
    // The tier's icon from the shipped library, drawn where the view puts it.
    const Box icon = BoxOf(Part("RankView/RankIcon"));
    // Counts pixels with at least one channel above 40, so a dark or empty area does not pass as
    // an icon.
    const auto before = Count(frame, icon, [](RgbaImage::Pixel p) { return p.R > 40 || p.G > 40 || p.B > 40; });
    EXPECT_GT(before, 100);
    Tap();
    EXPECT_TRUE(Finish(shown, 2));
}

TEST_P(NewRewardSceneRenderTest, EveryViewStaysOnTheScreenWithItsTextsApartAndInsideTheirBoxes) {
    NewRewardService::Models rewards;
    auto blast = std::make_shared<NewRewardModel>();
    blast->Type = RewardType::BLASTS;
    blast->Name = "GRAVITATIONAL WAVE";
    blast->Amount = 1;
    // The blast comes first in the list, so its page is the one open when the view appears. It has
    // no icon, and its unlock condition must be visible for the layout check to cover it.
    blast->BlastRewardData = std::vector<BlastRewardData>{{nullptr, 3, SpecialAttack::SA_GRAVITATIONAL_WAVE, std::nullopt}};
    rewards.push_back(blast);
    // Long names with amounts from 1000 to 6000 put the text boxes under strain. With the blast
    // this makes seven rewards.
    for (int i = 1; i <= 6; ++i) rewards.push_back(Currency("Treasure of the deep vaults " + std::to_string(i), 1000 * i));
    auto list = Service().DisplayRewardsAsync(rewards, {}, true);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(Visible("RewardView/SoloPage/UnlockConditionContainer"));
    Frame("blast-page");
    ExpectLaidOut("RewardView");
    Tap();
    Frame("page");
    ExpectLaidOut("RewardView");
    // Four taps after the one above, five in all, reach the recap. Seven rewards therefore do not
    // take seven taps, and the assertion below fails if that number changes.
    for (int page = 1; page < 5; ++page) Tap();
    Loop.StepFrames(2);
    ASSERT_TRUE(Visible("RewardView/RecapPage"));
    Frame("recap-of-seven");
    ExpectLaidOut("RewardView");
    Tap();
    ASSERT_TRUE(Finish(list, 2));
    // The task can finish before the overlay has gone, so the next view waits until it is closed.
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));

    auto exp = std::make_shared<ExpInfoModel>();
    // Six digits and two-digit levels make for wide texts in the experience view.
    exp->ExpGained = 123456;
    exp->StartLevel = 98;
    exp->EndLevel = 99;
    exp->EndPercentage = 0.5f;
    auto experience = Service().DisplayExpAsync(exp, {}, true);
    ASSERT_TRUE(Shown());
    // Lets a second of the view's time pass, so that it is measured after its opening moments.
    Loop.StepSeconds(1.0);
    Frame("experience");
    ExpectLaidOut("ExpView");
    Tap();
    ASSERT_TRUE(Finish(experience, 2));
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));

    auto rank = std::make_shared<RankInfoModel>();
    rank->Rank = ERating::CHAMPION;
    rank->Points = 2750;
    // A loss together with a rank up and a protection brings many parts of the view into one
    // layout check.
    rank->PointsGained = -25;
    rank->IsRankUp = true;
    rank->HasBeenProtected = true;
    rank->ProtectedForTheNextNRanked = 10;
    auto ranked = Service().DisplayRankAsync(rank, {}, true);
    ASSERT_TRUE(Shown());
    // The walk skips hidden objects, so without this line a missing tooltip would go unnoticed.
    ASSERT_TRUE(Visible("RankView/ShieldIcon/ShieldTooltip"));
    Frame("rank-up");
    ExpectLaidOut("RankView");
    Tap();
    ASSERT_TRUE(Finish(ranked, 2));
}

// Runs each test above once for each size. The names become part of the test names, so they must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, NewRewardSceneRenderTest, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace VMR::Tests::NewRewardSceneTesting
