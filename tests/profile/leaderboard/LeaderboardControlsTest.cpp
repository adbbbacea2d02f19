/*
 * Exercises the leaderboard controls that the loaded scene keeps hidden: tier shortcuts, the
 * player's panel, the pooled list, the bonus widget and the notice button. Each test opens the
 * scene, finds a control by its path and, where it is hidden, activates it or calls it directly.
 * Results are read back from the canvas as sprite names, texts and active flags, which is why the
 * tests supply sprites with known names. The shortcuts also publish an event and the pooled list
 * writes log lines, and both are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/leaderboard/LeaderboardSceneWorld.h"
#include "profile/leaderboard/ui/LeaderboardNoticeController.h"
#include "profile/leaderboard/ui/LeaderboardRewardBonusCurrencyWidget.h"
#include "profile/leaderboard/ui/PlayerRankUIController.h"
#include "profile/leaderboard/ui/RankPoolContainer.h"
#include "profile/leaderboard/ui/RankShortcutController.h"

namespace VMR::Tests::LeaderboardSceneTesting {
namespace LeaderboardControlsTest {

using namespace Core::Scenes::Main::Leaderboard;
using DTO::TcgApi::LeaderboardPosition;
using DTO::TcgCommon::ERating;
using Platform::Color;
using Platform::GameObject;

constexpr const char* SHORTCUTS = "GlobalView/Podium/RankShortcuts";
constexpr const char* PLAYER_RANK = "GlobalView/Podium/PlayerRank";
constexpr const char* POOL = "GlobalView/Board/RankPool";

// The sprite has no texture; its name is what the tests compare.
std::shared_ptr<Platform::Sprite> NamedSprite(const std::string& name) {
    return std::make_shared<Platform::Sprite>(name, nullptr, Platform::Rect(0, 0, 1, 1));
}

// Gives the fields that the list needs. The uuid decides whether a row is the signed-in player's
// own, and the 1500 points are the same for each player, so no test here can rely on an order by
// points.
Model::RankModelPtr Player(const std::string& uuid, const std::string& name) {
    auto model = std::make_shared<Model::RankModel>();
    model->UserUuid = uuid;
    model->Username = name;
    model->Points = 1500;
    return model;
}

// The controls the scene places beside what the screen drives, found in the loaded scene and used as a
// player's taps or the scene's own controls would use them.
class LeaderboardControlsTest : public LeaderboardSceneWorld {
protected:
    // Packs a shortcut's background sprite, the height of its icon and its title's visibility into
    // one string, so a single comparison covers the whole look. A selected one with its icon
    // raised by 15 reads "selected y15 titled", an unselected one "normal y0". The height is cut
    // to a whole number, so 15.9 would also read as 15.
    std::string ShortcutState(const std::string& tier) {
        GameObject& button = Get(std::string(SHORTCUTS) + "/Shortcut" + tier);
        const auto& sprite = button.GetComponent<Platform::Image>()->GetSprite();
        const float y = dynamic_cast<Platform::RectTransform&>(Get(std::string(SHORTCUTS) + "/Shortcut" + tier + "/Icon").GetTransform())
                            .AnchoredPosition()
                            .y;
        return (sprite ? sprite->Name : std::string("none")) + " y" + std::to_string(static_cast<int>(y)) +
               (Get(std::string(SHORTCUTS) + "/Shortcut" + tier + "/Title").ActiveSelf() ? " titled" : "");
    }
};

TEST_F(LeaderboardControlsTest, TheScenePlacesItsUndrivenControlsHidden) {
    ASSERT_TRUE(Open());
    for (const char* path : {SHORTCUTS, PLAYER_RANK, POOL, "PlayerView/RewardList/Content/RewardRankTemplate/Rewards/BonusCurrencyTemplate"}) {
        SCOPED_TRACE(path);
        // Find() is asserted first so that a wrong path stops the test here, before Get() is used
        // on it.
        ASSERT_NE(Find(path), nullptr);
        EXPECT_FALSE(Get(path).ActiveSelf());
    }
    EXPECT_NE(Get("NoticeButton").GetComponent<UI::LeaderboardNoticeController>(), nullptr);
    EXPECT_EQ(View().GetParts().PlayerRankUI.Get(), Get(PLAYER_RANK).GetComponent<UI::PlayerRankUIController>());
    // Every tier row of the reward tab carries a hidden bonus widget of its own.
    const auto tiers = Tiers();
    ASSERT_FALSE(tiers.empty());
    // Just the first row is inspected. The widget is a part of that row, so the call below changes
    // this row's copy.
    auto* bonus = Platform::UiTreeQuery::FindByPath(*tiers.front(), "Rewards/BonusCurrencyTemplate");
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->ActiveSelf());
    auto* widget = bonus->GetComponent<UI::LeaderboardRewardBonusCurrencyWidget>();
    ASSERT_NE(widget, nullptr);
    widget->SetCurrencyBonus(NamedSprite("ark"), "+15%");
    EXPECT_EQ(TextIn(*bonus, "Quantity"), "+15%");
    EXPECT_EQ(Platform::UiTreeQuery::FindByPath(*bonus, "Icon")->GetComponent<Platform::Image>()->GetSprite()->Name, "ark");
}

TEST_F(LeaderboardControlsTest, ATappedShortcutIsMarkedAndPublishesItsTierWithTheTop) {
    ASSERT_TRUE(Open());
    auto& shortcuts = *Get(SHORTCUTS).GetComponent<UI::RankShortcutController>();
    // The parts are copied, given two sprites with known names and set again, because
    // ShortcutState() can tell the two states apart only by sprite name.
    auto parts = shortcuts.GetParts();
    parts.NormalSprite = NamedSprite("normal");
    parts.SelectedSprite = NamedSprite("selected");
    shortcuts.SetParts(std::move(parts));
    // The scene starts with the shortcuts hidden. They are activated and given two frames before
    // the first tap.
    Get(SHORTCUTS).SetActive(true);
    Loop.StepFrames(2);
    std::vector<UI::RankShortcutController::PositionClick> clicks;
    // The handler writes into a local vector, so the subscription is disposed before the test
    // ends.
    auto subscription = shortcuts.LeaderBoardPositionClickEvent().Subscribe([&](const auto& click) { clicks.push_back(click); });

    Tap(std::string(SHORTCUTS) + "/ShortcutGold");
    // Exactly one click is expected, and its position is TOP whichever tier was tapped.
    EXPECT_EQ(clicks, (std::vector<UI::RankShortcutController::PositionClick>{{ERating::GOLD, LeaderboardPosition::TOP}}));
    EXPECT_EQ(ShortcutState("Gold"), "selected y15 titled");
    EXPECT_EQ(ShortcutState("Champion"), "normal y0");
    EXPECT_EQ(ShortcutState("Bronze"), "normal y0");

    // A second tap must also take the mark off the first: Gold returns to "normal y0" without a
    // call to Reset().
    Tap(std::string(SHORTCUTS) + "/ShortcutChampion");
    EXPECT_EQ(clicks.back(), (UI::RankShortcutController::PositionClick{ERating::CHAMPION, LeaderboardPosition::TOP}));
    EXPECT_EQ(ShortcutState("Champion"), "selected y15 titled");
    EXPECT_EQ(ShortcutState("Gold"), "normal y0");

    // By tier, a tier without a shortcut selecting none; by index, -1 none.
    shortcuts.SetSelectedShortcut(ERating::SILVER);
    EXPECT_EQ(ShortcutState("Silver"), "selected y15 titled");
    EXPECT_EQ(ShortcutState("Champion"), "normal y0");
    shortcuts.SetSelectedShortcut(ERating::UNRANKED);
    EXPECT_EQ(ShortcutState("Silver"), "normal y0");
    // An int argument picks the overload by index, which counts from 0, so 1 is the second
    // shortcut, Diamond.
    shortcuts.SetSelectedShortcut(1);
    EXPECT_EQ(ShortcutState("Diamond"), "selected y15 titled");
    shortcuts.Reset();
    EXPECT_EQ(ShortcutState("Diamond"), "normal y0");
    // Three selections and a reset from code lie between the second tap and this check, and the
    // count is still 2.
    EXPECT_EQ(clicks.size(), 2u) << "only taps publish";
    subscription.Dispose();
}

TEST_F(LeaderboardControlsTest, ThePlayerPanelShowsTheTierNameOrThePlaceAndTheBlastOnlyWhenThereIsOne) {
    ASSERT_TRUE(Open());
    auto& panel = *Get(PLAYER_RANK).GetComponent<UI::PlayerRankUIController>();
    // The spacer beside the panel is switched together with it; both are checked again after
    // SetActive(false) at the end.
    panel.SetActive(true);
    EXPECT_TRUE(Visible(PLAYER_RANK));
    EXPECT_TRUE(Get("GlobalView/Podium/PlayerRankSpacer").ActiveSelf());
    // Ranking is the place, Blast decides whether the row gets a blast sprite, and Shown is the
    // text expected in the rank field.
    struct Case {
        const char* Name;
        std::optional<int> Ranking;
        bool Blast;
        const char* Shown;
    };
    // The text keeps what it showed when the row has neither name nor place.
    for (const Case& c : {Case{"Champion", 4, true, "Champion"}, Case{"", 7, false, "7"}, Case{"", std::nullopt, true, "7"}}) {
        SCOPED_TRACE(c.Shown);
        auto model = Player("uuid-p", "Pat");
        model->RankName = c.Name;
        model->Ranking = c.Ranking;
        model->Points = 2710;
        model->AvatarSprite = NamedSprite("avatar-pat");
        model->FrameSprite = NamedSprite("frame-pat");
        if (c.Blast) model->SASprite = NamedSprite("sa-hack");
        panel.SetModel(*model);
        EXPECT_EQ(TextOf(std::string(PLAYER_RANK) + "/Rank"), c.Shown);
        EXPECT_EQ(TextOf(std::string(PLAYER_RANK) + "/Rating"), "2710");
        EXPECT_EQ(Get(std::string(PLAYER_RANK) + "/SAContainer").ActiveSelf(), c.Blast);
        EXPECT_EQ(Get(std::string(PLAYER_RANK) + "/Avatar").GetComponent<Platform::Image>()->GetSprite()->Name, "avatar-pat");
        EXPECT_EQ(Get(std::string(PLAYER_RANK) + "/Frame").GetComponent<Platform::Image>()->GetSprite()->Name, "frame-pat");
    }
    // Checked after the loop because the last case has a blast; after the second case the
    // container would be hidden.
    EXPECT_EQ(Get(std::string(PLAYER_RANK) + "/SAContainer/SAIcon").GetComponent<Platform::Image>()->GetSprite()->Name, "sa-hack");
    const Color tint{0.8f, 0.2f, 0.1f, 1.0f};
    panel.SetRankColor(tint);
    EXPECT_EQ(Get(std::string(PLAYER_RANK) + "/Rank").GetComponent<Platform::Text>()->GetColor(), tint);
    panel.SetRankIcon(Ranks.GetRankIcon(ERating::GOLD));
    EXPECT_EQ(Get(std::string(PLAYER_RANK) + "/RankIcon").GetComponent<Platform::Image>()->GetSprite()->Name, "icon-GOLD");
    panel.SetActive(false);
    EXPECT_FALSE(Get(PLAYER_RANK).ActiveSelf());
    EXPECT_FALSE(Get("GlobalView/Podium/PlayerRankSpacer").ActiveSelf());
}

TEST_F(LeaderboardControlsTest, ThePooledListHighlightsTheSignedInPlayersRowAndCentresOnAPlayer) {
    ASSERT_TRUE(Open());
    Get(POOL).SetActive(true);
    Loop.StepFrames(2);
    auto& pool = *Get(POOL).GetComponent<UI::RankPoolContainer>();
    // The signed-in player is added at the end and then again at the start under another name. The
    // two rows share a uuid, so four players leave three models. The test doesn't fix which of the
    // two names survives.
    pool.AddModelsToEnd({Player("uuid-a", "Ann"), Player(OWN_UUID, "Me"), Player("uuid-b", "Bob")});
    pool.AddModelsToStart({Player(OWN_UUID, "Me again")});
    Loop.StepFrames(2);
    ASSERT_EQ(pool.Models.size(), 3u) << "the signed-in player is listed once";
    int rows = 0;
    // A pool can keep entries that show nothing, so those without a model or inactive are passed
    // over and the rest counted. Without the count, a list with no rows would pass the loop.
    for (UI::RankPoolEntry* entry : pool.Entries()) {
        const auto& model = entry->Model();
        if (!model || !entry->GetGameObject().ActiveSelf()) continue;
        ++rows;
        SCOPED_TRACE(model->Username);
        const bool own = model->UserUuid == OWN_UUID;
        // Highlight and background exclude each other: the own row shows the first, the other rows
        // the second.
        EXPECT_EQ(entry->GetParts().Highlight.Get()->ActiveSelf(), own);
        EXPECT_EQ(entry->GetParts().Background.Get()->GetGameObject().ActiveSelf(), !own);
        EXPECT_EQ(TextIn(entry->GetGameObject(), "Username"), model->Username);
    }
    EXPECT_EQ(rows, 3);

    // Centring leaves its trace in the log. Bob is in the list and gives one line; the unknown
    // uuid gives none, so the total stays 1.
    pool.CenterOnUuid("uuid-b");
    pool.CenterOnUuid("uuid-nobody");
    const auto lines = Rewards.Cards.Lines(Platform::LogLevel::Info);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("Center on model : ") != std::string::npos; }),
              1);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("Center on model : Bob") != std::string::npos; }),
              lines.end());
}

}  // namespace LeaderboardControlsTest
}  // namespace VMR::Tests::LeaderboardSceneTesting
