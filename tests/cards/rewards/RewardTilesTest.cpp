#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/NetCardService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayers.h"
#include "cards/rewards/RewardTileTemplate.h"
#include "cards/rewards/RewardsWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
using Core::Scenes::Transition::NewReward::UI::NewRewardWidget;
using Core::Services::Addressables::IconType;
using Core::Services::Cards::CardRewardData;
using Core::Services::Cards::NewRewardModel;
using Core::Services::Cards::NewRewardModelPtr;
using Core::Services::Cards::RewardDisplayersLibrary;
using Platform::TestLoop;

Platform::GameObject* Find(Platform::Transform& root, const std::string& name) {
    if (root.GetGameObject().Name() == name) return &root.GetGameObject();
    for (int i = 0; i < root.ChildCount(); ++i)
        if (auto* found = Find(root.GetChild(i), name)) return found;
    return nullptr;
}

std::shared_ptr<Platform::Sprite> MakeSprite(std::string name) { return std::make_shared<Platform::Sprite>(std::move(name), nullptr, Platform::Rect{}); }

NewRewardModelPtr Model(RewardType type, int amount = 1, std::optional<BlockchainState> state = std::nullopt) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = type;
    model->Amount = amount;
    model->State = state;
    model->Name = "Title";
    model->Description = "Description";
    return model;
}

class RewardTilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Ready()); }
    // The tiles go first, so that their card cycles end on the loop before the world does.
    void TearDown() override {
        if (_root) Platform::Destroy(_root->GetGameObject());
        _root = nullptr;
        _tile = nullptr;
        Loop.StepFrames(3);
    }

    NewRewardWidget& Tile() {
        if (!_tile) _tile = &Tests::RewardTileTemplate::Build("Tile", Root());
        return *_tile;
    }
    Platform::RectTransform& Root() {
        if (!_root) _root = &Platform::RectTransform::Create("Root");
        return *_root;
    }
    Platform::Transform& Container() { return *Tile().DisplayerContainer(); }
    // The displayer copy shown now: the last child not on its way out.
    Platform::GameObject* Shown() {
        Platform::GameObject* shown = nullptr;
        for (int i = 0; i < Container().ChildCount(); ++i)
            if (!Container().GetChild(i).GetGameObject().IsDestroyPending()) shown = &Container().GetChild(i).GetGameObject();
        return shown;
    }
    bool Active(const std::string& name) {
        auto* found = Find(Tile().GetTransform(), name);
        return found && found->ActiveSelf();
    }
    std::string TextOf(const std::string& name) {
        auto* found = Find(Tile().GetTransform(), name);
        auto* text = found ? found->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "(no text)";
    }
    NewRewardModelPtr Cards(std::vector<std::string> ians) {
        auto model = Model(RewardType::SPECIFIC_CARDS);
        model->CardRewardData.emplace();
        for (const auto& ian : ians) model->CardRewardData->push_back({World.Cards.Cards->Create(ian), std::nullopt, std::nullopt});
        return model;
    }
    std::vector<std::string> PaintedIans() const {
        std::vector<std::string> ians;
        for (const auto& paint : World.Painter.Paints) ians.push_back(paint.Ian);
        return ians;
    }

    TestLoop Loop;
    Tests::RewardsWorld World{Loop};

private:
    Platform::RectTransform* _root = nullptr;
    NewRewardWidget* _tile = nullptr;
};

TEST_F(RewardTilesTest, AmountAndBadge_ShowOnlyWhenTheRewardHasThem) {
    struct Case {
        int Amount;
        std::optional<BlockchainState> State;
        bool AmountShown;
        std::optional<IconType> Badge;
    };
    const std::vector<Case> cases = {
        {1, std::nullopt, false, std::nullopt},
        {2, BlockchainState::PENDING_MINT, true, IconType::Eternal},
        {3, BlockchainState::MINTED, true, IconType::Eternal},
        {0, BlockchainState::MINTABLE, false, IconType::Flex},
        {5, BlockchainState::FROZEN, true, IconType::Frozen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Amount);
        auto model = Model(RewardType::CURRENCIES, c.Amount, c.State);
        World.Service->DisplayReward(model, &Tile());
        EXPECT_EQ(Active("AmountContainer"), c.AmountShown);
        EXPECT_EQ(TextOf("Amount"), std::to_string(c.Amount));
        EXPECT_EQ(Active("BlockchainStateContainer"), c.Badge.has_value());
        const auto* badge = Tile().GetParts().BlockchainState.Get();
        EXPECT_EQ(badge->GetSprite(), c.Badge ? World.Icon(*c.Badge) : nullptr);
        EXPECT_EQ(TextOf("Title"), "Title");
        EXPECT_EQ(TextOf("Description"), "Description");
        Loop.Step();
    }
    EXPECT_EQ(Container().ChildCount(), 1) << "each reward replaces the previous copy";
}

