#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "missions/inbox/InboxWorld.h"
#include "missions/inbox/NewInboxPreviewManager.h"
#include "platform/ui/ScrollRect.h"
#include "utils/RichTextEscape.h"

namespace VMR::Tests::InboxTesting {
namespace {

using Strings = std::vector<std::string>;

// One preview as the server lists it.
boost::json::value Preview(const std::string& uuid, bool read, bool rewards, bool acknowledgements) {
    // The two acknowledgement fields are opposites here: a preview made with acknowledgements set
    // is one whose assets still wait to be acknowledged. No expiry is given, and rewardClaimed
    // stays false even when there is nothing to claim.
    return boost::json::object{{"uuid", uuid},
                               {"createdAt", "2026-04-01T10:00:00Z"},
                               {"title", "Mail " + uuid},
                               {"from", "inbox/from/team"},
                               {"read", read},
                               {"rewardClaimed", false},
                               {"hasRewardsToClaim", rewards},
                               {"acknowledged", !acknowledgements},
                               {"hasacknowledgements", acknowledgements}};
}

class InboxListTest : public InboxWorld {
protected:
    // Both permissions are true whatever the list holds, so a button that is off in a test is off
    // because of the mails. Call it before the inbox is opened or refreshed, as the answer is used
    // by the next fetch.
    void AnswerList(const boost::json::array& mails) {
        Rewards.Cards.Standin.Api().AnswerData(
            "InAppMailFindMany", boost::json::object{{"inAppMailFindMany", boost::json::object{{"inAppMails", mails},
                                                                                               {"canDeleteReads", true},
                                                                                               {"canClaimAllAvailableRewards", true}}}});
    }
    // The lines' titles as the server sent them: the labels hold them escaped.
    Strings Titles() {
        // Besides collecting the titles, each call checks that the label holds the escaped form of
        // its model's title, so a test comparing plain titles covers the painted text too.
        Strings titles;
        for (auto* line : Lines()) {
            const std::string shown = TextIn(*line, "Title");
            EXPECT_EQ(shown, Core::Utils::RichTextEscape::Escape(line->Model->TitleMail));
            titles.push_back(line->Model->TitleMail);
        }
        return titles;
    }
};

TEST_F(InboxListTest, ExpiryTexts_CountTheUnitsLeftOnTheDeviceClockInTheStandinsWords) {
    ASSERT_TRUE(OpenInbox());
    using namespace std::chrono;
    struct Case {
        const char* Name;
        seconds Left;
        const char* Text;
    };
    // Only the largest unit is named and the rest is dropped: 1 hour 59 minutes reads as 1 hour.
    // Minutes are the exception and carry their seconds, so 5 minutes 7 seconds gives "5 minutes :
    // 7sec". The edges are exactly one minute, which still counts as minutes, and zero seconds,
    // which already counts as expired and gives no text.
    const Case cases[] = {
        {"three days four hours", days{3} + hours{4}, "Expires in 3 days"},
        {"one day two hours", days{1} + hours{2}, "Expires in 1 day"},
        {"one hour fifty-nine minutes", hours{1} + minutes{59}, "Expires in 1 hour"},
        {"five minutes seven seconds", minutes{5} + seconds{7}, "Expires in 5 minutes : 7sec"},
        {"exactly one minute", minutes{1}, "Expires in 1 minute : 0sec"},
        {"forty-two seconds", seconds{42}, "42sec s"},
        {"ninety seconds ago", seconds{-90}, ""},
        {"two days ago", -days{2}, ""},
        {"expiring this second", seconds{0}, ""},
    };
    // The expiries are built by adding to this one fixed instant, so no time passes between
    // computing an expiry and reading its text.
    const auto now = time_point_cast<Core::Utils::Ticks>(FixedNow());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Mails().ParseExpirationDate(now + c.Left), c.Text);
    }
    // The device's time zone is no part of the span.
    Clock->SetOffset(hours{-7});
    EXPECT_EQ(Mails().ParseExpirationDate(now + days{3} + hours{4}), "Expires in 3 days");
}

