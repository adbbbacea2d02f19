/*
 * Tests the leaderboard's view components on hand-built objects, without the scene, a server or
 * loaded assets. Each test builds a small tree, hands its pieces to a controller through SetParts,
 * drives the controller directly or through its buttons, and reads the result back from the tree
 * by object name. Templates are hidden before use, so a visible copy shows that the controller
 * switched it on. The names given while building are therefore part of the checks and must match
 * the lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "profile/leaderboard/ui/LeaderboardNoticePopupController.h"
#include "profile/leaderboard/ui/LeaderboardRewardsController.h"
#include "profile/leaderboard/ui/LeaderboardUIController.h"
#include "profile/leaderboard/ui/RankPoolContainer.h"
#include "account/UserService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "profile/NewProfileService.h"
#include "platform/di/InstantiationService.h"
#include "shell/localization/Localizable.h"
#include "shell/localization/LocalizationService.h"
#include "ui/camera/CameraBindingService.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Tests::LeaderboardViewsTest {
namespace {

using namespace Platform;
using namespace Core::Scenes::Main::Leaderboard;
using Model::RankModel;
using Model::RankModelPtr;

// The two colors differ in their red, green and blue parts, so a row painted with the wrong one
// cannot pass by chance.
constexpr Color ODD{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Color EVEN{0.3f, 0.5f, 0.7f, 1.0f};

// The name is derived from the id, so a check on the shown name also tells which model filled the
// row. Level 9 lies outside the places 4 to 8 used below, so a row showing the account level in
// place of its number would be caught.
RankModelPtr Row(const std::string& uuid, int level = 9) {
    auto model = std::make_shared<RankModel>();
    model->UserUuid = uuid;
    model->Username = "name-" + uuid;
    model->Level = level;
    model->Points = 100;
    return model;
}

class LeaderboardViewsTest : public Platform::UiTesting::UiFixture {
protected:
    // The name matters: TextIn and FindByPath find the label by it later, in copies of the object
    // as well.
    Text& Label(const std::string& name, RectTransform& parent) {
        RectTransform& rect = RectTransform::Create(name, &parent);
        return rect.GetGameObject().AddComponent<Text>();
    }
    // Builds the row that serves as a prototype for both the plain and the pooled list. The
    // background starts as ODD and the even color is given separately, so an odd row is expected
    // to look just like the prototype.
    UI::RankPoolEntry& Entry(RectTransform& parent) {
        RectTransform& root = Box("Row", {0, 0}, {400, 60}, &parent);
        root.GetComponent<Image>()->SetColor(ODD);
        UI::RankPoolEntry::Parts parts;
        parts.Background = root.GetComponent<Image>();
        parts.UsernameText = &Label("Username", root);
        parts.AccountLevelText = &Label("Level", root);
        parts.PointsText = &Label("Points", root);
        auto& entry = root.GetGameObject().AddComponent<UI::RankPoolEntry>();
        entry.SetParts(std::move(parts));
        entry.SetEvenBgColor(EVEN);
        return entry;
    }
    // A missing child gives "(none)", which no expected text equals. A child that is found must
    // carry a Text, as its component is used without a check.
    static std::string TextIn(GameObject& object, const std::string& name) {
        auto* found = object.GetTransform().ChildCount() ? UiTreeQuery::FindByPath(object, name) : nullptr;
        return found ? found->GetComponent<Text>()->GetText() : "(none)";
    }
    // A reward of the tab as the converter gives it.
    static Model::LeaderboardRewardModel Reward(DTO::TcgCommon::RewardType type, std::optional<float> odd, std::optional<int> additional) {
        // Only the type and the name are set on the reward. The odds and the bonus go through as
        // given, so an absent value stays distinct from zero.
        auto model = std::make_shared<Core::Services::Cards::NewRewardModel>();
        model->Type = type;
        model->Name = "Ark";
        return {model, odd, additional};
    }
};

// The rows start at four because the first three players are not part of this list. Five models
// therefore fill places 4 to 8, of which 4, 6 and 8 take the even color.
TEST_F(LeaderboardViewsTest, SetRanksNumbersRowsFromFourAndColoursTheEvenPlaces) {
    LogCapture log;
    RectTransform& container = Box("Rows", {0, 0}, {400, 400});
    container.GetGameObject().AddComponent<VerticalLayoutGroup>();
    UI::RankPoolEntry& prototype = Entry(container);
    prototype.GetGameObject().SetActive(false);
    auto& ui = canvasRect->GetGameObject().AddComponent<UI::LeaderboardUIController>();
    UI::LeaderboardUIController::Parts parts;
    parts.PlayerRankTemplate = &prototype;
    parts.PlayerRankContainer = &container;
    ui.SetParts(std::move(parts));

    const std::vector<RankModelPtr> rows{Row("a"), Row("b"), Row("c"), Row("d"), Row("e")};
    ui.SetRanks(&rows);
    // The absent list comes after a good one, so the count below also shows that it leaves the
    // existing rows alone.
    ui.SetRanks(nullptr);
    loop.Step();
    ASSERT_EQ(container.GetTransform().ChildCount(), 6) << "the template and five rows; an absent list adds none";
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // Child 0 is the template, so row i is child i. For i = 1 the place is 4, the name is
        // "name-a" and the color is EVEN.
        GameObject& row = container.GetTransform().GetChild(i).GetGameObject();
        const int place = i + 3;
        EXPECT_TRUE(row.ActiveSelf());
        EXPECT_EQ(TextIn(row, "Level"), std::to_string(place));
        EXPECT_EQ(TextIn(row, "Username"), "name-" + std::string(1, static_cast<char>('a' + i - 1)));
        const Color color = row.GetComponent<Image>()->GetColor();
        // Comparing two truth values checks both directions: an even place must have this color
        // and an odd place must not. With the next line, a third color fails for either kind.
        EXPECT_EQ(color == EVEN, place % 2 == 0);
        EXPECT_EQ(color == ODD, place % 2 == 1);
    }
    // Compares the whole list of errors, so an extra error from filling the five good rows would
    // fail here too.
    EXPECT_EQ(log.LinesAt(LogLevel::Error), std::vector<std::string>{"LeaderboardUIController | cannot fill a null rankModels list in SetRanks"});

    ui.ClearRanks();
    // The count is read after another step, so the check holds whether the rows go at once or at
    // the end of a frame.
    loop.Step();
    EXPECT_EQ(container.GetTransform().ChildCount(), 1) << "only the template stays";
}

// Two tiers are made from one hidden template. The first is marked as the player's own and shows
// three forms of quantity; the second shows that the mark follows the flag and not the rewards.
TEST_F(LeaderboardViewsTest, TierRowsShowOddsBonusesAndTheOwnTierMarker) {
    RectTransform& list = Box("Tiers", {0, 0}, {800, 400});
    RectTransform& rowRoot = Box("Tier", {0, 0}, {800, 100}, &list);
    UI::LeaderboardRewardRankController::Parts rowParts;
    RectTransform& marker = Box("Marker", {0, 0}, {10, 10}, &rowRoot);
    // Hidden in the template, so a visible marker in a copy can only come from the flag passed to
    // AddRankReward.
    marker.GetGameObject().SetActive(false);
    rowParts.BackgoundPlayerRank = &marker.GetGameObject();
    rowParts.BackgoundRankImage = rowRoot.GetComponent<Image>();
    rowParts.RankNameText = &Label("RankName", rowRoot);
    rowParts.TopPlayersText = &Label("TopPlayers", rowRoot);
    RectTransform& rewards = Box("Rewards", {0, 0}, {600, 100}, &rowRoot);
    RectTransform& widgetRoot = Box("RewardTemplate", {0, 0}, {100, 100}, &rewards);
    auto& widget = widgetRoot.GetGameObject().AddComponent<UI::LeaderboardRewardWidget>();
    widget.QuantityText = &Label("Quantity", widgetRoot);
    // The widget template stays among the children of the rewards line. Being hidden, it is
    // skipped when the quantities are collected below.
    widgetRoot.GetGameObject().SetActive(false);
    rowParts.RewardWidgetTemplate = &widget;
    auto& row = rowRoot.GetGameObject().AddComponent<UI::LeaderboardRewardRankController>();
    row.SetParts(std::move(rowParts));
    rowRoot.GetGameObject().SetActive(false);
    auto& tab = list.GetGameObject().AddComponent<UI::LeaderboardRewardsController>();
    UI::LeaderboardRewardsController::Parts tabParts;
    tabParts.RewardRankController = &row;
    tab.SetParts(std::move(tabParts));
    loop.Step();

    using DTO::TcgCommon::RewardType;
    // The upper corners are EVEN and the lower ones ODD, so reading the bottom left corner tells
    // the gradient apart from one filled with the first color.
    const VertexGradient gradient{EVEN, EVEN, ODD, ODD};
    // In order, the rewards have neither odds nor bonus, odds of 12.5, and a bonus of 15. They
    // should read "100%", "12.5%" and "+15%". The name "gold" is expected in capitals.
    auto* added = tab.AddRankReward(nullptr, EVEN, "gold", {Reward(RewardType::CURRENCIES, std::nullopt, std::nullopt),
                                                           Reward(RewardType::CHESTS, 12.5f, std::nullopt),
                                                           Reward(RewardType::CURRENCIES, std::nullopt, 15)},
                                    true, nullptr, "TOP 7", gradient);
    ASSERT_NE(added, nullptr);
    GameObject& shown = added->GetGameObject();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(TextIn(shown, "RankName"), "GOLD");
    EXPECT_TRUE(UiTreeQuery::FindByPath(shown, "RankName")->GetComponent<Text>()->EnableVertexGradient());
    EXPECT_EQ(UiTreeQuery::FindByPath(shown, "RankName")->GetComponent<Text>()->ColorGradient().BottomLeft, ODD);
    EXPECT_EQ(TextIn(shown, "TopPlayers"), "TOP 7");
    EXPECT_EQ(shown.GetComponent<Image>()->GetColor(), EVEN);
    EXPECT_TRUE(UiTreeQuery::FindByPath(shown, "Marker")->ActiveSelf());
    std::vector<std::string> quantities;
    auto& line = UiTreeQuery::FindByPath(shown, "Rewards")->GetTransform();
    // Collects the visible widgets in child order, so the comparison covers their number and
    // sequence as well as their texts.
    for (int i = 0; i < line.ChildCount(); ++i)
        if (line.GetChild(i).GetGameObject().ActiveSelf()) quantities.push_back(TextIn(line.GetChild(i).GetGameObject(), "Quantity"));
    // A currency without a bonus is an ordinary reward.
    EXPECT_EQ(quantities, (std::vector<std::string>{"100%", "12.5%", "+15%"}));
    // The value is already a percentage and is not multiplied by 100: 0.25 means a quarter of one
    // percent.
    EXPECT_EQ(UI::LeaderboardRewardRankController::Percent(0.25f), "0.25%");

    auto* other = tab.AddRankReward(nullptr, ODD, "silver", {Reward(RewardType::CURRENCIES, std::nullopt, 15)}, false, nullptr, "", gradient);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(UiTreeQuery::FindByPath(other->GetGameObject(), "Marker")->ActiveSelf()) << "a bonus alone does not mark the tier";
}

// Walks forward, one page back, on to the last page, out, and in again. Pages, button key and
// visibility are checked along the way, since one call to DisplayNext can change them together.
TEST_F(LeaderboardViewsTest, TheNoticeWalksItsThreePagesConfirmsOnTheLastAndKeepsItWhenHidden) {
    RectTransform& popup = Box("Popup", {0, 0}, {400, 400});
    UI::LeaderboardNoticePopupController::Parts parts;
    parts.Container = &popup.GetGameObject();
    for (int i = 0; i < 3; ++i) parts.Pages.emplace_back(&Box("Page" + std::to_string(i), {0, 0}, {100, 100}, &popup).GetGameObject());
    // Created without the popup as its parent, so this button stays usable while the popup is
    // hidden.
    RectTransform& show = Box("Show", {-300, 0}, {60, 60});
    parts.ShowButton = &show.GetGameObject().AddComponent<Button>();
    RectTransform& next = Box("Next", {100, -150}, {80, 40}, &popup);
    parts.NextButton = &next.GetGameObject().AddComponent<Button>();
    auto& label = Label("Label", next);
    auto& key = label.GetGameObject().AddComponent<Core::Services::Localization::Localizable>();
    // The test reads the localization key and not the shown text, so it needs no loaded language.
    parts.NextButtonText = &key;
    RectTransform& back = Box("Back", {-100, -150}, {80, 40}, &popup);
    parts.BackButton = &back.GetGameObject().AddComponent<Button>();
    auto& notice = canvasRect->GetGameObject().AddComponent<UI::LeaderboardNoticePopupController>();
    notice.SetParts(std::move(parts));
    loop.Step();

    // Joins the numbers of the visible pages. "1" means page 1 alone, while two pages left open
    // would read as "01" and fail the comparison.
    auto page = [&] {
        std::string shown;
        for (int i = 0; i < 3; ++i)
            if (UiTreeQuery::FindByPath(popup.GetGameObject(), "Page" + std::to_string(i))->ActiveSelf()) shown += std::to_string(i);
        return shown;
    };
    EXPECT_EQ(page(), "0");
    EXPECT_EQ(key.Key(), "common/continue");
    EXPECT_FALSE(back.GetGameObject().ActiveSelf());
    notice.DisplayNext();
    EXPECT_EQ(page(), "1");
    EXPECT_TRUE(back.GetGameObject().ActiveSelf());
    back.GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(page(), "0") << "back steps one page";
    // From page 0, two steps reach page 2, where the key turns to confirm but the popup is still
    // open. Only the next call closes it.
    notice.DisplayNext();
    notice.DisplayNext();
    EXPECT_EQ(page(), "2");
    EXPECT_EQ(key.Key(), "common/confirm");
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    notice.DisplayNext();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    show.GetComponent<Button>()->OnClick().Invoke();
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(page(), "2") << "shown again, the popup is on its last page";
    // Since the popup came back on its last page, a single step confirms and closes it again.
    notice.DisplayNext();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
}

// Checks the list's models and not the rows on screen, because a pooled list need not have a row
// object for each model.
TEST_F(LeaderboardViewsTest, ThePooledListHoldsEachPlayerOnceAndKeepsABlockAddedAtTheStartInOrder) {
    RectTransform& view = Box("Ranks", {0, 0}, {300, 500});
    view.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
    scroll.SetHorizontal(false);
    RectTransform& content = RectTransform::Create("Content", &view);
    // The content spans the view's width and hangs from its top edge, so added height extends
    // downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    scroll.SetContent(&content);
    auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    // At 700 against a view of 500, the content is taller than the visible part and there is
    // something to scroll.
    content.SetSizeDelta({0, 700});
    // The prototype lives outside the content, so the layout group there does not count it among
    // the rows.
    RectTransform& holder = Box("Holder", {0, 0}, {300, 100});
    UI::RankPoolEntry& prototype = Entry(holder);
    prototype.GetGameObject().SetActive(false);
    auto& list = view.GetGameObject().AddComponent<UI::RankPoolContainer>();
    list.SetParts(&prototype, &view, &content, &scroll);

    const auto a = Row("A"), b = Row("B"), c = Row("C");
    // C goes in first so that the block added at the start has something to stand before. Putting
    // its players in front one by one would give "BAC" instead of "ABC".
    list.AddModelsToEnd({c});
    list.AddModelsToStart({a, b});
    auto uuids = [&] {
        std::string order;
        for (const auto& model : list.Models) order += model->UserUuid;
        return order;
    };
    EXPECT_EQ(uuids(), "ABC");
    // These are new objects with ids already listed, so a player is recognized by UserUuid and not
    // by pointer. In the next call B is skipped while D, from the same block, is still added.
    list.AddModelsToStart({Row("A")});
    list.AddModelsToEnd({Row("B"), Row("D")});
    EXPECT_EQ(uuids(), "ABCD") << "a player already listed is not added again";
}

}  // namespace
}  // namespace VMR::Tests::LeaderboardViewsTest