TEST_F(RewardTilesTest, OneCard_PaintsOnceWithNoTimer) {
    World.Service->DisplayReward(Cards({"1020110001001"}), &Tile());
    Loop.StepSeconds(10.0);
    EXPECT_EQ(PaintedIans(), (std::vector<std::string>{"1020110001001"}));
    ASSERT_FALSE(World.Painter.Paints.empty());
    EXPECT_TRUE(World.Painter.Paints[0].SkeletonFirst);
    EXPECT_EQ(World.Painter.Paints[0].Greyscale, false);
    auto* card = Shown()->GetComponentInChildren<Core::Services::Cards::NewCardUIDisplayer>();
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->GetParts().CGroup->Alpha(), 1.0f);
}

// The card view is drawn larger than a tile's displayer area: it shrinks into it, keeping its proportions,
// so it never covers the tile's texts or its neighbours.
TEST_F(RewardTilesTest, ACard_FitsTheTilesDisplayerAreaAtItsOwnProportions) {
    World.Service->DisplayReward(Cards({"1020110001001"}), &Tile());
    auto* card = Shown()->GetComponentInChildren<Core::Services::Cards::NewCardUIDisplayer>();
    ASSERT_TRUE(card);
    auto& view = dynamic_cast<Platform::RectTransform&>(card->GetTransform());
    const auto area = dynamic_cast<Platform::RectTransform&>(Container()).GetWorldCorners();
    const auto drawn = view.GetWorldCorners();
    constexpr float SLACK = 0.01f;
    EXPECT_GE(drawn[0].x, area[0].x - SLACK);
    EXPECT_GE(drawn[0].y, area[0].y - SLACK);
    EXPECT_LE(drawn[2].x, area[2].x + SLACK);
    EXPECT_LE(drawn[2].y, area[2].y + SLACK);
    const float width = drawn[2].x - drawn[0].x;
    const float height = drawn[2].y - drawn[0].y;
    EXPECT_NEAR(height, area[2].y - area[0].y, 0.5f) << "as tall as the area allows";
    EXPECT_NEAR(width / height, 300.0f / 420.0f, 0.01f);
}

TEST_F(RewardTilesTest, ThreeCards_CycleInOrderWithTheirFades) {
    World.Service->DisplayReward(Cards({"1020110001001", "1020110002001", "1020110003001"}), &Tile());
    const double start = Platform::Time::TimeSinceStart();
    auto* card = Shown()->GetComponentInChildren<Core::Services::Cards::NewCardUIDisplayer>();
    ASSERT_TRUE(card);
    Loop.StepSeconds(2.3);
    const float midFade = card->GetParts().CGroup->Alpha();
    EXPECT_GT(midFade, 0.0f);
    EXPECT_LT(midFade, 1.0f);
    Loop.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(card->GetParts().CGroup->Alpha(), 0.0f) << "hidden between the fades";
    Loop.StepSeconds(7.2);
    EXPECT_EQ(PaintedIans(), (std::vector<std::string>{"1020110001001", "1020110002001", "1020110003001", "1020110001001"}));
    // 2 s shown, 0.6 s out, 0.2 s hidden, the paint, 0.6 s in; each wait may end up to a few frames late.
    const std::vector<double> expected = {0.0, 2.8, 6.2, 9.6};
    ASSERT_EQ(World.Painter.Paints.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(World.Painter.Paints[i].At - start, expected[i], 0.01 + 0.05 * static_cast<double>(i)) << i;
    Loop.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(card->GetParts().CGroup->Alpha(), 1.0f);
}

TEST_F(RewardTilesTest, AnotherRewardInTheTile_StopsTheCycleBeforeItsNextFade) {
    World.Service->DisplayReward(Cards({"1020110001001", "1020110002001"}), &Tile());
    Loop.StepSeconds(1.0);
    World.Service->DisplayReward(Model(RewardType::CURRENCIES), &Tile());
    Loop.StepSeconds(6.0);
    EXPECT_EQ(PaintedIans(), (std::vector<std::string>{"1020110001001"}));
    EXPECT_EQ(Container().ChildCount(), 1);
    EXPECT_TRUE(Shown()->GetComponent<Core::Services::Cards::CurrencyRewardDisplayer>());
}

TEST_F(RewardTilesTest, AGradeOddBelowAHundred_ShowsTheRandomGradeMark) {
    struct Case {
        std::vector<float> Odds;
        bool Random;
    };
    const std::vector<Case> cases = {{{100.0f}, false}, {{100.0f, 99.5f}, true}, {{}, false}};
    for (const Case& c : cases) {
        auto model = Cards({"1020110001001"});
        DTO::TcgApi::FCardOdds odds;
        odds.GradeOdds.emplace();
        for (float odd : c.Odds) odds.GradeOdds->push_back({CardGrade::S, odd});
        (*model->CardRewardData)[0].Odds = odds;
        World.Service->DisplayReward(model, &Tile());
        Loop.Step();
        auto* card = Shown()->GetComponentInChildren<Core::Services::Cards::NewCardUIDisplayer>(true);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->GetParts().RandomGrade->GetGameObject().ActiveSelf(), c.Random) << c.Odds.size();
        EXPECT_EQ(card->GetParts().Grade->GetGameObject().ActiveSelf(), !c.Random) << c.Odds.size();
    }
}