TEST_F(InboxListTest, TheServersOrderIsKept_WithItsDatesExpiriesAndSenders) {
    ASSERT_TRUE(OpenInbox());
    // The creation dates below run 28, 20, 29, 30 April, 2 January, 30 April, which is neither
    // rising nor falling, so a list sorted by date would fail here. The last title carries markup,
    // which puts the escaping check in Titles to use.
    EXPECT_EQ(Titles(), (Strings{"Welcome gift", "Patch notes", "Your new cards", "Event reward", "Rules of the arena", "<b>Hello</b> [link]"}));
    struct Case {
        const char* Uuid;
        const char* From;
        const char* Expiry;
        const char* Created;
    };
    const Case cases[] = {
        {"mail-gift", "The arena team", "Expires in 1 day", "2026-04-28"},
        {"mail-read", "The arena team", "Expires in 5 minutes : 7sec", "2026-04-20"},
        {"mail-cards", "The shop", "Expires in 1 hour", "2026-04-29"},
        {"mail-expiring", "Event desk", "Expires in 3 days", "2026-04-30"},
        // No expiry: no text. A sender key nobody knows: no sender.
        {"mail-forever", "The arena team", "", "2026-01-02"},
        {"mail-stranger", "", "42sec s", "2026-04-30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Uuid);
        auto& line = Line(c.Uuid);
        EXPECT_EQ(TextIn(line, "From"), c.From);
        EXPECT_EQ(TextIn(line, "ExpireTime"), c.Expiry);
        EXPECT_EQ(TextIn(line, "CreatedAt"), c.Created);
    }
    // The whole list comes in one request that starts at 0 and takes up to 999; a second page
    // would raise the count.
    EXPECT_EQ(Count("InAppMailFindMany"), 1u);
    const auto input = Sent("InAppMailFindMany").front().as_object().at("input").as_object();
    EXPECT_EQ(input.at("skip").as_int64(), 0);
    EXPECT_EQ(input.at("take").as_int64(), 999);
    // Read with nothing waiting is faded; anything waiting shows the gift.
    EXPECT_TRUE(ReadLook(Line("mail-read")));
    EXPECT_TRUE(NormalLook(Line("mail-gift")));
    EXPECT_TRUE(PartShown(Line("mail-gift"), "GiftIndicator"));
    EXPECT_FALSE(PartShown(Line("mail-read"), "GiftIndicator"));
    // This mail shows the gift for assets waiting to be acknowledged, not for a reward to claim.
    EXPECT_TRUE(PartShown(Line("mail-cards"), "GiftIndicator"));
    EXPECT_FALSE(Shown("Previews/NoMessage"));
    EXPECT_TRUE(Interactable("Previews/TrashButton"));
    EXPECT_TRUE(Interactable("Previews/ReadAllButton"));
}

TEST_F(InboxListTest, ButtonRules_FollowWhatTheMailsHold) {
    struct Case {
        const char* Name;
        boost::json::array Mails;
        bool Trash;
        bool ReadAll;
        bool Notice;
    };
    // Read together, the rows give the rules. The trash button needs a read mail without a reward:
    // in the second row mail a is read but has one, so the button stays off. The read-all button
    // needs a mail that is unread or has something pending, which is why a read mail with assets
    // to acknowledge turns on both.
    const std::vector<Case> cases = {
        {"an empty inbox", {}, false, false, true},
        {"every mail with a reward", {Preview("a", true, true, false), Preview("b", false, true, false)}, false, true, false},
        {"every mail read with nothing pending", {Preview("a", true, false, false), Preview("b", true, false, false)}, true, false, false},
        {"one read mail with assets to acknowledge", {Preview("a", true, false, true)}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        AnswerList(c.Mails);
        // The first case opens the inbox and the later ones refresh the same scene. Each of those
        // must therefore also undo the button states and the lines left by the case before it.
        if (!Inbox()) {
            ASSERT_TRUE(OpenInbox());
        } else {
            InboxResolve<Core::Scenes::Transition::NewInbox::Logic::NewInboxPreviewManager>().UpdateMailPreviews();
            ASSERT_TRUE(Settle());
        }
        EXPECT_EQ(Lines().size(), c.Mails.size());
        EXPECT_EQ(Interactable("Previews/TrashButton"), c.Trash);
        EXPECT_EQ(Interactable("Previews/ReadAllButton"), c.ReadAll);
        EXPECT_EQ(Shown("Previews/NoMessage"), c.Notice);
    }
}

TEST_F(InboxListTest, TappingAnUnreadLine_ShowsTheOpenEnvelopeBeforeTheMailHasLoaded) {
    ASSERT_TRUE(OpenInbox());
    EXPECT_EQ(EnvelopeOf(Line("mail-gift")), NewInboxScene::CLOSED_ENVELOPE);
    // The mail itself is held back for 60 frames while only one frame is stepped after the tap, so
    // the open envelope seen below cannot come from the loaded mail.
    Rewards.Cards.Standin.Api().DelayFrames("InAppMailFindOne", 60);
    TapLine("mail-gift");
    Loop.Step();
    EXPECT_EQ(EnvelopeOf(Line("mail-gift")), NewInboxScene::OPEN_ENVELOPE);
    EXPECT_FALSE(Shown("SingleMail/Container")) << "the mail is still on its way";
    // A mail with a reward waiting keeps its normal look even once opened.
    EXPECT_TRUE(NormalLook(Line("mail-gift")));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("SingleMail/Container"));
}

struct ClaimAllCase {
    // Used as the test's name suffix, where GoogleTest accepts letters, digits and underscores but
    // no spaces.
    const char* Name;
    // The answer's record; none for the stand-in's own.
    const char* Answer;
    // Whether the reward overlay is expected once everything has been claimed.
    bool Overlay;
};

class InboxClaimAllTest : public InboxListTest, public ::testing::WithParamInterface<ClaimAllCase> {};

TEST_P(InboxClaimAllTest, ClaimingEverything_TurnsEveryLineReadAndShowsTheRewardsOnlyWhenThereAreAny) {
    const ClaimAllCase& c = GetParam();
    // The record is wrapped in its field name because AnswerData is given the whole data object.
    // With a null Answer nothing is replaced.
    if (c.Answer)
        Rewards.Cards.Standin.Api().AnswerData("InAppMailClaimAllRewardsAvailable",
                                               boost::json::object{{"inAppMailClaimAllRewardsAvailable", boost::json::parse(c.Answer)}});
    ASSERT_TRUE(OpenInbox());
    TapAt("Previews/ReadAllButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("InAppMailClaimAllRewardsAvailable"), 1u);
    // The lines must change whatever was granted, even in the case where the server returns
    // nothing; only the overlay depends on the answer.
    for (auto* line : Lines()) {
        SCOPED_TRACE(line->Model->Uuid);
        EXPECT_EQ(EnvelopeOf(*line), NewInboxScene::OPEN_ENVELOPE);
        EXPECT_FALSE(PartShown(*line, "GiftIndicator"));
        EXPECT_TRUE(ReadLook(*line));
    }
    EXPECT_EQ(RewardOverlayShown(), c.Overlay);
    // With each line read and nothing pending, there is nothing left for this button to do.
    EXPECT_FALSE(Interactable("Previews/ReadAllButton"));
    EXPECT_EQ(Count("InAppMailFindMany"), 1u) << "claiming everything fetches nothing again";
}

// The answers tell the two lists apart. Null rewards with one acknowledged currency still open the
// overlay, while an empty reward list with null acknowledgements does not, so a list that is null
// and one that is empty must both count as nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, InboxClaimAllTest,
    ::testing::Values(ClaimAllCase{"StandinsRewardsAndAcknowledgements", nullptr, true},
                      ClaimAllCase{"OnlyAcknowledgements",
                                   R"({"rewards": null, "acknowledgments": [{"type": "CURRENCIES", "currencyPayload": {"type": "VMR_TOKEN", "amount": 3}}]})",
                                   true},
                      ClaimAllCase{"NothingGranted", R"({"rewards": [], "acknowledgments": null})", false}),
    [](const ::testing::TestParamInfo<ClaimAllCase>& info) { return std::string(info.param.Name); });

TEST_F(InboxListTest, ConfirmingTheDeletionOfReadMails_RefetchesTheListEvenWhenTheDeletionFailed) {
    struct Case {
        const char* Name;
        bool Fails;
        Strings Titles;
    };
    // The stand-in deletes the read mails without rewards; a failed deletion leaves the list as it was.
    const Case cases[] = {
        {"the server deletes", false, {"Welcome gift", "Your new cards", "Event reward", "<b>Hello</b> [link]"}},
        {"the server fails", true, {"Welcome gift", "Your new cards", "Event reward", "<b>Hello</b> [link]"}},
    };
    ASSERT_TRUE(OpenInbox());
    // Starts at 1 for the fetch made on opening. Each confirmed deletion adds one, giving 2 and
    // then 3, and the cancelled one at the end must leave it at 3.
    size_t fetches = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fails) Rewards.Cards.Standin.Api().AnswerErrors("InAppMailDeleteReadMails", {"INTERNAL_SERVER_ERROR"});
        // Emptied before the tap so that Popups[0] is the warning raised by this round.
        Popups.clear();
        TapAt("Previews/TrashButton");
        ASSERT_EQ(Popups.size(), 1u);
        EXPECT_EQ(Popups[0]->Title, "Warning");
        EXPECT_EQ(Popups[0]->Message, "Delete every read mail?\n\nMails with rewards to collect are kept.");
        ASSERT_TRUE(Press("Confirm"));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Count("InAppMailFindMany"), ++fetches);
        EXPECT_EQ(Titles(), c.Titles);
    }
    // Cancel does nothing more.
    Popups.clear();
    TapAt("Previews/TrashButton");
    ASSERT_TRUE(Press("Cancel"));
    ASSERT_TRUE(Settle());
    // Two requests for two confirmations: the one that failed was sent as well, and the cancelled
    // one was not.
    EXPECT_EQ(Count("InAppMailDeleteReadMails"), 2u);
    EXPECT_EQ(Count("InAppMailFindMany"), fetches);
}

