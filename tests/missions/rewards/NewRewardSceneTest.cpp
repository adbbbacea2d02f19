#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/rewards/NewRewardSceneWorld.h"
#include "missions/rewards/RankUIController.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"

namespace VMR::Tests::NewRewardSceneTesting {
namespace {

using Core::Scenes::Transition::NewReward::Logic::ExpInfoModel;
using Core::Scenes::Transition::NewReward::Logic::RankInfoModel;
using Core::Scenes::Transition::NewReward::UI::RankUIController;
using Core::Services::Cards::BlastRewardData;
using Core::Services::Cards::ChestRewardData;
using Core::Services::Cards::NewRewardModel;
using DTO::TcgCommon::ERating;
using DTO::TcgCommon::RewardType;
using DTO::TcgCommon::SpecialAttack;
using Platform::Task;

// Paths below the overlay's canvas, to which the tests append the names of children, as in SOLO +
// "/RewardName".
const std::string SOLO = "RewardView/SoloPage";
const std::string RECAP = "RewardView/RecapPage";
const std::string DOTS = "RewardView/Dots";

// A granted chest the catalogue does not know: painted without a picture, acknowledged by its uuid.
std::shared_ptr<NewRewardModel> Chest(const std::string& name, int amount = 1) {
    auto chest = std::make_shared<NewRewardModel>();
    chest->Type = RewardType::CHESTS;
    chest->Name = name;
    chest->Amount = amount;
    chest->IsGrantedReward = true;
    // The uuid comes from the name alone: "Chest 2" is acknowledged as "uuid-Chest 2", and two
    // chests of one name would share a uuid. The amount plays no part, so a chest with amount 3
    // still carries a single uuid.
    chest->ChestRewardData = std::vector<ChestRewardData>{{nullptr, std::nullopt, std::vector<std::string>{"uuid-" + name}}};
    return chest;
}

// The name stays FIREBALL whichever blast is passed, and unlike a chest the reward is not marked
// as granted.
std::shared_ptr<NewRewardModel> Blast(SpecialAttack blast, int level) {
    auto reward = std::make_shared<NewRewardModel>();
    reward->Type = RewardType::BLASTS;
    reward->Name = "FIREBALL";
    reward->Amount = 1;
    reward->BlastRewardData = std::vector<BlastRewardData>{{nullptr, level, blast, std::nullopt}};
    return reward;
}

// The readers below look at the canvas or the request log afresh on each call and never step the
// loop, so a test has to step or tap before it reads a changed state.
class NewRewardSceneTest : public NewRewardSceneWorld {
protected:
    // A fatal failure here keeps the test body from running, so missing texts or videos are
    // reported once and not as a row of wrong labels.
    void SetUp() override { ASSERT_TRUE(MediaReady()); }