TEST_F(RewardTilesTest, AnUnmappedKind_LogsAndLeavesTheTileAsItWas) {
    auto ark = Model(RewardType::CURRENCIES, 4);
    ark->Name = "Ark";
    World.Service->DisplayReward(ark, &Tile());
    World.Library = RewardDisplayersLibrary({}, {});
    auto slot = Model(RewardType::ATOMICS, 1);
    slot->Name = "Deck slot";
    World.Service->DisplayReward(slot, &Tile());
    EXPECT_EQ(TextOf("Title"), "Ark");
    EXPECT_TRUE(Active("AmountContainer"));
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Shown()->GetComponent<Core::Services::Cards::CurrencyRewardDisplayer>());
    const auto errors = World.Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Reward Displayer for type ATOMICS is not implemented"), std::string::npos);
}

TEST_F(RewardTilesTest, ATemplateWithoutADisplayer_StillGetsItsTexts) {
    Core::Services::Cards::RewardDisplayerTemplate plain{"Plain", [](Platform::Transform& parent) -> Platform::GameObject& {
        return Platform::RectTransform::Create("Plain", parent).GetGameObject();
    }};
    World.Library = RewardDisplayersLibrary({{RewardType::BLASTS, plain}}, {});
    World.Service->DisplayReward(Model(RewardType::BLASTS, 3, BlockchainState::PHYSICAL), &Tile());
    EXPECT_EQ(Shown()->Name(), "Plain");
    EXPECT_EQ(TextOf("Title"), "Title");
    EXPECT_EQ(TextOf("Amount"), "3");
    EXPECT_TRUE(Active("BlockchainStateContainer"));
    EXPECT_EQ(Tile().GetParts().BlockchainState->GetSprite(), World.Icon(IconType::Physical));
}

