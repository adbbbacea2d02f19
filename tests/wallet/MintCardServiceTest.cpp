#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "WalletWorld.h"
#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "net/SystemInfoService.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

using namespace VMR;
using namespace VMR::Tests::WalletTesting;
using Core::Services::Blockchain::MintCardService;
using Core::Services::Blockchain::MintInfoModel;

namespace MintCardServiceTest {

std::string PollAnswer(const std::string& status) {
    return R"({"data":{"blockchainMintRequestFindOne":{"uuid":"mint-request-1","status":")" + status + R"("}}})";
}

class MintCardServiceTest : public WalletWorld {
protected:
    // Services are bound before StartWallet, and the token and the subscription follow because
    // they resolve objects from the container.
    void SetUp() override {
        auto& container = World.Container;
        container.BindInterfacesAndSelfTo<Core::Services::SystemInfo::SystemInfoService>().AsSingle();
        container.BindInterfacesAndSelfTo<MintCardService>().AsSingle();
        container.Bind<Core::Services::Cards::CollectionNetService>().AsSingle();
        container.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        container.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        StartWallet();
        Resolve<Core::Systems::Network::NetworkSystem>().SetAccessToken("standin-token");
        _events = Mints().MintEvent().Subscribe([this](const MintInfoModel& model) { Events.push_back(model); });
        Card.Uuid = "card-1";
    }
    // The callback holds this fixture's address and appends to Events, so the subscription is
    // ended while both still exist.
    void TearDown() override { _events.Dispose(); }

    MintCardService& Mints() { return Resolve<MintCardService>(); }
    // The mint request's statuses, one per poll; "error" answers the poll with a server error.
    void PollStatuses(std::vector<std::string> statuses) {
        // Answers are used up in the order they are queued, so the list reads as the sequence of
        // polls. Queue them before calling Mint.
        for (const auto& status : statuses) {
            if (status == "error") {
                Standin.Api().AnswerOnce("BlockchainMintRequestFindOne", ::VMR::Standin::GraphQLEndpoint::ErrorsDocument({"MINT_REQUEST_NOT_FOUND"}));
            } else {
                Standin.Api().AnswerOnce("BlockchainMintRequestFindOne", PollAnswer(status));
            }
        }
    }
    size_t Polls() { return Standin.Api().Count("BlockchainMintRequestFindOne"); }
    // Runs one mint to its end; the seconds of game time it took.
    double Mint(std::optional<bool>& result) {
        const double started = Loop.GetTime().Time;
        auto task = Mints().MintCardAsync(&Card, "2026-12-28T12:00:00Z", {});
        // The limit keeps a mint that does not complete from running the loop forever.
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 3000));
        // The result stays empty when the task fails, so a comparison with true or false then
        // fails too. Pass in a fresh optional for each mint.
        if (task.IsSucceeded()) result = task.Result();
        // Taken before the extra half second below, which therefore does not count towards the
        // mint's duration.
        const double seconds = Loop.GetTime().Time - started;
        Loop.StepSeconds(0.5);
        return seconds;
    }

    Core::Services::Cards::CardModel Card;
    std::vector<MintInfoModel> Events;

private:
    Platform::Disposable _events;
};