    // The uuids of every chest acknowledgement the stand-in received, in order.
    std::vector<std::string> AcknowledgedChests() {
        std::vector<std::string> uuids;
        for (const auto& request : Rewards.Cards.Standin.Api().Requests()) {
            if (request.OperationName != "CardChestAcknowledgeCardChests") continue;
            // One request may carry several uuids. They are flattened into one list, so its size
            // counts chests and not requests. A request without these fields throws and fails the
            // test.
            for (const auto& uuid : request.Variables.as_object().at("input").as_object().at("chestUuids").as_array())
                uuids.emplace_back(uuid.as_string());
        }
        return uuids;
    }
    // The dots the player sees and the place of the filled one, or -1 when it is hidden.
    int DotCount() {
        int shown = 0;
        auto& row = Part(DOTS).GetTransform();
        // Looks at each child's own flag, whatever its parents' state. The filled dot is a child
        // of this row and counts as well.
        for (int i = 0; i < row.ChildCount(); ++i) shown += row.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    int FocusDot() {
        auto& focus = Part(DOTS + "/FocusDot");
        // The sibling index counts hidden dots too, so it equals the page number only while no
        // hidden dot stands before the filled one.
        return focus.ActiveSelf() ? focus.GetTransform().GetSiblingIndex() : -1;
    }
    int RecapTiles() {
        int shown = 0;
        auto& tiles = Part(RECAP + "/RecapRewardContainer").GetTransform();
        // Unlike the dots, a tile counts only when everything above it is active too, so the
        // result is 0 while the recap page is hidden.
        for (int i = 0; i < tiles.ChildCount(); ++i) shown += tiles.GetChild(i).GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
};

TEST_F(NewRewardSceneTest, ListsShowAtMostFivePagesThenTheRecapOfAllAndTheLastTapAcknowledgesAndCloses) {
    struct Case {
        int Rewards;
        int Dots;
        bool Recap;
    };
    // Three rewards make three pages and a recap, hence 4 dots; seven make five pages and a recap,
    // hence 6. A single reward has neither recap nor dots.
    const std::vector<Case> cases = {{1, 0, false}, {3, 4, true}, {7, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rewards);
        NewRewardService::Models rewards;
        std::vector<std::string> uuids;
        for (int i = 1; i <= c.Rewards; ++i) {
            rewards.push_back(Chest("Chest " + std::to_string(i)));
            uuids.push_back("uuid-Chest " + std::to_string(i));
        }
        const auto acknowledgedBefore = AcknowledgedChests().size();
        Task<> shown = Service().DisplayRewardsAsync(rewards, {}, true);
        ASSERT_TRUE(Shown());
        // With seven rewards the loop covers "Chest 1" to "Chest 5"; the sixth and seventh appear
        // in the recap only.
        const int pages = std::min(c.Rewards, 5);
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_TRUE(Visible(SOLO));
            EXPECT_FALSE(Visible(RECAP));
            EXPECT_EQ(TextOf(SOLO + "/RewardName"), "Chest " + std::to_string(page + 1));
            EXPECT_EQ(DotCount(), c.Dots);
            EXPECT_EQ(FocusDot(), c.Dots ? page : -1);
            EXPECT_FALSE(Visible(SOLO + "/UnlockConditionContainer"));
            // On the last page this tap opens the recap, or ends the display when there is just
            // one reward.
            Tap();
        }
        if (c.Recap) {
            EXPECT_TRUE(Visible(RECAP));
            EXPECT_FALSE(Visible(SOLO));
            EXPECT_EQ(RecapTiles(), c.Rewards) << "the recap holds every reward, beyond the fifth too";
            EXPECT_EQ(FocusDot(), c.Dots - 1) << "the recap's dot is the last";
            EXPECT_TRUE(shown.IsPending());
            // Paging through to the recap must not acknowledge anything yet; that waits for the
            // last tap.
            EXPECT_TRUE(AcknowledgedChests().size() == acknowledgedBefore);
            Tap();
        }
        ASSERT_TRUE(Finish(shown, 5));
        EXPECT_TRUE(shown.IsSucceeded());
        // The next case must not start before the overlay is gone, since Shown() asks only whether
        // the scene is open and would accept the old one.
        ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
        // The requests travel over loopback and may arrive after the overlay has closed, so they
        // get a wait of their own.
        ASSERT_TRUE(Loop.RunUntil([&] { return AcknowledgedChests().size() == acknowledgedBefore + uuids.size(); }, 3000));
        const auto all = AcknowledgedChests();
        // Compares only what this case added, in the order of the list. With seven rewards that
        // includes the two that had no page of their own.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(acknowledgedBefore), all.end()), uuids);
    }
}

TEST_F(NewRewardSceneTest, APageNamesTheAmountBeforeTheNameFromTwoOnAndShowsABlastsUnlockConditionOnly) {
    Task<> shown = Service().DisplayRewardsAsync({Blast(SpecialAttack::SA_FIREBALL, 2), Chest("Gold chest", 3), Chest("Wood chest", 1)}, {}, true);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextOf(SOLO + "/RewardName"), "FIREBALL");
    ASSERT_TRUE(Visible(SOLO + "/UnlockConditionContainer"));
    EXPECT_EQ(TextOf(SOLO + "/UnlockConditionContainer/UnlockCondition"), "Level 2 is unlocked by winning 20 duels with this blast.");
    Tap();
    EXPECT_EQ(TextOf(SOLO + "/RewardName"), "3 Gold chest");
    // All pages are drawn in the same SoloPage, so the condition shown for the blast before has to
    // be hidden again.
    EXPECT_FALSE(Visible(SOLO + "/UnlockConditionContainer"));
    EXPECT_TRUE(Visible(SOLO + "/RewardTile/AmountContainer"));
    EXPECT_EQ(TextOf(SOLO + "/RewardTile/AmountContainer/Amount"), "3");
    Tap();
    EXPECT_EQ(TextOf(SOLO + "/RewardName"), "Wood chest");
    EXPECT_FALSE(Visible(SOLO + "/RewardTile/AmountContainer"));
    // Three rewards bring a recap as well: this tap leaves the third page and the next one leaves
    // the recap.
    Tap();
    Tap();
    ASSERT_TRUE(Finish(shown, 5));
}

TEST_F(NewRewardSceneTest, BlastsUnlockedOnTheApiSocketShowTheirNamesAndUnlockConditionsThenTheirRecap) {
    ASSERT_TRUE(PushOnApiSocket("blasts-unlocked"));
    // No display was requested here, so there is no task to wait on. The pushed message alone has
    // to open the overlay, which is why the limit is far longer than in Shown().
    ASSERT_TRUE(Loop.RunUntil([&] { return Open(); }, 3000));
    Loop.Step();
    EXPECT_EQ(TextOf(SOLO + "/RewardName"), "DRAW OF FATE");
    EXPECT_EQ(TextOf(SOLO + "/UnlockConditionContainer/UnlockCondition"), "Level 3 is unlocked by winning 50 duels with this blast.");
    Tap();
    EXPECT_EQ(TextOf(SOLO + "/RewardName"), "FIREBALL");
    EXPECT_EQ(TextOf(SOLO + "/UnlockConditionContainer/UnlockCondition"), "Unlocked by reaching account level 5.");
    Tap();
    EXPECT_EQ(RecapTiles(), 2);
    Tap();
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    // Unlocked blasts are nothing the server tracks as unseen.
    Loop.StepFrames(30);
    auto& api = Rewards.Cards.Standin.Api();
    // The three counts are added up, so a single acknowledgement of any kind fails the check.
    EXPECT_EQ(api.Count("CardAcknowledgeCards") + api.Count("CardChestAcknowledgeCardChests") + api.Count("CosmeticAcknowledgeCosmetics"), 0u);
}

class NewRewardSceneExpTest : public NewRewardSceneTest {
protected:
    // Makes three stretches to fill: level 4 from 0.5 to 1, level 5 from 0 to 1 and level 6 from 0
    // to 0.25.
    static std::shared_ptr<ExpInfoModel> Exp() {
        auto exp = std::make_shared<ExpInfoModel>();
        exp->ExpGained = 340;
        exp->StartLevel = 4;
        exp->StartPercentage = 0.5f;
        exp->EndLevel = 6;
        exp->EndPercentage = 0.25f;
        return exp;
    }
    float Fill() { return PartOf<Platform::Image>("ExpView/ExpBarBackground/ExpBar").FillAmount(); }
    std::string Level() { return TextOf("ExpView/Level"); }
    bool LevelUp() { return Visible("ExpView/LevelUp"); }
};

TEST_F(NewRewardSceneExpTest, FromLevelFourAtHalfToSixAtAQuarterThreeBarsFillAndTheLevelUpShowsFromTheEndOfTheFirst) {
    Task<> shown = Service().DisplayExpAsync(Exp(), {}, false);
    // Waits for the scene only, without the extra step of Shown(), so that sampling begins as
    // close as possible to the start of the first bar.
    ASSERT_TRUE(Loop.RunUntil([&] { return Open(); }, 120));
    const double start = Platform::Time::TimeSinceStart();
    struct Sample {
        std::string Level;
        float Fill;
        bool LevelUp;
        double At;
    };
    std::vector<Sample> samples;
    // Three bars of 0.8 s take 2.4 s; the remaining 0.6 s show whether the last bar stays where it
    // ended. Every frame is recorded first and judged afterwards.
    while (Platform::Time::TimeSinceStart() - start < 3.0) {
        Loop.Step();
        samples.push_back({Level(), Fill(), LevelUp(), Platform::Time::TimeSinceStart() - start});
    }
    EXPECT_TRUE(Visible("ExpView"));
    EXPECT_FALSE(Visible("RewardView"));
    EXPECT_EQ(TextOf("ExpView/Exp"), "340xp");

    // Each bar: its level, where it starts and ends, and when it starts.
    struct Bar {
        std::string Level;
        float From;
        float To;
        double Start;
    };
    const std::vector<Bar> bars = {{"4", 0.5f, 1.0f, 0.0}, {"5", 0.0f, 1.0f, 0.8}, {"6", 0.0f, 0.25f, 1.6}};
    // Index of the first sample not yet assigned to a bar. Each pass takes the run of samples with
    // the same level, from first to last, and the next pass starts right behind it.
    size_t first = 0;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        SCOPED_TRACE(bars[bar].Level);
        // Has to be fatal, because samples[first] is read next and would lie past the end if a bar
        // never appeared.
        ASSERT_LT(first, samples.size());
        size_t last = first;
        while (last + 1 < samples.size() && samples[last + 1].Level == bars[bar].Level) ++last;
        ASSERT_EQ(samples[first].Level, bars[bar].Level);
        EXPECT_NEAR(samples[first].Fill, bars[bar].From, 0.03f);
        // 0.8 s a bar, within a frame or two of the manual clock.
        EXPECT_NEAR(samples[first].At, bars[bar].Start, 0.05);
        for (size_t i = first + 1; i <= last; ++i) EXPECT_GE(samples[i].Fill, samples[i - 1].Fill) << "a linear tween only rises";
        // The first two bars may be sampled last just short of full: the second rises by 1.25 a
        // second, so 0.03 allows about 24 ms. The last bar rests on its end value, so it must
        // match exactly.
        EXPECT_NEAR(samples[last].Fill, bars[bar].To, bar + 1 < bars.size() ? 0.03f : 0.0f);
        first = last + 1;
    }
    // Also rules out a fourth level or a return to an earlier one, as either would leave samples
    // over.
    EXPECT_EQ(first, samples.size()) << "nothing after the last bar";
    // The last bar ends on its fill when the third 0.8 s are over, and stays there.
    const auto ended = std::find_if(samples.begin(), samples.end(), [](const Sample& sample) { return sample.Level == "6" && sample.Fill == 0.25f; });
    ASSERT_NE(ended, samples.end());
    EXPECT_NEAR(ended->At, 2.4, 0.05);
    // Hidden through the first bar, shown from the moment it is full on.
    for (const Sample& sample : samples) EXPECT_EQ(sample.LevelUp, sample.Level != "4" || sample.Fill >= 1.0f) << sample.Level << " at " << sample.Fill;
    EXPECT_EQ(TextOf("ExpView/LevelUp"), "Level up!");
    // The end of the bars does not end the display; the task waits for the tap.
    EXPECT_TRUE(shown.IsPending());
    Tap();
    EXPECT_TRUE(shown.IsSucceeded());
}

TEST_F(NewRewardSceneExpTest, ATapDuringTheBarsEndsTheDisplayAtOnceAndTheNextRequestStopsThem) {
    const size_t errorsBefore = Rewards.Errors().size();
    Task<> shown = Service().DisplayExpAsync(Exp(), {}, false);
    ASSERT_TRUE(Loop.RunUntil([&] { return Open(); }, 120));
    // The first bar ends at 0.8 s, so after 1.0 s the second one is 0.2 s under way and the level
    // reads 5.
    Loop.StepSeconds(1.0);
    EXPECT_EQ(Level(), "5");
    Tap();
    ASSERT_TRUE(Finish(shown, 1)) << "the tap ends the experience display in its frame";
    // The end of a duel goes on with the rank, which takes the place of the bars.
    auto rank = std::make_shared<RankInfoModel>();
    rank->Rank = ERating::SILVER;
    Task<> ranked = Service().DisplayRankAsync(rank, {}, true);
    // One step is enough, since the overlay was kept open and need not load again.
    Loop.Step();
    EXPECT_FALSE(Visible("ExpView"));
    EXPECT_TRUE(Visible("RankView"));
    // The hidden view can still be read. Bars left running from about 1.0 s would reach level 6 at
    // a quarter within the next 2.0 s, so unchanged readings prove that they stopped.
    const float stopped = Fill();
    const std::string level = Level();
    Loop.StepSeconds(2.0);
    EXPECT_EQ(Fill(), stopped);
    EXPECT_EQ(Level(), level);

    // Shown with an automatic close, the tap closes the overlay in the middle of the bars.
    Tap();
    ASSERT_TRUE(Finish(ranked, 1));
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    Task<> alone = Service().DisplayExpAsync(Exp(), {}, true);
    ASSERT_TRUE(Loop.RunUntil([&] { return Open(); }, 120));
    // Well inside the first bar, which lasts 0.8 s.
    Loop.StepSeconds(0.3);
    Tap();
    ASSERT_TRUE(Finish(alone, 1));
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    EXPECT_EQ(Rewards.Errors().size(), errorsBefore) << "a cancelled animation is no failure";
}

class NewRewardSceneRankTest : public NewRewardSceneTest {
protected:
    // Points and gain are independent inputs: nothing here adds one to the other.
    static std::shared_ptr<RankInfoModel> Rank(ERating tier, int points, int gained, bool rankUp = false) {
        auto rank = std::make_shared<RankInfoModel>();
        rank->Rank = tier;
        rank->Points = points;
        rank->PointsGained = gained;
        rank->IsRankUp = rankUp;
        return rank;
    }
    Platform::RawImage& Renderer() { return PartOf<Platform::RawImage>("RankView/VideoRenderer"); }
};

TEST_F(NewRewardSceneRankTest, AGainShowsAPlusInGreenALossAMinusInRedAndNoChangeAPlusZeroInGreen) {
    struct Case {
        int Gained;
        const char* Text;
        Platform::Color Colour;
        bool Protected;
    };
    // Zero counts as a gain in sign and colour. The shield is set apart from the sign, so it is
    // seen both with a loss and with no change.
    const std::vector<Case> cases = {
        {12, "+12", RankUIController::GAIN_COLOR, false},
        {-7, "-7", RankUIController::LOSS_COLOR, true},
        {0, "+0", RankUIController::GAIN_COLOR, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto rank = Rank(ERating::GOLD, 1620, c.Gained);
        rank->HasBeenProtected = c.Protected;
        // Set in every case, the unprotected one included: the icon must follow HasBeenProtected
        // alone, while the tooltip text is filled in even when the icon is hidden.
        rank->ProtectedForTheNextNRanked = 3;
        Task<> shown = Service().DisplayRankAsync(rank, {}, true);
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(Visible("RankView"));
        EXPECT_EQ(TextOf("RankView/Points"), "1620");
        EXPECT_EQ(TextOf("RankView/PointsGained"), c.Text);
        const Platform::Color colour = PartOf<Platform::Text>("RankView/PointsGained").GetColor();
        EXPECT_EQ(colour, c.Colour);
        // Asked separately, so that a see-through colour constant could not pass merely by being
        // equal to itself.
        EXPECT_EQ(colour.a, 1.0f);
        EXPECT_EQ(PartOf<Platform::Image>("RankView/RankIcon").GetSprite(),
                  RankIcons.Get(Core::Services::Rank::RankName::GOLD));
        EXPECT_FALSE(Visible("RankView/RankUp"));
        EXPECT_FALSE(Visible("RankView/VideoRenderer"));
        EXPECT_EQ(Visible("RankView/ShieldIcon"), c.Protected);
        EXPECT_EQ(TextOf("RankView/ShieldIcon/ShieldTooltip"),
                  "Your rank shield kept the points of this defeat.\n\n<color=#0DE1F4>It still protects your next 3 ranked "
                  "duels.</color>");
        Tap();
        ASSERT_TRUE(Finish(shown, 1));
        ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    }
    // None of the three cases is a rank up, so no clip may have been opened for any of them.
    EXPECT_EQ(Videos().ReaderCount(), 0u);
}

TEST_F(NewRewardSceneRankTest, ARankUpPlaysTheTiersClipOnceOnTheRendererHiddenUntilPrepared) {
    Task<> shown = Service().DisplayRankAsync(Rank(ERating::PLATINUM, 1850, 25, true), {}, true);
    // Waits for nothing beyond the open scene, so that the state before the clip is prepared can
    // still be checked.
    ASSERT_TRUE(Loop.RunUntil([&] { return Open(); }, 120));
    const std::string key = "ui-rank-up-platinum";
    EXPECT_TRUE(Visible("RankView/RankUp"));
    EXPECT_TRUE(Visible("RankView/VideoRenderer"));
    ASSERT_FALSE(Videos().IsReady(key));
    EXPECT_FALSE(Renderer().Enabled()) << "hidden until the clip is prepared";
    ASSERT_TRUE(Loop.RunUntil([&] { return Videos().IsPlaying(key); }, 600));
    const auto* reader = Videos().GetReader(key);
    // The pointer is used only while the clip plays; after its end the reader is looked up anew
    // and must be gone.
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->IsReleasedAtUnbind);
    EXPECT_TRUE(reader->IsReleasedWithScene);
    ASSERT_TRUE(Loop.RunUntil([&] { return Renderer().Enabled() && Renderer().GetTexture(); }, 60)) << "shown once it plays";
    EXPECT_EQ(Videos().ReaderCount(), 1u) << "no other tier's clip";
    EXPECT_EQ(TextOf("RankView/RankUp"), "Rank up!");
    // A one-second clip played once: at its end the renderer goes off and the clip is let go.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Videos().IsPlaying(key); }, 300));
    Loop.StepFrames(3);
    EXPECT_FALSE(Renderer().Enabled());
    EXPECT_EQ(Videos().GetReader(key), nullptr);
    // The end of the clip does not complete the display either; only the tap does.
    EXPECT_TRUE(shown.IsPending());
    Tap();
    ASSERT_TRUE(Finish(shown, 1));
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
}

TEST_F(NewRewardSceneRankTest, AnOverlayClosedDuringTheClipLetsItGo) {
    Task<> shown = Service().DisplayRankAsync(Rank(ERating::CHAMPION, 2710, 30, true), {}, true);
    // Waiting until the clip plays makes the tap land in the middle of it, so the release must
    // come from closing the overlay and not from the clip's own end.
    ASSERT_TRUE(Loop.RunUntil([&] { return Open() && Videos().IsPlaying("ui-rank-up-champion"); }, 600));
    Tap();
    ASSERT_TRUE(Finish(shown, 1));
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    EXPECT_EQ(Videos().ReaderCount(), 0u);
}

}  // namespace
}  // namespace VMR::Tests::NewRewardSceneTesting
