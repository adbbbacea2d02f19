/*
 * Drives the service behind the deck page: it reads the open deck, publishes it, and saves blasts,
 * name and showcased card one at a time. The consultation service holds which deck is open, so a
 * deck id must be set there before a refresh has anything to read. The fixture records every
 * published deck and counts locked events, and the tests set these beside the requests the server
 * received. That shows for each save whether the deck was read again, merely republished, or left
 * as shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "contracts/LogCapture.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::NewCollection::DeckModel;
using Core::Scenes::Main::NewCollection::NewCollectionConsultationService;
using Core::Scenes::Main::NewCollection::NewCollectionDeckBuilderService;
using Core::Scenes::Main::NewCollection::NewCollectionDeckContentService;
using DTO::TcgCommon::SpecialAttack;

class NewCollectionDeckContentServiceTest : public ::testing::Test {
protected:
    // The content service is built by hand on the resolved builder and the fixture's own
    // Consultation, so a test can change the open deck directly. It needs a started world, hence
    // its place after Start and SignIn.
    NewCollectionDeckContentServiceTest() {
        World.App.BindInterfacesAndSelfTo<NewCollectionDeckBuilderService>().AsSingle();
        EXPECT_TRUE(World.Start());
        World.SignIn(10);
        Service = std::make_unique<NewCollectionDeckContentService>(World.Resolve<NewCollectionDeckBuilderService>(), Consultation);
        // Subscribing delivers the current value at once, so Published starts with one null entry
        // before any deck is read. Tests that expect no publication therefore compare with
        // {nullptr}, not with an empty list.
        _published = Service->DeckModel().Subscribe([this](const std::shared_ptr<DeckModel>& deck) { Published.push_back(deck); });
        _locked = Service->DeckIsLockedEvent().Subscribe([this](const Platform::Unit&) { ++Locks; });
    }
    // Both callbacks capture this and write to Published and Locks, so the subscriptions are ended
    // before the members go.
    ~NewCollectionDeckContentServiceTest() override {
        _published.Dispose();
        _locked.Dispose();
    }
    // The deck page's opening on the seeded deck whose middle blast slot is empty.
    std::shared_ptr<DeckModel> Open(const std::string& uuid = "deck-embers") {
        // The refresh takes its deck id from Consultation, so the id has to be set first;
        // otherwise nothing is read.
        Consultation.SetDeckOpen(uuid);
        World.Run(Service->RefreshDeckModelAsync({}));
        return Service->DeckModel().Value();
    }
    std::vector<std::pair<int64_t, std::string>> SentBlasts() {
        std::vector<std::pair<int64_t, std::string>> blasts;
        // The request is kept in a local because the loop walks an array inside it. Calling at()
        // on the temporary directly in the loop header would leave the range pointing into a
        // destroyed object.
        const auto sent = World.Sent("DeckUpdateOne");
        for (const auto& blast : sent.at("specialAttacks").as_array())
            blasts.emplace_back(blast.at("level").as_int64(), std::string(blast.at("name").as_string()));
        return blasts;
    }

    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
    NewCollectionConsultationService Consultation;
    std::unique_ptr<NewCollectionDeckContentService> Service;
    std::vector<std::shared_ptr<DeckModel>> Published;
    int Locks = 0;

private:
    Platform::Disposable _published;
    Platform::Disposable _locked;
};

// Expects neither a read nor a save when no deck is shown. The saves report false instead of
// failing on the null deck.
TEST_F(NewCollectionDeckContentServiceTest, WithoutAnOpenDeckARefreshSendsAndPublishesNothing) {
    World.Run(Service->RefreshDeckModelAsync({}));
    EXPECT_EQ(World.Count("DeckFindOne"), 0u);
    EXPECT_EQ(Published, (std::vector<std::shared_ptr<DeckModel>>{nullptr}));

    // A save without a shown deck sends nothing and fails.
    EXPECT_FALSE(World.Run(Service->SaveBlastAsync(SpecialAttack::SA_HACK, 0, {})));
    EXPECT_FALSE(World.Run(Service->SaveDeckNameAsync("Name", {})));
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);
}

TEST_F(NewCollectionDeckContentServiceTest, ARefreshThatFailsSaysSo_OneCancelledWhileReadingDoesNot) {
    const auto refreshFailures = [](const VMR::Tests::LogCapture& log) {
        size_t count = 0;
        // The comparison adds 1 for each error line that holds the message, so other errors logged
        // on the way do not disturb the count.
        for (const auto& line : log.LinesAt(Platform::LogLevel::Error))
            count += line.find("Refresh Deck Model failed! | uuid : deck-embers") != std::string::npos;
        return count;
    };
    Consultation.SetDeckOpen("deck-embers");
    {
        VMR::Tests::LogCapture log;
        World.Server().Api().AnswerOnce("DeckFindOne", Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL"}));
        World.Run(Service->RefreshDeckModelAsync({}));
        EXPECT_EQ(refreshFailures(log), 1u);
    }
    // The network layer logs the cancellation itself; the page left meanwhile has nothing to add.
    VMR::Tests::LogCapture log;
    World.Server().Api().DelayFrames("DeckFindOne", 100);
    Platform::CancellationTokenSource source;
    auto refresh = Service->RefreshDeckModelAsync(source.Token());
    // The count must reach 2 because the failed refresh above already sent one. Waiting for it
    // makes sure that the cancellation lands while the second read is under way, within its delay
    // of 100 frames.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Count("DeckFindOne") == 2; }, 600));
    source.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return refresh.IsCompleted(); }, 60));
    EXPECT_EQ(refreshFailures(log), 0u);
    EXPECT_EQ(Published, (std::vector<std::shared_ptr<DeckModel>>{nullptr}));
}

TEST_F(NewCollectionDeckContentServiceTest, ABlastSaveSkipsTheEmptyMiddleSlotAndPublishesTheDeckReadAgain) {
    const auto shown = Open();
    ASSERT_TRUE(shown);
    // Opening the deck reads it once, so the count is taken afterwards and the check below sees
    // only the read made by the save.
    const size_t reads = World.Count("DeckFindOne");
    EXPECT_TRUE(World.Run(Service->SaveBlastAsync(SpecialAttack::SA_DRONE_COMMAND, 2, {})));
    // The level sent is the slot index plus one, and an empty slot is skipped without moving the
    // others up: slot 0 goes as level 1, slot 1 is left out, slot 2 goes as level 3.
    EXPECT_EQ(SentBlasts(), (std::vector<std::pair<int64_t, std::string>>{{1, "SA_FIREBALL"}, {3, "SA_DRONE_COMMAND"}}));
    EXPECT_EQ(World.Count("DeckFindOne"), reads + 1);
    // A successful blast save publishes a newly read object, so a pointer held from before the
    // save no longer is the published deck.
    ASSERT_NE(Service->DeckModel().Value(), shown);
    const auto& slots = *Service->DeckModel().Value()->SpecialAttacks;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[1].has_value());
    ASSERT_TRUE(slots[2].has_value());
    EXPECT_EQ(slots[2]->Id, SpecialAttack::SA_DRONE_COMMAND);
}

TEST_F(NewCollectionDeckContentServiceTest, OnlyTheExactLockedMessageRaisesTheLockedEvent) {
    struct Case {
        std::string Message;
        int Locks;
    };
    // Each near miss differs from the lock message in one respect: a trailing space, the letter
    // case, a missing last letter. Only equality of the whole string may raise the event.
    const std::vector<Case> cases = {
        {"DECK_CANNOT_DO_THAT_NOW", 1},
        {"DECK_CANNOT_DO_THAT_NOW ", 0},
        {"deck_cannot_do_that_now", 0},
        {"DECK_CANNOT_DO_THAT_NO", 0},
        {"INTERNAL", 0},
    };
    const auto shown = Open();
    ASSERT_TRUE(shown);
    for (const auto& c : cases) {
        // The counter is reset for each case so that the one real lock does not leak into the
        // cases after it.
        Locks = 0;
        const size_t reads = World.Count("DeckFindOne");
        World.Server().Api().AnswerOnce("DeckUpdateOne", Standin::GraphQLEndpoint::ErrorsDocument({c.Message}));
        EXPECT_FALSE(World.Run(Service->SaveBlastAsync(SpecialAttack::SA_HACK, 1, {}))) << c.Message;
        EXPECT_EQ(Locks, c.Locks) << c.Message;
        EXPECT_EQ(World.Count("DeckFindOne"), reads) << c.Message;
    }
    // The change stays in the shown deck, never rolled back.
    EXPECT_EQ(Service->DeckModel().Value(), shown);
    // Slot 1 was empty when the deck was opened. The save writes SA_HACK into the shown deck
    // before sending, and it stays there although all five requests failed.
    ASSERT_TRUE((*shown->SpecialAttacks)[1].has_value());
    EXPECT_EQ((*shown->SpecialAttacks)[1]->Id, SpecialAttack::SA_HACK);
}

TEST_F(NewCollectionDeckContentServiceTest, ALockedDeckRefusesARenameThroughTheStore) {
    Open();
    // Here the refusal comes from the deck store's own lock and not from a canned reply. The deck
    // is locked after opening, and the same locked event must follow.
    World.Server().Decks().Lock("deck-embers");
    EXPECT_FALSE(World.Run(Service->SaveDeckNameAsync("Renamed", {})));
    EXPECT_EQ(Locks, 1);
    EXPECT_EQ(World.StoredNames().front(), "Embers");
}

TEST_F(NewCollectionDeckContentServiceTest, ARenamePublishesTheSameDeckAgainWithoutReadingIt) {
    const auto shown = Open();
    ASSERT_TRUE(shown);
    const size_t reads = World.Count("DeckFindOne");
    const size_t publications = Published.size();
    // The name is sent exactly as typed: the surrounding spaces and the tags reach the store
    // unchanged.
    EXPECT_TRUE(World.Run(Service->SaveDeckNameAsync("  <b>Renamed</b>  ", {})));
    ASSERT_EQ(Published.size(), publications + 1);
    // A rename republishes the same object, unlike a blast save, so subscribers must not take an
    // unchanged pointer to mean an unchanged deck.
    EXPECT_EQ(Published.back(), shown);
    EXPECT_EQ(World.Count("DeckFindOne"), reads);
    EXPECT_EQ(World.StoredNames().front(), "  <b>Renamed</b>  ");
}

TEST_F(NewCollectionDeckContentServiceTest, AShowcaseOutsideTheDeckIsNeverSent) {
    const auto shown = Open();
    ASSERT_TRUE(shown);
    auto stranger = std::make_shared<Core::Services::Cards::CardModel>();
    stranger->Uuid = "card-not-in-deck";
    World.Run(Service->SaveFavoriteCardAsync(stranger, {}));
    const auto sent = World.Sent("DeckUpdateOne");
    // The update is still sent, but its showcased card is absent or null; both forms count as no
    // showcase.
    EXPECT_TRUE(!sent.contains("showcasedCardUuid") || sent.at("showcasedCardUuid").is_null());
    const auto own = shown->GetAllCardModels().back();
    // UpdateShowcasedCard puts the card into the shown deck, and the save is then given the card
    // read back from there, so the check covers both steps.
    Service->UpdateShowcasedCard(own);
    World.Run(Service->SaveFavoriteCardAsync(Service->DeckModel().Value()->ShowcasedCard, {}));
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("showcasedCardUuid").as_string(), *own->Uuid);
}

}  // namespace