TEST_F(MintCardServiceTest, PollingEndsAtPendingAndTheCardIsReadAgain) {
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        size_t Polls;
        double AtLeast;
        double Below;
    };
    // The waits give the time bounds: one wait lasts 1.5 seconds and lies between two polls. Nine
    // times SENT and then PENDING makes ten polls with nine waits, 9 * 1.5 = 13.5 seconds, and the
    // upper bound of 15 rules out a tenth wait.
    const Case cases[] = {
        {"pending at once: no wait", {"PENDING"}, 1, 0.0, 1.5},
        {"a failed poll, then pending", {"error", "PENDING"}, 2, 1.5, 3.0},
        {"pending at the tenth poll", {"SENT", "SENT", "SENT", "SENT", "SENT", "SENT", "SENT", "SENT", "SENT", "PENDING"}, 10, 13.5, 15.0},
    };
    size_t pollsBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Events.clear();
        PollStatuses(c.Statuses);
        Standin.Api().AnswerOnce("CardFindByUuid",
                                 R"({"data":{"cardFindByUuid":{"uuid":"card-1","catalogId":"1020110001001-0-SOLVANE-AIR-1-C","numbering":12,"nftId":"token-77"}}})");
        // Counted before the mint, so the check below shows exactly one new read of the card. The
        // event's token and numbering come from that answer, as Card itself was given just a Uuid.
        const size_t cardReads = Standin.Api().Count("CardFindByUuid");
        std::optional<bool> result;
        const double seconds = Mint(result);
        EXPECT_EQ(result, true);
        EXPECT_EQ(Polls() - pollsBefore, c.Polls);
        pollsBefore = Polls();
        EXPECT_GE(seconds, c.AtLeast);
        EXPECT_LT(seconds, c.Below);
        EXPECT_EQ(Standin.Api().Count("CardFindByUuid"), cardReads + 1);
        ASSERT_EQ(Events.size(), 1u);
        EXPECT_EQ(Events[0].CardUuid, "card-1");
        EXPECT_EQ(Events[0].TokenId, "token-77");
        EXPECT_EQ(Events[0].Numbering, 12);
        EXPECT_EQ(Events[0].Level, 0);
        EXPECT_FALSE(PopupShown());
    }
    // Holds the last mint request of the three cases; the null check must stay ahead of the reads
    // through the pointer.
    const auto* mint = Standin.Api().Last("CardMint");
    ASSERT_NE(mint, nullptr);
    EXPECT_EQ(mint->Variables.at("input").at("cardToMint"), "card-1");
    EXPECT_EQ(mint->Variables.at("input").at("timestamp"), "2026-12-28T12:00:00Z");
    EXPECT_EQ(Standin.Api().Last("BlockchainMintRequestFindOne")->Variables.at("input").at("mintRequestUuid"), "mint-request-1");
}

TEST_F(MintCardServiceTest, TenPollsWithoutPendingTellThePlayerAfterFifteenSeconds) {
    struct Case {
        const char* Name;
        std::string Status;
    };
    // PENDING is the status that ends the polling early. COMPLETED does not, so it uses up all ten
    // polls just as SENT does.
    for (const Case& c : {Case{"sent", "SENT"}, Case{"already completed", "COMPLETED"}}) {
        SCOPED_TRACE(c.Name);
        const size_t pollsBefore = Polls();
        PollStatuses(std::vector<std::string>(10, c.Status));
        std::optional<bool> result;
        const double seconds = Mint(result);
        EXPECT_EQ(result, false);
        EXPECT_EQ(Polls() - pollsBefore, 10u);
        // Here the last poll is followed by a wait as well: 10 * 1.5 = 15 seconds, against 13.5
        // when the tenth poll succeeds.
        EXPECT_GE(seconds, 15.0) << "ten polls and ten waits";
        EXPECT_LT(seconds, 16.5);
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(PopupText("Message"), "The mint takes longer than expected.");
        EXPECT_TRUE(Events.empty());
        // Closes the popup, so that the next case's check sees a popup of its own.
        TapPopupButton(0);
    }
}

TEST_F(MintCardServiceTest, ARefusedMintOrALostCardEndsWithoutAnEvent) {
    struct Case {
        const char* Name;
        const char* Operation;
        std::string Error;
        std::string Popup;
        size_t ErrorLines;
    };
    // The first two rows fail at the mint request and show a popup, with a special text for the
    // level rule. The third fails after the mint was accepted, when the card is read again: no
    // popup, but one error line in the log. An empty Popup means that none may be shown.
    const Case cases[] = {
        {"the level rule", "CardMint", "CARD_CANNOT_MINT_USER_DOES_NOT_MEET_LEVEL_REQUIREMENT", "Your level is too low to mint.", 0},
        {"another refusal", "CardMint", "CARD_ALREADY_MINTED", "The card could not be minted.", 0},
        {"the card cannot be read", "CardFindByUuid", "CARD_NOT_FOUND", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Logs.Lines.clear();
        Standin.Api().AnswerOnce(c.Operation, ::VMR::Standin::GraphQLEndpoint::ErrorsDocument({c.Error}));
        std::optional<bool> result;
        Mint(result);
        EXPECT_EQ(result, false);
        EXPECT_TRUE(Events.empty());
        EXPECT_EQ(PopupShown(), !c.Popup.empty());
        if (!c.Popup.empty()) {
            EXPECT_EQ(PopupText("Message"), c.Popup);
            EXPECT_EQ(PopupText("Title"), "Error");
            TapPopupButton(0);
        }
        // The searched text must match the logged one letter for letter, or the third row counts
        // no line.
        EXPECT_EQ(LogLines(Platform::LogLevel::Error, "Can't fint card card-1"), c.ErrorLines);
    }
    // Without a card the task is complete as soon as the call returns, so the result is read
    // without stepping the loop.
    auto task = Mints().MintCardAsync(nullptr, "", {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result()) << "no card, nothing sent";
}

}  // namespace MintCardServiceTest
