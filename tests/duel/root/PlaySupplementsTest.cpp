/*
 * Drives emotes and capture previews through a started duel as numbered supplement messages, then
 * checks the card details panel and the discard click on services built without a duel. In the
 * duel tests Ready must come first. Each Send helper then queues one message and steps one frame,
 * so the expectations read the service after the message had a frame to arrive. Results are read
 * from the services' current values or gathered through subscriptions, which are disposed at the
 * end of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayRootWorld.h"
#include "cards/CardModel.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/app/Application.h"
#include "systems/persistance/AccountSettings.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Supp = Core::Scenes::Main::Play::Root::Supplement;
using Cells = std::vector<Core::Scenes::Main::Play::Utils::Grid::Coordinates>;
using Core::Systems::Persistance::AccountSettings;
using DTO::TcgGame::StepTypes;
using DTO::TcgGame::SupplementTypes;
using Strings = std::vector<std::string>;

// Supplements of a started duel on the loaded root, through the facade's socket path.
class PlaySupplementsTest : public PlayRootWorld {
protected:
    // Uses step numbers 1 and 2. INIT is queued before the root is pushed, and START only once all
    // sub scenes report loaded, with 200 as the limit of that wait. The return type must stay void
    // because the ASSERT macros return from the function they stand in.
    void Ready() {
        Start();
        Enqueue(Step(1, StepTypes::INIT));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Enqueue(Step(2, StepTypes::START));
    }
    // The side travels in the message itself: IsYours decides whether the player's or the
    // opponent's event is expected to fire.
    void SendEmote(bool isYours, const char* id) {
        auto message = Supplement(++_numbering, SupplementTypes::EMOTE);
        message.Supplement->Emote->IsYours = isYours;
        message.Supplement->Emote->EmoteId = id;
        Enqueue(std::move(message));
        Loop().StepFrames(1);
    }
    // Passing nullopt sends a preview message that has no card list at all, which is a different
    // input from an empty list.
    void SendPreview(std::optional<std::vector<DTO::TcgGame::FCardCapturesPreview>> cards) {
        auto message = Supplement(++_numbering, SupplementTypes::CAPTURE_PREVIEW);
        message.Supplement->CapturesPreview->Preview = std::move(cards);
        Enqueue(std::move(message));
        Loop().StepFrames(1);
    }
    Supp::Services::PlayCapturePreviewService& Previews() { return RootService<Supp::Services::PlayCapturePreviewService>(); }
    Supp::Services::PlayEmoteService& Emotes() { return RootService<Supp::Services::PlayEmoteService>(); }

private:
    // Last message number used. It starts at 2 because Ready spends 1 and 2, so the first
    // supplement of either kind gets 3. A further step added to Ready needs this start value
    // raised with it.
    int32_t _numbering = 2;
};

// Gives the direct captures, or the single cell (-9;-9) when the conditions or their list are
// absent. No expected list holds that cell, so a missing answer fails the comparison instead of
// dereferencing null, and it stays distinct from a present but empty list.
Cells DirectOf(const Supp::Services::PlayCapturePreviewService::ConditionsValue& conditions) {
    return conditions && conditions->DirectCaptures ? *conditions->DirectCaptures : Cells{{-9, -9}};
}

// No preview is sent here, so the answer comes from the board alone. For (1;1) the neighbours
// follow as y-1, y+1, x-1, x+1. At the corner (0;0) the two with a negative coordinate drop out,
// which leaves (0;1) and then (1;0).
TEST_F(PlaySupplementsTest, AMockDuelCapturesTheCellsNeighboursInBoardOrder) {
    Ready();
    Platform::Application::SetEditor(true);
    Facade().MockMessages({Step(3, StepTypes::INIT)});
    ASSERT_TRUE(Facade().IsMock());
    const auto corner = Previews().GetCapturables("card-1", {0, 0});
    EXPECT_EQ(DirectOf(corner), (Cells{{0, 1}, {1, 0}}));
    // A mock answer leaves the indirect list absent rather than present and empty.
    EXPECT_FALSE(corner->IndirectCaptures.has_value());
    EXPECT_EQ(DirectOf(Previews().GetCapturables("card-1", {1, 1})), (Cells{{1, 0}, {1, 2}, {0, 1}, {2, 1}}));
}

// One preview is stored for card-1 at (2;2) and then questioned with the exact key, with near
// misses, and again after a preview without cards has taken its place.
TEST_F(PlaySupplementsTest, APreviewAnswersForItsCardsAndCellsOnlyAndTheNextReplacesItWhole) {
    Ready();
    DTO::TcgGame::FCardCapturesPreview card;
    card.CardUuid = "card-1";
    card.PossibleCaptures = std::vector{DTO::TcgGame::FCardPossibleCaptures{
        .Position = DTO::TcgGame::FBoardCoordinates{.X = 2, .Y = 2},
        .DirectCaptures = std::vector{DTO::TcgGame::FBoardCoordinates{.X = 2, .Y = 3}},
        .IndirectCaptures = std::vector<DTO::TcgGame::FBoardCoordinates>{}}};
    SendPreview(std::vector{card});
    EXPECT_EQ(DirectOf(Previews().GetCapturables("card-1", {2, 2})), (Cells{{2, 3}}));
    struct Case {
        const char* Name;
        const char* Card;
        Core::Scenes::Main::Play::Utils::Grid::Coordinates Cell;
    };
    // Each case changes one half of the key and keeps the other, so a lookup that ignored the card
    // or the cell would return the stored captures here.
    for (const auto& c : std::vector<Case>{{"another cell", "card-1", {0, 0}}, {"another card", "card-2", {2, 2}}})
        EXPECT_EQ(Previews().GetCapturables(c.Card, c.Cell), nullptr) << c.Name;
    // A preview without cards stands for none: every question is answered with none.
    SendPreview(std::nullopt);
    // The published preview object exists while its card list is absent. The last check repeats
    // the question that was answered above, so merging the new preview into the old one would fail
    // it.
    ASSERT_NE(Previews().Preview().Value(), nullptr);
    EXPECT_FALSE(Previews().Preview().Value()->Captures.has_value());
    EXPECT_EQ(Previews().GetCapturables("card-1", {2, 2}), nullptr);
}

// "wave" and "laugh" pass, then muting drops both "cry" and "angry", the player's own emote
// included. After unmuting only "thanks" appears: emotes dropped while muted are not replayed.
TEST_F(PlaySupplementsTest, MutingSilencesBothSidesAndASettingChangeCountsFromTheNextEmote) {
    Ready();
    Strings shown;
    // Both handlers append to the same list, so the final comparison also fixes the order across
    // the two sides.
    auto player = Emotes().PlayerEmoteEvent().Subscribe([&](const std::string& id) { shown.push_back("player " + id); });
    auto opponent = Emotes().OpponentEmoteEvent().Subscribe([&](const std::string& id) { shown.push_back("opponent " + id); });
    SendEmote(true, "wave");
    SendEmote(false, "laugh");
    Persistance().Set(AccountSettings::MuteOpponents, true, false);
    SendEmote(true, "cry");
    SendEmote(false, "angry");
    EXPECT_TRUE(Emotes().IsMuted().Value());
    Persistance().Set(AccountSettings::MuteOpponents, false, false);
    SendEmote(false, "thanks");
    EXPECT_EQ(shown, (Strings{"player wave", "opponent laugh", "opponent thanks"}));
    player.Dispose();
    opponent.Dispose();
}

// Builds a new model and a new wrapper on each call, so two calls with the same uuid give
// different objects that stand for the same card.
std::shared_ptr<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel> DetailsCard(const char* uuid) {
    auto model = std::make_shared<Core::Services::Cards::CardModel>();
    model->Uuid = uuid;
    return std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model);
}

TEST(PlayCardDetailsServiceTest, AShownCardAskedForAgainClosesThePanelAndAnotherSwitchesToIt) {
    struct Case {
        const char* Name;
        std::vector<const char*> Requests;  // nullptr: Hide
        const char* Shown;                  // nullptr: closed
        size_t Publications;                // after the initial none
    };
    // In "A, hide, A" the panel opens, closes and opens again, which makes three publications.
    // Hiding a closed panel publishes nothing, and switching from A to B is one publication with
    // no closed state between them.
    const std::vector<Case> cases = {
        {"A then A", {"A", "A"}, nullptr, 2},
        {"A then B", {"A", "B"}, "B", 2},
        {"A then another object of A", {"A", "A'"}, nullptr, 2},
        {"hide while closed", {nullptr}, nullptr, 0},
        {"A, hide, A", {"A", nullptr, "A"}, "A", 3},
    };
    for (const auto& c : cases) {
        Core::Scenes::Main::Play::Root::UI::PlayCardDetailsService details;
        details.Initialize();
        size_t publications = 0;
        // Subscribing delivers the current null value at once, so the counter is already 1 before
        // the first request. "A then A" therefore ends at 3 and is compared as 2.
        auto sub = details.Card().Subscribe([&](const auto&) { ++publications; });
        // Kept for the whole case so that "A" repeats the same object, while "A'" builds a fresh
        // one with the same uuid. Both must close the panel, which shows that the match goes by
        // uuid and not by pointer.
        const auto a = DetailsCard("A");
        for (const char* request : c.Requests) {
            if (!request) details.Hide();
            else if (std::string(request) == "A") details.Show(a);
            else if (std::string(request) == "A'") details.Show(DetailsCard("A"));
            else details.Show(DetailsCard(request));
        }
        const auto& shown = details.Card().Value();
        if (c.Shown) {
            ASSERT_NE(shown, nullptr) << c.Name;
            EXPECT_EQ(shown->Uuid(), c.Shown) << c.Name;
        } else {
            EXPECT_EQ(shown, nullptr) << c.Name;
        }
        EXPECT_EQ(publications - 1, c.Publications) << c.Name;
        sub.Dispose();
        details.Dispose();
    }
}

// One click comes before the blasts and the hover state are switched on and two come after,
// without a reset between them. The count of 3 shows that neither state swallows a click and that
// repeats are not merged.
TEST(PlayUiServiceTest, EachDiscardClickIsOneEventWhateverThePanels) {
    Core::Scenes::Main::Play::Root::UI::PlayUiService ui;
    ui.Initialize();
    int clicks = 0;
    auto sub = ui.DiscardClickEvent().Subscribe([&](const Platform::Unit&) { ++clicks; });
    ui.Discard();
    ui.SetBlastsVisible(true);
    ui.SetDiscardHovered(true);
    ui.Discard();
    ui.Discard();
    EXPECT_EQ(clicks, 3);
    sub.Dispose();
    ui.Dispose();
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