TEST_F(InboxListTest, AClaimedEventForAnUnknownMail_ChangesNothingAndLogsNothing) {
    ASSERT_TRUE(OpenInbox());
    // Taken after opening, so that lines logged before this point do not count against the calls
    // below.
    const size_t errors = ErrorLines().size();
    Mails().SetMailClaimed("mail-nobody-sent");
    Loop.Step();
    EXPECT_EQ(ErrorLines().size(), errors);
    EXPECT_TRUE(PartShown(Line("mail-gift"), "GiftIndicator"));
    EXPECT_FALSE(Line("mail-gift").Model->RewardClaimed);
    // A known one is marked collected, with its line.
    Mails().SetMailClaimed("mail-gift");
    Loop.Step();
    EXPECT_FALSE(PartShown(Line("mail-gift"), "GiftIndicator"));
    const auto lines = ErrorLines();
    // An assertion and not an expectation, because lines.back() below needs at least one line.
    ASSERT_EQ(lines.size(), errors + 1);
    EXPECT_NE(lines.back().find("Found model to claim"), std::string::npos);
}

TEST_F(InboxListTest, ScrollingFiftyMails_RebindsLinesThatShowedReadMailsWithTheNormalLook) {
    boost::json::array mails;
    // Read ones first, then unread ones: the lines that leave the top come back as unread mails.
    for (int i = 0; i < 50; ++i) mails.push_back(Preview("m" + std::to_string(i), i < 15, false, false));
    AnswerList(mails);
    ASSERT_TRUE(OpenInbox());
    // Holds the addresses of the line objects, not mail uuids, since the question is whether the
    // same pooled object later shows another mail. The pointers are compared and never followed.
    std::set<const NewInboxMailPreviewPoolEntry*> readBefore;
    for (auto* line : Lines())
        if (line->Model->IsRead) readBefore.insert(line);
    // Without a read line on screen at the start, nothing could be rebound and the loop would
    // prove nothing.
    ASSERT_FALSE(readBefore.empty());
    auto& scroll = *At("Previews/MailList").GetComponent<Platform::ScrollRect>();
    int rebound = 0;
    for (int step = 0; step < 60; ++step) {
        // Position 1 is the top and each step moves down by 0.02: step 25 is halfway and step 50
        // reaches the bottom. The clamp holds the last nine steps there instead of scrolling past
        // the end.
        scroll.SetVerticalNormalizedPosition(std::max(0.0f, 1.0f - 0.02f * static_cast<float>(step)));
        Loop.StepFrames(2);
        for (auto* line : Lines()) {
            // Lines that rightly look read are passed over; each of the others must have lost the
            // faded look and the open envelope of the mail it showed before.
            if (line->Model->HasReadLook()) continue;
            SCOPED_TRACE(line->Model->Uuid);
            EXPECT_TRUE(NormalLook(*line));
            EXPECT_EQ(EnvelopeOf(*line), NewInboxScene::CLOSED_ENVELOPE);
            // Counts sightings, not lines: the same rebound line adds one at each step where it is
            // seen, so the total is only compared with zero.
            rebound += readBefore.count(line) ? 1 : 0;
        }
    }
    EXPECT_GT(rebound, 0) << "no line that showed a read mail was bound to an unread one";
}

}  // namespace
}  // namespace VMR::Tests::InboxTesting