TEST_F(RewardTilesTest, CosmeticsShowTheirKindsPartOnly) {
    struct Case {
        CosmeticType Type;
        std::vector<std::string> Shown;
        std::string Pictured;
    };
    const std::vector<std::string> parts = {"AvatarContainer", "Emote", "Frame", "Cardback", "Bar", "Attack"};
    const std::vector<Case> cases = {
        {CosmeticType::ATTACK_ANIMATION, {"Attack"}, "Attack"},
        {CosmeticType::AVATAR, {"AvatarContainer"}, "Avatar"},
        {CosmeticType::AVATAR_FRAME, {"Frame"}, "Frame"},
        {CosmeticType::CARD_BACK, {"Cardback"}, "Cardback"},
        {CosmeticType::EMOTE, {"Emote"}, "Emote"},
        {CosmeticType::SPECIAL_ATTACK_BAR, {"Bar"}, "Bar"},
        {CosmeticType::PROFILE_BANNER, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        auto model = Model(RewardType::COSMETICS);
        model->CosmeticRewardData = std::vector<Core::Services::Cards::CosmeticRewardData>{{MakeSprite("picture"), "id", c.Type, std::nullopt}};
        World.Service->DisplayReward(model, &Tile());
        Platform::GameObject* copy = Shown();
        ASSERT_TRUE(copy);
        for (const auto& part : parts) {
            const bool shown = std::find(c.Shown.begin(), c.Shown.end(), part) != c.Shown.end();
            EXPECT_EQ(Find(copy->GetTransform(), part)->ActiveSelf(), shown) << part;
        }
        for (const auto& image : {"Avatar", "Emote", "Frame", "Cardback", "Bar", "Attack"}) {
            const auto& sprite = Find(copy->GetTransform(), image)->GetComponent<Platform::Image>()->GetSprite();
            EXPECT_EQ(sprite && sprite->Name == "picture", c.Pictured == image) << image;
        }
        Loop.Step();
    }
}

TEST_F(RewardTilesTest, IconDisplayers_TakeTheFirstEntry) {
    auto template_ = [&](RewardType type) { return World.Library.GetDisplayer(type); };
    ASSERT_TRUE(template_(RewardType::CURRENCIES));

    auto currency = Model(RewardType::CURRENCIES);
    currency->CurrencyRewardData = std::vector<Core::Services::Cards::CurrencyRewardData>{{MakeSprite("ark"), CurrencyType::ARK, std::nullopt}};
    World.Service->DisplayReward(currency, &Tile());
    auto* icon = Find(Shown()->GetTransform(), "Icon")->GetComponent<Platform::Image>();
    EXPECT_EQ(icon->GetSprite()->Name, "ark");
    EXPECT_EQ(icon->GetColor(), Platform::Color::White()) << "the template's colour without an override";
    (*currency->CurrencyRewardData)[0].ColorOverride = Platform::Color::Red();
    World.Service->DisplayReward(currency, &Tile());
    EXPECT_EQ(Find(Shown()->GetTransform(), "Icon")->GetComponent<Platform::Image>()->GetColor(), Platform::Color::Red());

    auto blasts = Model(RewardType::BLASTS);
    blasts->BlastRewardData = std::vector<Core::Services::Cards::BlastRewardData>{
        {MakeSprite("first"), 2, SpecialAttack::SA_HACK, std::nullopt}, {MakeSprite("second"), 3, SpecialAttack::SA_HACK, std::nullopt}};
    World.Service->DisplayReward(blasts, &Tile());
    EXPECT_EQ(Find(Shown()->GetTransform(), "Icon")->GetComponent<Platform::Image>()->GetSprite()->Name, "first");
    EXPECT_EQ(Find(Shown()->GetTransform(), "Level")->GetComponent<Platform::Text>()->GetText(), "2");

    auto chest = Model(RewardType::CHESTS);
    chest->ChestRewardData = std::vector<Core::Services::Cards::ChestRewardData>{{nullptr, std::nullopt, std::nullopt}};
    World.Service->DisplayReward(chest, &Tile());
    EXPECT_EQ(Find(Shown()->GetTransform(), "Icon")->GetComponent<Platform::Image>()->GetSprite(), nullptr) << "no chest model, no icon";
}

TEST_F(RewardTilesTest, ATileOfOnlyItsDisplayerContainerAndButton_IsPaintedAndPublishesItsClicks) {
    // As a tile whose template leaves out the texts, the amount and the badge.
    Platform::RectTransform& bare = Platform::RectTransform::Create("Bare", Root());
    Platform::RectTransform& container = Platform::RectTransform::Create("DisplayerContainer", bare);
    Platform::Button& button = bare.GetGameObject().AddComponent<Platform::Button>();
    NewRewardWidget::Parts parts;
    parts.DisplayerContainer = &container;
    parts.Button = &button;
    auto& tile = bare.GetGameObject().AddComponent<NewRewardWidget>();
    tile.SetParts(std::move(parts));
    int clicks = 0;
    auto subscription = tile.ClickEvent().Subscribe([&](const Platform::Unit&) { ++clicks; });

    World.Service->DisplayReward(Model(RewardType::CURRENCIES, 4, BlockchainState::MINTED), &tile);
    tile.EnableTitle(false);
    ASSERT_EQ(container.ChildCount(), 1);
    EXPECT_TRUE(container.GetChild(0).GetGameObject().GetComponent<Core::Services::Cards::CurrencyRewardDisplayer>());
    button.OnClick().Invoke();
    button.OnClick().Invoke();
    EXPECT_EQ(clicks, 2);
    subscription.Dispose();

    // A button destroyed with its tile's other parts leaves a stream that never publishes.
    Platform::DestroyImmediate(button);
    EXPECT_TRUE(tile.ClickEvent().Subscribe([&](const Platform::Unit&) { ++clicks; }).IsDisposed());
}

TEST_F(RewardTilesTest, EnableTitleAndTheSwitchesOfAFullTile_ShowAndHideTheirParts) {
    NewRewardWidget& tile = Tile();
    tile.EnableTitle(false);
    tile.EnableAmount(false);
    tile.EnableBlockchainState(false);
    EXPECT_FALSE(Active("Title"));
    EXPECT_FALSE(Active("Amount"));
    EXPECT_FALSE(Active("AmountContainer"));
    EXPECT_FALSE(Active("BlockchainState"));
    EXPECT_FALSE(Active("BlockchainStateContainer"));
    EXPECT_TRUE(Active("Description"));
    tile.EnableTitle(true);
    tile.EnableAmount(true);
    tile.EnableBlockchainState(true);
    for (const char* part : {"Title", "Amount", "AmountContainer", "BlockchainState", "BlockchainStateContainer"}) EXPECT_TRUE(Active(part)) << part;
}

}  // namespace
