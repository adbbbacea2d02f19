#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "craft/CraftNetService.h"
#include "craft/CraftService.h"
#include "net/NetworkTestSupport.h"
#include "overlays/audio/AudioService.h"
#include "utils/IVerifiableDisposable.h"

namespace VMR::Tests {
namespace {

using Core::Services::Cards::CardModel;
using Core::Services::Craft::AwakeCardInfo;
using Core::Services::Craft::CraftService;
using Core::Services::Network::Craft::CraftNetService;

// Each loop asked for is one handle; the test reads which handles were stopped.
class LoopRecordingAudio final : public Core::Services::Audio::AudioService {
public:
    // Counts the disposals instead of keeping a flag, so a handle stopped twice reads 2 and not
    // merely "disposed".
    struct Loop final : Core::Utils::IVerifiableDisposable {
        void Dispose() override { ++Stops; }
        bool IsDisposed() const override { return Stops > 0; }
        int Stops = 0;
    };
    // Folds a request into one string: the Fade transition gives "key:Fade", another or none gives
    // "key:none", and a delay other than zero adds ":delayed". An expected
    // "sfx-craft-ambient-loop:Fade" therefore also proves that no delay was asked for.
    Handle PlaySound(const std::string& key, std::optional<Core::Services::Audio::AudioLoopTransition> transition, float delay) override {
        Keys.push_back(key + (transition == Core::Services::Audio::AudioLoopTransition::Fade ? ":Fade" : ":none") +
                       (delay == 0.0f ? "" : ":delayed"));
        // The double keeps a reference of its own, so Stops can still be read after the service
        // has let go of the handle.
        Loops.push_back(std::make_shared<Loop>());
        return Loops.back();
    }
    std::vector<std::string> Keys;
    std::vector<std::shared_ptr<Loop>> Loops;
};

std::shared_ptr<CardModel> Card(const std::string& uuid) {
    auto card = std::make_shared<CardModel>();
    card->Uuid = uuid;
    return card;
}

TEST(CraftServiceTest, AmbientLoopStartsFadedAndStopsOnce_ASecondStartStopsTheFirst) {
    LoopRecordingAudio audio;
    CraftService craft(audio);
    // A stop before the first start must neither fail nor ask for a sound.
    craft.SetCraftSfxLoopPlaying(false);
    EXPECT_TRUE(audio.Keys.empty());

    craft.SetCraftSfxLoopPlaying(true);
    ASSERT_EQ(audio.Keys, std::vector<std::string>{"sfx-craft-ambient-loop:Fade"});
    craft.SetCraftSfxLoopPlaying(false);
    // The second stop must find nothing left to stop; had the service kept the handle, Stops would
    // read 2.
    craft.SetCraftSfxLoopPlaying(false);
    EXPECT_EQ(audio.Loops[0]->Stops, 1);

    // Shown again while an animation ran: two starts, and only the second loop plays on.
    craft.SetCraftSfxLoopPlaying(true);
    // A start without a stop in between has to dispose the running handle before it is replaced,
    // or nobody could stop that loop any more.
    craft.SetCraftSfxLoopPlaying(true);
    ASSERT_EQ(audio.Loops.size(), 3u);
    EXPECT_EQ(audio.Loops[1]->Stops, 1);
    EXPECT_EQ(audio.Loops[2]->Stops, 0);
    craft.SetCraftSfxLoopPlaying(false);
    EXPECT_EQ(audio.Loops[2]->Stops, 1);
}

TEST(CraftServiceTest, EventsReachSubscribersInOrderBeforeNotifyReturns_NoReplay) {
    LoopRecordingAudio audio;
    CraftService craft(audio);
    // Sent before anyone subscribes: a replay would put "1:before" at the head of the list.
    craft.NotifyCardPowerUp(Card("before"));
    std::vector<std::string> seen;
    auto first = craft.PowerUpCardEvent().Subscribe([&](const CraftService::CardPtr& card) { seen.push_back("1:" + *card->Uuid); });
    auto second = craft.PowerUpCardEvent().Subscribe([&](const CraftService::CardPtr& card) { seen.push_back("2:" + *card->Uuid); });
    // Written as validity, destroyed uuid, created uuid, with "-" for a missing card, so a null
    // created card gives "awake:invalid:old>-".
    auto awake = craft.AwakeCardEvent().Subscribe([&](const AwakeCardInfo& info) {
        seen.push_back(std::string("awake:") + (info.IsValid() ? "valid" : "invalid") + ":" +
                       (info.destroyedCard ? *info.destroyedCard->Uuid : "-") + ">" + (info.createdCard ? *info.createdCard->Uuid : "-"));
    });
    craft.NotifyCardPowerUp(Card("up"));
    craft.NotifyCardAwakening(Card("old"), Card("new"));
    craft.NotifyCardAwakening(Card("old"), nullptr);
    // No loop runs between the notifications and this check, so delivery has to happen inside the
    // calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:up", "2:up", "awake:valid:old>new", "awake:invalid:old>-"}));
    // The handlers hold the local list by reference, and locals die in reverse order, so the list
    // goes before the service; the subscriptions are ended by hand first.
    first.Dispose();
    second.Dispose();
    awake.Dispose();
}

class CraftNetServiceTest : public NetworkTesting::NetworkFixture {
protected:
    // Gives "none" when the operation was never sent, so a missing request fails as a text
    // mismatch and not on a null pointer.
    std::string Sent(const std::string& operation) {
        const auto* request = _standin.Api().Last(operation);
        return request ? boost::json::serialize(request->Variables) : "none";
    }
    // This initializer runs before SetUp, so the base fixture's constructor must already have set
    // _network.
    CraftNetService _craft{*_network};
};

TEST_F(CraftNetServiceTest, EachOperationSendsItsInput) {
    _standin.Api().AnswerData("CardGetCraftStatus", boost::json::parse(R"({"cardGetCraftStatus":{"powerUpData":null}})"));
    _standin.Api().AnswerData("CraftPowerUp", boost::json::parse(R"({"craftPowerUp":{"success":true}})"));
    _standin.Api().AnswerData("CraftAwakenToAlt",
                              boost::json::parse(R"({"craftAwakenToAlt":{"burnRequest":null,"newCardUuid":"n1","rewardUuid":"r1"}})"));

    EXPECT_TRUE(Await(_craft.GetCraftStatusAsync("c1")).IsSuccess());
    EXPECT_EQ(Sent("CardGetCraftStatus"), R"({"input":{"cardUuid":"c1"}})");
    const auto powered = Await(_craft.PowerUpAsync("c1", 4));
    ASSERT_TRUE(powered.IsSuccess());
    EXPECT_TRUE(powered.Data()->Success);
    EXPECT_EQ(Sent("CraftPowerUp"), R"({"input":{"cardToUpUuid":"c1","targetRank":4}})");
    const auto awakened = Await(_craft.AwakenToAltAsync("c1"));
    ASSERT_TRUE(awakened.IsSuccess());
    EXPECT_EQ(awakened.Data()->NewCardUuid, "n1");
    EXPECT_EQ(Sent("CraftAwakenToAlt"), R"({"input":{"cardToAwakenUuid":"c1"}})");
    // The two combo operations get no answer from this test and their results are ignored; only
    // what was sent counts.
    Await(_craft.AwakenToAltComboAsync({"c1", "c2"}, "1020110001001"));
    EXPECT_EQ(Sent("CraftAwakenToAltCombo"), R"({"input":{"cardToSacrificeUuids":["c1","c2"],"targetIan":"1020110001001"}})");
    Await(_craft.BulkPowerUpAndAwakenAsync({"c3"}, DTO::TcgCommon::BlockchainState::MINTED, true, "1020110001002"));
    EXPECT_EQ(Sent("CraftBulkPowerUpAndAwaken"),
              R"({"input":{"blockchainState":"MINTED","cardsUuids":["c3"],"foil":true,"targetIan":"1020110001002"}})");
}

TEST_F(CraftNetServiceTest, RewardsComeInTheServersOrder_AndFailuresAreResponses) {
    const auto rewards = Await(_craft.GetRewardsAsync("r1"));
    ASSERT_TRUE(rewards.IsSuccess());
    ASSERT_TRUE(rewards.Data().has_value());
    ASSERT_EQ(rewards.Data()->size(), 2u);
    EXPECT_EQ((*rewards.Data())[0].CurrencyPayload->Amount, 40);
    EXPECT_EQ((*rewards.Data())[1].CurrencyPayload->Type, DTO::TcgCommon::CurrencyType::CRAFTING_STONES_STATIC);
    EXPECT_EQ(Sent("RewardFindOne"), R"({"input":{"rewardUuid":"r1"}})");

    // A refusal by the server has to come back as a response without data, not as an exception out
    // of Await.
    _standin.Api().AnswerErrors("CraftPowerUp", {"CRAFT_NOT_ENOUGH_STONES"});
    const auto failed = Await(_craft.PowerUpAsync("c1", 2));
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_FALSE(failed.Data().has_value());
}

}  // namespace
}  // namespace VMR::Tests
