/*
 * Checks the view of one opened mail: its texts, its strip of reward tiles, its buttons and the
 * requests it sends. SetUp opens the inbox for each test, and a mail is then opened either by
 * tapping its line or by setting the current-mail value directly. Strip turns the painted tiles
 * into names and claimed marks, so tests can compare what is offered before and after collecting.
 * Setting the same mail twice does not reload it, so a test that wants to open it again has to
 * close it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/rewards/NewRewardWidget.h"
#include "missions/inbox/InboxWorld.h"
#include "missions/inbox/NewInboxRewardPreviewWidget.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::InboxTesting {
namespace {

using Strings = std::vector<std::string>;

class InboxSingleMailTest : public InboxWorld {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on an open
    // inbox.
    void SetUp() override { ASSERT_TRUE(OpenInbox()); }

    // The mail opened from its line, loaded and shown.
    void OpenMail(const std::string& uuid) {
        // The assertions in this helper leave only the helper when they fail: the test is marked
        // as failed but goes on with its next line. The same holds for Close.
        TapLine(uuid);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Shown("SingleMail/Container"));
    }
    // A tap on the backdrop beside the mail's panel.
    void Close() {
        // The left edge at half the screen's height, which lies outside the panel and so hits the
        // backdrop.
        Platform::TestInput::Tap({20.0f, HEIGHT * 0.5f});
        Loop.Step();
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Shown("SingleMail/Container"));
    }
    // The strip's tiles in order, by the reward names painted into them ("" for none).
    struct Tile {
        std::string Name;
        // Whether the tile's claimed panel is active, which is the mark put on rewards already
        // granted.
        bool Claimed;
    };
    std::vector<Tile> Strip() {
        std::vector<Tile> tiles;
        // A hidden strip reads as empty, whatever tiles it may still hold.
        if (!Shown("SingleMail/Container/Panel/RewardPreviewPanel")) return tiles;
        auto& row = At("SingleMail/Container/Panel/RewardPreviewPanel/RewardPreviews").GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            auto& child = row.GetChild(i).GetGameObject();
            // Inactive children do not belong to the current mail's strip. Each active one must
            // carry the preview widget, which is used below without a check.
            if (!child.ActiveSelf()) continue;
            auto* widget = child.GetComponent<Core::Scenes::Transition::NewInbox::Scene::NewInboxRewardPreviewWidget>();
            // A tile that paints no title is kept with an empty name, so it still counts in the
            // order and shows up in a failed comparison.
            const auto* title = widget->RewardDisplayer()->GetParts().Title.Get();
            tiles.push_back({title ? title->GetText() : "", widget->GetParts().ClaimedPanel->ActiveSelf()});
        }
        return tiles;
    }
    Strings Names() {
        Strings names;
        for (const auto& tile : Strip()) names.push_back(tile.Name);
        return names;
    }
    bool Button(const std::string& name) { return Shown("SingleMail/Container/Panel/" + name); }
    // The mails asked for, in the order the requests were sent, with repeats kept.
    std::vector<std::string> OpenedMails() {
        std::vector<std::string> uuids;
        for (const auto& variables : Sent("InAppMailFindOne")) uuids.push_back(MailUuidOf(variables));
        return uuids;
    }
};

// The strip's names as the world's reward texts give them.
const Strings GIFT_STRIP = {"Chest starter-pack", "Amber Warden", "Token", "Wave", "Blue pass"};

// Follows one mail through collecting. The five names stay the same before and after, while the
// marks turn from none claimed to all claimed and the collect button gives way to the delete
// button.
TEST_F(InboxSingleMailTest, PotentialRewards_ShowInStripOrderWithCollect_ThenTheGrantedOnesWithTheirMarks) {
    OpenMail("mail-gift");
    EXPECT_EQ(Label("SingleMail/Container/Panel/Title"), Core::Utils::RichTextEscape::Escape("Welcome gift"));
    EXPECT_EQ(Names(), GIFT_STRIP) << "chest, specific card, currency, cosmetic, the mint pass given first comes last";
    for (const auto& tile : Strip()) EXPECT_FALSE(tile.Claimed) << tile.Name;
    EXPECT_TRUE(Button("CollectButton"));
    EXPECT_FALSE(Button("DeleteButton"));
    EXPECT_FALSE(Button("RecapButton"));
    EXPECT_EQ(Label("SingleMail/Container/Panel/RewardPreviewPanel/RewardTitle"), "Rewards");
    EXPECT_EQ(Label("SingleMail/Container/Panel/Body"), "Welcome to the arena!\n<color=#F5CD87>The Team</color>");

    TapAt("SingleMail/Container/Panel/CollectButton");
    ASSERT_TRUE(Settle());
    // Asserted because the next line reads the first request.
    ASSERT_EQ(Sent("InAppMailClaimRewardsFromMail").size(), 1u);
    EXPECT_EQ(MailUuidOf(Sent("InAppMailClaimRewardsFromMail")[0]), "mail-gift");
    EXPECT_EQ(Names(), GIFT_STRIP) << "the granted list, in the same order";
    for (const auto& tile : Strip()) EXPECT_TRUE(tile.Claimed) << tile.Name;
    EXPECT_FALSE(Button("CollectButton"));
    EXPECT_TRUE(Button("DeleteButton"));
    // Collecting in the open mail must also reach the list behind it.
    EXPECT_FALSE(PartShown(Line("mail-gift"), "GiftIndicator")) << "the line is marked collected";
    EXPECT_TRUE(RewardOverlayShown());
}

TEST_F(InboxSingleMailTest, AFailedCollect_KeepsTheCollectButtonWithoutAMessage) {
    // Set before the mail is opened, though it concerns only the claim: the mail itself still
    // loads normally.
    Rewards.Cards.Standin.Api().AnswerErrors("InAppMailClaimRewardsFromMail", {"INTERNAL_SERVER_ERROR"});
    OpenMail("mail-gift");
    TapAt("SingleMail/Container/Panel/CollectButton");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Button("CollectButton"));
    EXPECT_TRUE(Popups.empty());
    EXPECT_FALSE(RewardOverlayShown());
    EXPECT_TRUE(PartShown(Line("mail-gift"), "GiftIndicator"));
}

TEST_F(InboxSingleMailTest, DeliveredAssets_AreAcknowledgedOnTheFirstOpenOnly_AndTheirCardsMakeTheRecap) {
    OpenMail("mail-cards");
    // Opening the mail is enough to send the acknowledgement; no button has been tapped yet.
    ASSERT_EQ(Sent("InAppMailAcknowledgeAssets").size(), 1u);
    EXPECT_EQ(MailUuidOf(Sent("InAppMailAcknowledgeAssets")[0]), "mail-cards");
    EXPECT_EQ(Names(), (Strings{"Chest starter-pack", "Brook Sentry", "Cinder Hound"}));
    EXPECT_EQ(Label("SingleMail/Container/Panel/RewardPreviewPanel/RewardTitle"), "Rewards")
        << "the heading computed before the acknowledgement stays";
    EXPECT_TRUE(Button("RecapButton"));
    EXPECT_FALSE(Button("CollectButton")) << "acknowledged on screen";
    EXPECT_TRUE(Button("DeleteButton"));

    TapAt("SingleMail/Container/Panel/RecapButton");
    // The recap is a scene of its own, so the test waits until it can be found before asking for
    // the data passed to it.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shell().World.Scenes().GetSceneByName(RECAP) != nullptr; }, 120));
    RecapBundle bundle;
    ASSERT_TRUE(Shell().Nav().GetTransitionBundle(RECAP, bundle));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->ShowSummaryOnly);
    EXPECT_EQ(bundle->CloseButtonKey, "common/close");
    ASSERT_TRUE(bundle->Rewards);
    // Rewards must be present but empty: the cards travel in AllCardModels, and the chest from the
    // strip appears in neither.
    EXPECT_TRUE(bundle->Rewards->empty());
    ASSERT_TRUE(bundle->AllCardModels);
    Strings ians;
    // A missing card becomes "(none)" and a card without a number an empty string, so either one
    // fails the comparison below instead of crashing the test.
    for (const auto& card : *bundle->AllCardModels) ians.push_back(card ? card->IAN.value_or("") : "(none)");
    EXPECT_EQ(ians, (Strings{"1020110002001", "1020110003001"})) << "the delivered cards alone, not the chest";
    auto remove = Shell().Nav().RemoveTransitionSceneAsync(RECAP);
    ASSERT_TRUE(Finish(remove));

    // The mail has to be closed first, since opening the uuid that is already current loads
    // nothing.
    Close();
    OpenMail("mail-cards");
    EXPECT_EQ(Sent("InAppMailAcknowledgeAssets").size(), 1u) << "the server says it is acknowledged";
    // On this second load the mail arrives already acknowledged, so the heading differs from the
    // one seen on the first open.
    EXPECT_EQ(Label("SingleMail/Container/Panel/RewardPreviewPanel/RewardTitle"), "Delivered with this mail");
    // Two requests for the same uuid: a reopened mail is loaded again, not taken from memory.
    EXPECT_EQ(OpenedMails(), (Strings{"mail-cards", "mail-cards"}));
}

// This mail has both delivered assets and rewards to collect. The strip shows the delivered token,
// while the waiting rewards show themselves only through the collect button.
TEST_F(InboxSingleMailTest, AcknowledgementsWithPotentialRewards_ShowTheAcknowledgementsWithCollect) {
    OpenMail("mail-expiring");
    EXPECT_EQ(Names(), (Strings{"Token"}));
    EXPECT_TRUE(Button("CollectButton"));
    EXPECT_FALSE(Button("RecapButton")) << "no card among the acknowledgements";
    EXPECT_EQ(Label("SingleMail/Container/Panel/Expiration"), "Expires in 3 days");
    EXPECT_EQ(Label("SingleMail/Container/Panel/CreatedAt"), "2026-04-30");
}

TEST_F(InboxSingleMailTest, AMailWithoutRewards_HidesTheStripAndOffersDeletion) {
    OpenMail("mail-read");
    EXPECT_FALSE(Shown("SingleMail/Container/Panel/RewardPreviewPanel"));
    EXPECT_TRUE(Button("DeleteButton"));
    EXPECT_FALSE(Button("CollectButton"));
    // A mail with nothing delivered must not send an acknowledgement when opened.
    EXPECT_EQ(Count("InAppMailAcknowledgeAssets"), 0u);
}

TEST_F(InboxSingleMailTest, AConfirmedDelete_ClosesTheViewAndRemovesTheLine_AlsoWhenTheServerFails) {
    struct Case {
        const char* Name;
        const char* Uuid;
        bool Fails;
    };
    const Case cases[] = {{"the server deletes", "mail-read", false}, {"the server fails", "mail-forever", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fails) Rewards.Cards.Standin.Api().AnswerErrors("InAppMailDeleteOne", {"INTERNAL_SERVER_ERROR"});
        // Counted anew in each round, because the first deletion has already shortened the list:
        // six lines become five, then five become four.
        const size_t lines = Lines().size();
        OpenMail(c.Uuid);
        Popups.clear();
        TapAt("SingleMail/Container/Panel/DeleteButton");
        ASSERT_EQ(Popups.size(), 1u);
        EXPECT_EQ(Popups[0]->Message, "Delete this mail?");
        EXPECT_EQ(Popups[0]->Title, "Warning");
        ASSERT_TRUE(Press("Confirm"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Shown("SingleMail/Container"));
        // The line goes in both rounds, so its removal does not depend on the server's success.
        EXPECT_EQ(Lines().size(), lines - 1);
        for (auto* line : Lines()) EXPECT_NE(line->Model->Uuid, c.Uuid);
        // The last request is this round's; the earlier round's is still in the record.
        EXPECT_EQ(MailUuidOf(Sent("InAppMailDeleteOne").back()), c.Uuid);
    }
    // The remaining lines still open their mails.
    OpenMail("mail-stranger");
    EXPECT_EQ(OpenedMails().back(), "mail-stranger");
}

TEST_F(InboxSingleMailTest, TheOpenMailValue_ReopensOnlyAfterNull) {
    OpenMail("mail-read");
    // Sets the value directly, since the open mail may cover the line that a tap would need.
    Mails().SetCurrentSingleMail(std::string("mail-read"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("InAppMailFindOne"), 1u) << "the same uuid again reopens nothing";
    // Null closes the view and also clears the remembered uuid, which is what lets the same mail
    // load a second time below.
    Mails().SetCurrentSingleMail(std::nullopt);
    Loop.Step();
    EXPECT_FALSE(Shown("SingleMail/Container"));
    Mails().SetCurrentSingleMail(std::string("mail-read"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("InAppMailFindOne"), 2u);
    EXPECT_TRUE(Shown("SingleMail/Container"));
}

TEST_F(InboxSingleMailTest, ANewerOpen_CancelsTheOlderOne) {
    Rewards.Cards.Standin.Api().DelayFrames("InAppMailFindOne", 40);
    Mails().SetCurrentSingleMail(std::string("mail-gift"));
    // Five frames put the first request on its way while its answer is still held back, so the
    // second open really meets one in progress.
    Loop.StepFrames(5);
    Mails().SetCurrentSingleMail(std::string("mail-read"));
    ASSERT_TRUE(Settle());
    // Twice the 40 frames of delay, so a late answer for the older mail would have had time to
    // arrive and paint over the newer one.
    Loop.StepFrames(80);
    EXPECT_EQ(Label("SingleMail/Container/Panel/Title"), Core::Utils::RichTextEscape::Escape("Patch notes"));
    EXPECT_FALSE(Shown("SingleMail/Container/Panel/RewardPreviewPanel")) << "nothing of the older mail shows";
}

TEST_F(InboxSingleMailTest, TheSpinnerOfALaterOpen_DrawsNoBareWhiteSquare) {
    // Two rounds, because the second spinner appears after a mail has already been loaded and
    // closed.
    for (const char* uuid : {"mail-read", "mail-gift"}) {
        SCOPED_TRACE(uuid);
        // Keeps the answer away long enough for the spinner to be caught on screen.
        Rewards.Cards.Standin.Api().DelayFrames("InAppMailFindOne", 20);
        Mails().SetCurrentSingleMail(std::string(uuid));
        ASSERT_TRUE(Loop.RunUntil([&] { return Shown("LoadingSpinner"); }, 60));
        for (const Platform::Image* icon : At("LoadingSpinner").GetComponentsInChildren<Platform::Image>(true)) {
            const Platform::Color colour = icon->GetColor();
            // An image fails only when it is visible, pure white and without a sprite, all at
            // once. One that is tinted, fully transparent or has a sprite passes.
            EXPECT_FALSE(colour.a > 0.0f && colour.r == 1.0f && colour.g == 1.0f && colour.b == 1.0f && !icon->GetSprite())
                << icon->GetGameObject().Name() << " is a bare white square";
        }
        ASSERT_TRUE(Settle());
        // Closes the mail so that the next round starts from no current mail.
        Mails().SetCurrentSingleMail(std::nullopt);
        Loop.Step();
    }
}

TEST_F(InboxSingleMailTest, AFailedOpen_LeavesTheViewClosedWithTheServersMessage) {
    Rewards.Cards.Standin.Api().AnswerErrors("InAppMailFindOne", {"NOT_FOUND"});
    TapLine("mail-gift");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("SingleMail/Container"));
    EXPECT_FALSE(Shown("LoadingSpinner"));
    bool logged = false;
    // Looks through all the logged lines for one that starts with the manager's name, so other
    // errors in the log do not matter.
    for (const auto& line : ErrorLines()) logged = logged || line.starts_with("NewInboxSingleMailManager");
    EXPECT_TRUE(logged);
}

TEST_F(InboxSingleMailTest, ATitleWithMarkupAndBrackets_ReachesTheLabelEscaped) {
    Mails().SetCurrentSingleMail(std::string("mail-stranger"));
    ASSERT_TRUE(Settle());
    const std::string shown = Label("SingleMail/Container/Panel/Title");
    EXPECT_EQ(shown, Core::Utils::RichTextEscape::Escape("<b>Hello</b> [link]"));
    // Guards the check above: if Escape returned its input unchanged, both sides would agree and
    // prove nothing.
    EXPECT_NE(shown, "<b>Hello</b> [link]");
}

TEST_F(InboxSingleMailTest, DeleteConfirmationsAnsweredAfterTheInboxHasGone_SendNothing) {
    OpenMail("mail-read");
    Popups.clear();
    // This confirmation is left unanswered while the mail is closed, and the trash button then
    // raises a second one, hence the two popups expected below.
    TapAt("SingleMail/Container/Panel/DeleteButton");
    Close();
    TapAt("Previews/TrashButton");
    ASSERT_EQ(Popups.size(), 2u);
    // A copy of the list, so the loop over the requests does not depend on what happens to Popups
    // during the unload.
    const auto requests = Popups;
    auto unload = Shell().World.Scenes().UnloadSceneAsync(std::string(NewInboxScene::NAME));
    // The callbacks must run after the scene has gone completely, so the unload is awaited first.
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 120));
    for (const auto& request : requests) {
        ASSERT_TRUE(request->Buttons);
        // The callbacks are called directly, as a late answer to the popup would do, with the
        // inbox no longer there to receive them.
        for (const auto& button : *request->Buttons)
            if (button.Name == "Confirm") button.ClickCallback();
    }
    Loop.StepFrames(30);
    EXPECT_EQ(Count("InAppMailDeleteOne"), 0u);
    EXPECT_EQ(Count("InAppMailDeleteReadMails"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::InboxTesting
