/*
 * Paints achievement steps on a hand-built entry and checks what the entry then shows. Entry
 * builds the widget tree once per test, Step makes the model, and the Success service's
 * DisplayMissions joins the two; TextOf, ShownPart and Tiles read the result back by path.
 * Repeated paints go to the same entry, so what an earlier paint left behind is part of what is
 * tested. A frame is stepped after building and after the paints that are read back.
 */
#include <gtest/gtest.h>

#include "cards/rewards/RewardTileTemplate.h"
#include "missions/daily/MissionServicesWorld.h"
#include "missions/success/ui/SuccessMissionUIWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"

namespace VMR::Tests::MissionServicesTesting {
namespace SuccessEntryTest {

using Core::Scenes::Transition::NewReward::UI::NewRewardWidget;
using Core::Scenes::Transition::Success::Logic::SuccessMissionModel;
using Core::Scenes::Transition::Success::UI::SuccessMissionUIWidget;

// One achievement entry built as the list's template is: both reward rows with their templates, the
// texts, the gauge and the state parts.
class SuccessEntryTest : public MissionServicesWorld {
protected:
    SuccessMissionUIWidget& Entry() {
        // Built on first use and reused afterwards, so later calls see the state left by earlier
        // paints.
        if (_entry) return *_entry;
        using namespace Platform;
        RectTransform& root = RectTransform::Create("Entry");
        SuccessMissionUIWidget::Parts parts;
        // Each part becomes a child of the root under its own name, and that name is the path by
        // which the helpers below find it.
        auto part = [&](const char* name) -> RectTransform& { return RectTransform::Create(name, root); };
        auto text = [&](const char* name) -> Text* { return &part(name).GetGameObject().AddComponent<Text>(); };
        parts.ClaimButton = &root.GetGameObject().AddComponent<Button>();
        // Fills the three handles passed by reference, so one lambda can wire both the normal and
        // the multiple rewards row.
        auto row = [&](const char* container, const char* content, Handle<GameObject>& shown, Handle<RectTransform>& into,
                       Handle<NewRewardWidget>& tile) {
            RectTransform& box = part(container);
            shown = &box.GetGameObject();
            into = &RectTransform::Create(content, box);
            // The template sits in the box next to the content, not inside it, so Tiles never
            // counts it as a reward.
            NewRewardWidget& reward = RewardTileTemplate::Build("RewardTemplate", box);
            // The parts are taken as a copy, so the added button reaches the widget only through
            // SetParts.
            auto tileParts = reward.GetParts();
            tileParts.Button = &reward.GetGameObject().AddComponent<Button>();
            reward.SetParts(tileParts);
            tile = &reward;
        };
        row("RewardContainer", "RewardContent", parts.RewardContainer, parts.RewardContent, parts.RewardTemplate);
        row("MultipleRewardsContainer", "MultipleRewardsContent", parts.MultipleRewardsContainer, parts.MultipleRewardsContent,
            parts.MultipleRewardTemplate);
        parts.CategoryIcon = &part("CategoryIcon").GetGameObject().AddComponent<Image>();
        parts.Title = text("Title");
        parts.TotalStepCount = text("TotalStepCount");
        parts.Description = text("Description");
        parts.CurrentProgress = text("CurrentProgress");
        parts.NextTreshold = text("NextTreshold");
        parts.GaugeFill = &part("GaugeFill").GetGameObject().AddComponent<Image>();
        parts.ClaimableBackground = &part("ClaimableBackground").GetGameObject();
        parts.ClaimedBackground = &part("ClaimedBackground").GetGameObject();
        parts.ClaimedCheckmark = &part("ClaimedCheckmark").GetGameObject();
        parts.FinishedTextRect = &part("FinishedTextRect").GetGameObject();
        parts.ProgressContainerTextRect = &part("ProgressContainerTextRect").GetGameObject();
        _entry = &root.GetGameObject().AddComponent<SuccessMissionUIWidget>();
        _entry->SetParts(std::move(parts));
        // Gives the new objects one frame before the first paint.
        Loop.Step();
        return *_entry;
    }
    std::string TextOf(const char* name) {
        // The lookup is not checked for null, so the name must be one that Entry created.
        return Platform::UiTreeQuery::FindByPath(Entry().GetGameObject(), name)->GetComponent<Platform::Text>()->GetText();
    }
    // Reads the part's own flag, not its parents', so a part below a hidden container can still
    // count as shown.
    bool ShownPart(const char* name) { return Platform::UiTreeQuery::FindByPath(Entry().GetGameObject(), name)->ActiveSelf(); }
    // The reward tiles shown under a row's content, in order.
    std::vector<NewRewardWidget*> Tiles(const char* content) {
        std::vector<NewRewardWidget*> tiles;
        auto& parent = Platform::UiTreeQuery::FindByPath(Entry().GetGameObject(), content)->GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            auto& child = parent.GetChild(i).GetGameObject();
            // Destruction is deferred, so a removed tile can still be among the children for a
            // while. Without the second check, tiles of the previous paint could be counted with
            // the new ones.
            if (child.ActiveSelf() && !child.IsDestroyPending()) tiles.push_back(child.GetComponent<NewRewardWidget>());
        }
        return tiles;
    }
    // Only the number of rewards and the two flags vary. Progress is fixed at 30 of 50, which
    // matches the 60 percent set below and the gauge fill of 0.6 that the test expects.
    std::shared_ptr<SuccessMissionModel> Step(size_t rewards, bool completed, bool claimed) {
        auto model = std::make_shared<SuccessMissionModel>();
        model->Uuid = "ranked-50";
        model->Title = "Ranked wins (2)";
        model->Description = "Win 50 ranked duels";
        model->TotalStepCount = 3;
        model->CurrentProgress = 30;
        model->TotalProgress = 50;
        model->PercentCompletion = 60.0f;
        model->IsCompleted = completed;
        model->IsClaimed = claimed;
        model->CategoryIcon = DuelIcon;
        for (size_t i = 0; i < rewards; ++i) {
            auto reward = std::make_shared<Core::Services::Cards::NewRewardModel>();
            reward->Type = DTO::TcgCommon::RewardType::CURRENCIES;
            // Amounts and names differ by position (10 and "Reward 1", 20 and "Reward 2"), so a
            // tile in the wrong place can be told apart.
            reward->Amount = static_cast<int>(10 * (i + 1));
            reward->Name = "Reward " + std::to_string(i + 1);
            model->Rewards.push_back(reward);
        }
        return model;
    }

private:
    SuccessMissionUIWidget* _entry = nullptr;
};

TEST_F(SuccessEntryTest, EntryShowsTheStepWithAtMostTwoRewardTiles) {
    ASSERT_TRUE(Ready());
    struct Case {
        size_t rewards;
        bool completed, claimed;
        const char* content;
        size_t tiles;
    };
    // The order matters: the three-reward case fills the multiple row, and the empty case after it
    // has to clear that row for the check at the end of the test. Two rewards is the largest count
    // that stays in the normal row; three moves to the other row, yet still shows two tiles.
    const Case cases[] = {
        {1, false, false, "RewardContainer/RewardContent", 1},
        {2, true, false, "RewardContainer/RewardContent", 2},
        {3, true, true, "MultipleRewardsContainer/MultipleRewardsContent", 2},
        {0, false, false, "RewardContainer/RewardContent", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        Success.DisplayMissions(&Entry(), Step(c.rewards, c.completed, c.claimed));
        Loop.Step();
        // The object's name is the title followed directly by the Uuid, with no separator.
        EXPECT_EQ(Entry().GetGameObject().Name(), "Ranked wins (2)ranked-50");
        EXPECT_EQ(TextOf("Title"), "Ranked wins (2)");
        EXPECT_EQ(TextOf("TotalStepCount"), "3");
        EXPECT_EQ(TextOf("CurrentProgress"), "30");
        EXPECT_EQ(TextOf("NextTreshold"), "50");
        // The model holds a percentage and the image a fraction, so 60 becomes 0.6.
        EXPECT_FLOAT_EQ(Entry().GetParts().GaugeFill->FillAmount(), 0.6f);
        EXPECT_EQ(Entry().GetParts().CategoryIcon->GetSprite(), DuelIcon);
        // Depends on completion alone: in the case that is both completed and claimed, both
        // backgrounds are expected to be active.
        EXPECT_EQ(ShownPart("ClaimableBackground"), c.completed);
        EXPECT_EQ(ShownPart("ClaimedBackground"), c.claimed);
        EXPECT_EQ(ShownPart("ClaimedCheckmark"), c.claimed);
        EXPECT_EQ(ShownPart("ProgressContainerTextRect"), !c.claimed);
        const auto tiles = Tiles(c.content);
        ASSERT_EQ(tiles.size(), c.tiles);
        // Which row is visible is left open for a step without rewards; there only the absence of
        // tiles is checked.
        if (c.rewards > 0) {
            EXPECT_EQ(ShownPart("MultipleRewardsContainer"), c.rewards > 2);
            EXPECT_EQ(ShownPart("RewardContainer"), c.rewards <= 2);
        }
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_EQ(tiles[i]->GetParts().Title->GetText(), "Reward " + std::to_string(i + 1)) << "the first ones, in order";
    }
    EXPECT_TRUE(Tiles("MultipleRewardsContainer/MultipleRewardsContent").empty()) << "a new paint removes the previous tiles";
}

TEST_F(SuccessEntryTest, RewardTileTapOpensItsDetails) {
    ASSERT_TRUE(Ready());
    const auto step = Step(2, false, false);
    Success.DisplayMissions(&Entry(), step);
    Loop.Step();
    const auto tiles = Tiles("RewardContainer/RewardContent");
    ASSERT_EQ(tiles.size(), 2u);
    // The second tile is tapped rather than the first, so a handler tied to the wrong reward would
    // show. The click is invoked directly, without going through pointer input.
    tiles[1]->GetParts().Button->OnClick().Invoke();
    // Compares pointers: the details must receive the very reward object held by the step.
    EXPECT_EQ(InfoReward.DisplayRewardRx().Value(), step->Rewards[1]);
    // Each call lacks one of its two arguments and must return without touching the entry, whose
    // two tiles remain.
    Success.DisplayMissions(nullptr, step);
    Success.DisplayMissions(&Entry(), nullptr);
    EXPECT_EQ(Tiles("RewardContainer/RewardContent").size(), 2u) << "nothing happens without an entry or a step";
}

}  // namespace SuccessEntryTest
}  // namespace VMR::Tests::MissionServicesTesting
