#include "DashboardWorld.h"

#include "dashboard/IncubatorManager.h"
#include "dashboard/IncubatorUIController.h"
#include "dashboard/IncubatorWidget.h"

namespace VMR::Tests {
namespace {

using namespace DashboardTesting;
using Core::Scenes::Main::Dashboard::IncubatorManager;
using Core::Scenes::Main::Dashboard::UI::IncubatorUIController;
using Core::Scenes::Main::Dashboard::UI::IncubatorWidget;

// Slots by their "canClaimInMs": a missing value is an empty slot.
std::string Slots(const std::vector<std::optional<int>>& claimIn) {
    std::string slots;
    int index = 0;
    for (const auto& ms : claimIn) {
        // The index counts empty slots too, so the uuid follows the position. For {nullopt, 0,
        // 90000} the values sent are null, 0 and 90000: slot-0 empty, slot-1 ready and slot-2
        // filling for 90 seconds.
        slots += std::string(slots.empty() ? "" : ",") + R"({"chestUuid":"slot-)" + std::to_string(index++) + R"(","canClaimInMs":)" +
                 (ms ? std::to_string(*ms) : "null") + R"(,"unlocked":true,"chestPreview":null})";
    }
    return R"({"data":{"cardChestRewardSlotFindMany":{"slotsMaxSize":4,"slots":[)" + slots + "]}}}";
}

const std::string GRANTED = R"({"data":{"cardChestRewardSlotClaim":[{"type":"CURRENCIES","currencyPayload":{"type":"ARK","amount":50}}]}})";

class DashboardIncubatorTest : public DashboardWorld {
protected:
    // Ask again after a fetch instead of keeping the list, because the row is rebuilt from the new
    // answer.
    std::vector<IncubatorWidget*> Tiles() { return SceneContainer().Resolve<IncubatorUIController>().Widgets(); }
    IncubatorManager& Incubator() { return SceneContainer().Resolve<IncubatorManager>(); }
    static bool Shown(const Platform::Handle<Platform::RectTransform>& rect) { return rect.Get() && rect.Get()->GetGameObject().ActiveSelf(); }
    static std::string Time(IncubatorWidget& tile) { return tile.GetParts().TimeRemaining.Get()->GetText(); }
    // Reads the flag from the shared claims, not from the tiles, so the two can be checked against
    // each other.
    bool CanClaim() { return Claims.CanClaimIncubator().Value(); }
    bool OpenWith(const std::vector<std::optional<int>>& slots) {
        // The answer must be set before Open(), since the opening makes the first fetch.
        Server().Api().Answer("CardChestRewardSlotFindMany", Slots(slots));
        if (!Open()) return false;
        // For an empty list the sizes match at once, so the request count is what makes the wait
        // real.
        return Loop.RunUntil([&] { return Tiles().size() == slots.size() && Count("CardChestRewardSlotFindMany") > 0; }, 600);
    }
    bool Refetch(const std::vector<std::optional<int>>& slots) {
        Server().Api().Answer("CardChestRewardSlotFindMany", Slots(slots));
        const size_t before = Count("CardChestRewardSlotFindMany");
        Incubator().FetchData();
        if (!Loop.RunUntil([&] { return Count("CardChestRewardSlotFindMany") > before; }, 600)) return false;
        // The count rises with the request, not with its answer; these frames let the answer
        // arrive and the row be rebuilt.
        Loop.StepFrames(5);
        return true;
    }
};

TEST_F(DashboardIncubatorTest, EmptyReadyAndFillingSlotsAndTheClaimFlag) {
    ASSERT_TRUE(OpenWith({std::nullopt, 0, 90000}));
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    const auto& empty = tiles[0]->GetParts();
    EXPECT_TRUE(Shown(empty.EmptyContainer));
    EXPECT_FALSE(Shown(empty.FillContainer));
    EXPECT_FALSE(empty.Chest.Get()->GetGameObject().ActiveSelf());
    const auto& ready = tiles[1]->GetParts();
    EXPECT_TRUE(Shown(ready.CollectContainer));
    EXPECT_TRUE(tiles[1]->IsFloating());
    EXPECT_FLOAT_EQ(ready.BoosterContainer.Get()->AnchoredPosition().y, tiles[1]->_claimPos.y);
    EXPECT_FLOAT_EQ(ready.BoosterContainer.Get()->LocalScale().x, tiles[1]->_claimScale);
    // Euler angles are read back between 0 and 360, so a tilt of -8.45 degrees appears as 351.55.
    EXPECT_NEAR(ready.BoosterContainer.Get()->LocalEulerAngles().z, 360.0f - 8.45f, 0.01f);
    // The ready slot's button says what it does.
    auto* collectLabel = Platform::UiTreeQuery::FindByPath(ready.CollectBtn.Get()->GetGameObject(), "Label");
    ASSERT_NE(collectLabel, nullptr);
    EXPECT_EQ(collectLabel->GetComponent<Platform::Text>()->GetText(), "Collect");
    const auto& filling = tiles[2]->GetParts();
    EXPECT_TRUE(Shown(filling.FillContainer));
    EXPECT_FALSE(Shown(filling.CollectContainer));
    EXPECT_EQ(Time(*tiles[2]), "1 m 30 s") << "each number with its short suffix";
    // One ready slot among the three is enough to set the flag.
    EXPECT_TRUE(CanClaim());
    // These slots name no chest: no picture, and no white square in its place.
    for (const auto* tile : tiles) EXPECT_FALSE(tile->GetParts().Chest.Get()->GetGameObject().ActiveSelf());
}

TEST_F(DashboardIncubatorTest, NoSlotClearsTheRowAndTheFlag) {
    ASSERT_TRUE(OpenWith({0}));
    // The flag has to be up first, or its being down after the empty answer would prove nothing.
    ASSERT_TRUE(CanClaim());
    ASSERT_TRUE(Refetch({}));
    EXPECT_TRUE(Tiles().empty());
    EXPECT_FALSE(CanClaim());
}

TEST_F(DashboardIncubatorTest, AOneMillisecondSlotTurnsReadyAfterItsCountdownWhileTheFlagWaits) {
    // One millisecond is the smallest value that still counts as filling, where 0 would be ready
    // from the start.
    ASSERT_TRUE(OpenWith({1}));
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_FALSE(Shown(tiles[0]->GetParts().CollectContainer));
    Loop.StepSeconds(2.0);
    EXPECT_TRUE(Shown(tiles[0]->GetParts().CollectContainer));
    EXPECT_FALSE(Shown(tiles[0]->GetParts().FillContainer));
    EXPECT_TRUE(tiles[0]->IsFloating());
    EXPECT_FALSE(CanClaim()) << "only a fetch sets it";
}

TEST_F(DashboardIncubatorTest, TwoQuickCollectsSendOneClaimAndASuccessRebuildsTheRow) {
    ASSERT_TRUE(OpenWith({0}));
    Server().Api().Answer("CardChestRewardSlotClaim", GRANTED);
    // The new slot list is set before the taps, so the fetch that follows the claim finds the slot
    // empty.
    Server().Api().Answer("CardChestRewardSlotFindMany", Slots({std::nullopt}));
    const size_t fetches = Count("CardChestRewardSlotFindMany");
    auto& collect = Get("Incubator/IncubatorTemplate(Clone)/Collect/CollectButton");
    Platform::TestInput::Tap(Centre(collect));
    Loop.Step();
    // The claim's answer has not rebuilt the row yet, so the same button is still there to take a
    // second tap.
    Platform::TestInput::Tap(Centre(collect));
    Loop.Step();
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("CardChestRewardSlotFindMany") > fetches; }, 600));
    Loop.StepFrames(5);
    EXPECT_EQ(Count("CardChestRewardSlotClaim"), 1u);
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_TRUE(Shown(Tiles()[0]->GetParts().EmptyContainer)) << "rebuilt from the server's answer";
    EXPECT_TRUE(Loop.RunUntil([&] { return Scenes().GetSceneByName("NewRewardScene") != nullptr; }, 120)) << "the rewards are shown";
}

TEST_F(DashboardIncubatorTest, AFailedClaimChangesNothing) {
    ASSERT_TRUE(OpenWith({0}));
    Server().Api().AnswerErrors("CardChestRewardSlotClaim", {"INTERNAL_SERVER_ERROR"});
    const size_t fetches = Count("CardChestRewardSlotFindMany");
    Incubator().ClaimIncubator("slot-0");
    // The request is counted before the claim has ended. Waiting for IsClaiming() to fall matters
    // because a claim made during another is not sent.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("CardChestRewardSlotClaim") == 1 && !Incubator().IsClaiming(); }, 600));
    Loop.StepFrames(10);
    // Unlike a successful claim, a failed one asks for no new slots, so the tile must still offer
    // its collect button.
    EXPECT_EQ(Count("CardChestRewardSlotFindMany"), fetches);
    EXPECT_TRUE(Shown(Tiles()[0]->GetParts().CollectContainer));
    Incubator().ClaimIncubator("slot-0");
    EXPECT_TRUE(Loop.RunUntil([&] { return Count("CardChestRewardSlotClaim") == 2; }, 600)) << "collect works again once it ended";
}

}  // namespace
}  // namespace VMR::Tests
