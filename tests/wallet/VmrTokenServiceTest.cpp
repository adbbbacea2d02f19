#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WalletWorld.h"
#include "utils/URLUtils.h"
#include "wallet/solana/PublicKey.h"
#include "wallet/solana/SolanaClient.h"

using namespace VMR;
using namespace VMR::Tests::WalletTesting;
using Core::Services::Blockchain::TokenAmount;
using Core::Services::Solana::Stolen::PublicKey;
using Reply = Standin::ChainRpc::Reply;

namespace VmrTokenServiceTest {

// A second invented player; its wallet is another invented key.
constexpr const char* SECOND_WALLET = OTHER_DELEGATE;

// Derives the address that holds this wallet's tokens of MINT under the Token-2022 program. The
// wallet must parse as a key, because the result is dereferenced at once.
std::string TokenAccountOf(const std::string& wallet) {
    const auto key = PublicKey::TryCreate(std::string_view(wallet));
    return key->DeriveAssociatedTokenAccount(PublicKey::FromKnownText(MINT),
                                             PublicKey::FromKnownText(Core::Services::Solana::SolanaClient::TOKEN_2022_PROGRAM_ID))
        ->Key();
}

// Starts the wallet world with a second player's account already on the chain, so a test can
// switch players without further setup.
class VmrTokenServiceTest : public WalletWorld {
protected:
    void SetUp() override {
        StartWallet();
        // 5000000000 raw units at 9 decimals are 5, which cannot be mistaken for the first
        // player's 1.23.
        Standin.Chain().SetAccount(TokenAccountOf(SECOND_WALLET), Account(TokenAccountData(5000000000, 1, GAME_DELEGATE, 0)));
    }
    // Raw 1234567890 at 9 decimals is 1.23456789 and reads as 1.23 here; "none" means nothing has
    // been published.
    std::string Balance() { return Value() ? Value()->BalanceUi.ToString() : "none"; }
    // Signs in through the network refresh instead of setting a user directly. The two chain calls
    // are the token account and then the mint. It returns void because the ASSERT macros need
    // that.
    void SignInStandinPlayer() {
        Resolve<Core::Systems::Network::NetworkSystem>().SetAccessToken("standin-token");
        auto refresh = Users().RefreshAsync({});
        ASSERT_TRUE(Loop.RunUntil([&] { return refresh.IsCompleted(); }, 3000));
        ASSERT_TRUE(ChainCalls(2));
        ASSERT_EQ(Balance(), "1.23");
    }
    // The token account's next answer is held back until released.
    void HoldNextRead() { Standin.Chain().ScriptNext(Reply::Withhold, {}, 0, TOKEN_ACCOUNT); }
    // The loop must still be stepped afterwards before the client sees the released answers.
    void Release() { Standin.Server().ReleaseHeldAnswers(); }
};

TEST_F(VmrTokenServiceTest, TheSignedInPlayersAccountIsReadFromTheStandin) {
    EXPECT_EQ(Value(), nullptr);
    SignInStandinPlayer();
    EXPECT_EQ(Value()->BalanceRaw, 1234567890u);
    // 255 with one decimal place is 25.5, the scaled form of 25500000000 raw units at 9 decimals.
    EXPECT_EQ(Value()->DelegatedAmountUi, (TokenAmount{255, 1}));
    EXPECT_EQ(Value()->Delegate, std::string(OTHER_DELEGATE));
    EXPECT_EQ(Value()->Decimals, 9);
    EXPECT_EQ(LogLines(Platform::LogLevel::Error, "VmrTokenService"), 0u);
    EXPECT_EQ(LogLines(Platform::LogLevel::Warning, "VmrTokenService"), 0u);
}

TEST_F(VmrTokenServiceTest, NoWalletPublishesNothingAndAShortWalletSendsNothing) {
    // Errors counts the lines expected about the wallet address: a missing or blank wallet is a
    // normal state and logs none, while a malformed one logs exactly one.
    struct Case {
        const char* Name;
        std::optional<std::string> Wallet;
        size_t Errors;
    };
    // A Solana key has 32 bytes, so this text is valid base58 of the wrong length. The "0OIl" case
    // fails earlier, since base58 leaves out those four characters.
    const std::string shortWallet = Core::Services::Solana::Stolen::Encoders::Base58().EncodeData(std::vector<uint8_t>(31, 5));
    for (const Case& c : {Case{"absent", std::nullopt, 0}, Case{"blank", std::string("  "), 0}, Case{"31 bytes", shortWallet, 1},
                          Case{"not base58", std::string("0OIl"), 1}}) {
        SCOPED_TRACE(c.Name);
        // Without clearing, the error of the 31-byte case would be counted again in the case after
        // it.
        Logs.Lines.clear();
        Users().Set(User("u-" + std::string(c.Name), c.Wallet));
        Loop.StepFrames(20);
        EXPECT_EQ(Value(), nullptr);
        EXPECT_EQ(LogLines(Platform::LogLevel::Error, "wallet address"), c.Errors);
    }
    // Checked once after the loop, so it covers all four wallets together.
    EXPECT_EQ(Standin.Chain().Exchanges().size(), 0u);
}

TEST_F(VmrTokenServiceTest, ChangesDuringAReadFollowTheSignedInPlayer) {
    // The same player refreshed twice: one read.
    HoldNextRead();
    Users().Set(User("player-1", std::string(WALLET)));
    // A withheld call already counts, so this proves the read is in flight before the user changes
    // again.
    ASSERT_TRUE(ChainCalls(1));
    Users().Set(User("player-1", std::string(WALLET)));
    Users().Set(User("player-1", std::string(WALLET)));
    Release();
    // The second call is the mint. Had the two repeated changes queued reads of their own, the
    // count would pass 2.
    ASSERT_TRUE(ChainCalls(2));
    EXPECT_EQ(Balance(), "1.23");

    // A sign-out waits for the read in flight, whose value stays.
    const auto before = Value();
    HoldNextRead();
    Users().Set(User("player-1", std::string(WALLET)));
    ASSERT_TRUE(ChainCalls(3)) << "no read was pending: this change reads again";
    Users().Clear(false);
    Loop.StepFrames(10);
    EXPECT_EQ(Value(), before);
    Release();
    ASSERT_TRUE(Loop.RunUntil([&] { return Value() != before; }, 3000));
    EXPECT_EQ(Standin.Chain().Exchanges().size(), 3u) << "the mint's decimals are known";
    ASSERT_NE(Value(), nullptr) << "the sign-out was dropped";
    EXPECT_NE(Value(), before) << "the read in flight published";
    EXPECT_EQ(Balance(), "1.23");

    // Another player signing in cancels the previous player's read and reads their own.
    HoldNextRead();
    Users().Set(User("player-1", std::string(WALLET)));
    ASSERT_TRUE(ChainCalls(4));
    Users().Set(User("player-2", std::string(SECOND_WALLET)));
    // The hold applies to the first player's token account, so the second player's read is
    // answered while the first is still withheld.
    ASSERT_TRUE(ChainCalls(5));
    EXPECT_EQ(Balance(), "5");
    Release();
    // Gives the late answer time to arrive, so the checks below would notice if it replaced the
    // second player's value.
    Loop.StepFrames(30);
    EXPECT_EQ(Standin.Chain().Exchanges().size(), 5u) << "the cancelled read asks nothing more";
    EXPECT_EQ(Balance(), "5") << "the cancelled read published nothing";
    EXPECT_EQ(Value()->Delegate, std::string(GAME_DELEGATE));
}

// Covers an error object, an answer without a result and a node that never answers in time. In all
// three the player keeps the last good balance and the log gets a warning, not an error.
TEST_F(VmrTokenServiceTest, AFailedReadKeepsTheValueWithOneWarning) {
    SignInStandinPlayer();
    const auto before = Value();
    struct Case {
        const char* Name;
        Reply Script;
        std::string Address;
    };
    // The mint is not asked again once read: its failure is seen on a first read (below).
    for (const Case& c : {Case{"token account error", Reply::ErrorObject, TOKEN_ACCOUNT}, Case{"no result", Reply::NoResult, TOKEN_ACCOUNT},
                          Case{"stalled node", Reply::Withhold, TOKEN_ACCOUNT}}) {
        SCOPED_TRACE(c.Name);
        Logs.Lines.clear();
        Standin.Chain().ScriptNext(c.Script, "failed", -1, c.Address);
        Users().Set(User("player-1", std::string(WALLET)));
        // A stalled node ends at the time limit, in real seconds.
        ASSERT_TRUE(Loop.RunUntil([&] { return LogLines(Platform::LogLevel::Warning, "Token account read failed") > 0; }, 20000));
        EXPECT_EQ(Value(), before);
        EXPECT_EQ(LogLines(Platform::LogLevel::Warning, "Token account read failed"), 1u);
        EXPECT_EQ(LogLines(Platform::LogLevel::Error, "VmrTokenService"), 0u);
        // Lets go of the answer that the stalled case withheld; its read has already timed out.
        Release();
        Loop.StepFrames(10);
    }
}

TEST_F(VmrTokenServiceTest, AFailedFirstMintReadPublishesNothingWithOneWarning_TheNextChangeAsksItAgain) {
    Standin.Chain().ScriptNext(Reply::NotJson, "failed", -1, MINT);
    Users().Set(User("player-1", std::string(WALLET)));
    ASSERT_TRUE(Loop.RunUntil([&] { return LogLines(Platform::LogLevel::Warning, "Token account read failed") > 0; }, 20000));
    EXPECT_EQ(Value(), nullptr);
    EXPECT_EQ(LogLines(Platform::LogLevel::Warning, "Token account read failed"), 1u);
    Users().Set(User("player-1", std::string(WALLET)));
    // Both rounds ask for the account and the mint, 2 + 2 = 4, because a failed mint read leaves
    // no decimals to reuse.
    ASSERT_TRUE(ChainCalls(4));
    EXPECT_EQ(Balance(), "1.23");
}

// Adds the payment side: puts a chosen delegation on the chain, has the service read it, then asks
// whether a price is covered.
class DelegationPromptTest : public VmrTokenServiceTest {
protected:
    // Steps half a second so that a popup has time to show. The returned task may still be waiting
    // for the player's choice.
    Platform::Task<bool> Ask(TokenAmount price, Platform::CancellationToken token = {}) {
        auto task = Tokens().AskTokenDelegationAsync(price, token);
        Loop.StepSeconds(0.5);
        return task;
    }
    // Setting the same player again is what triggers the new read.
    void Delegated(const std::string& delegate, uint64_t delegated) {
        Standin.Chain().SetAccount(TOKEN_ACCOUNT, Account(TokenAccountData(1234567890, 1, delegate, delegated)));
        Users().Set(User("player-1", std::string(WALLET)));
        // The mint is asked on the first read only.
        const size_t calls = Standin.Chain().Exchanges().size() + (Standin.Chain().Exchanges().empty() ? 2 : 1);
        ASSERT_TRUE(ChainCalls(calls));
        ASSERT_NE(Value(), nullptr);
    }
};

TEST_F(DelegationPromptTest, WithoutAValueTheWalletPopupShowsAndTheAnswerIsFalseAtOnce) {
    // Calls the service directly instead of through Ask, since the task must be complete before a
    // single frame runs.
    auto task = Tokens().AskTokenDelegationAsync({25, 0}, {});
    ASSERT_TRUE(task.IsCompleted()) << "no wait for the player's choice";
    EXPECT_FALSE(task.Result());
    Loop.StepSeconds(0.5);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Message"), "Create your wallet on the portal first.");
    EXPECT_EQ(PopupText("Title"), "Warning");
    EXPECT_FALSE(Loading().IsOpened());
    // The popup still works after the answer was given: its second button opens the portal.
    TapPopupButton(1);
    EXPECT_EQ(WebView.Opened, std::vector<std::string>{Core::Utils::URLUtils::DASHBOARD()});
}

TEST_F(DelegationPromptTest, ACoveredPriceOrTheGamesDelegatePassesWithoutAPopup) {
    struct Case {
        const char* Name;
        std::string Delegate;
        uint64_t Delegated;
        TokenAmount Price;
        bool Asks;
    };
    // At 9 decimals, 25500000000 raw units are 25.5. A price of 2550 with two places is also 25.5
    // and passes, while 25500000001 with nine places is one raw unit more and asks. The game's
    // delegate passes on identity alone, with 0 delegated and a price far above the balance.
    const Case cases[] = {
        {"the game's delegate, any amount", GAME_DELEGATE, 0, {1000000, 0}, false},
        {"25.5 elsewhere, price 25", OTHER_DELEGATE, 25500000000, {25, 0}, false},
        {"25.5 elsewhere, price 25.5", OTHER_DELEGATE, 25500000000, {2550, 2}, false},
        {"25.5 elsewhere, price 25.500000001", OTHER_DELEGATE, 25500000000, {25500000001, 9}, true},
        {"25.5 elsewhere, price 26", OTHER_DELEGATE, 25500000000, {26, 0}, true},
        {"nothing delegated, price 0", std::string(32, '1'), 0, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Delegated(c.Delegate, c.Delegated);
        // Stands for a caller that covered the screen before asking. The cover must be gone once
        // the answer is known, whichever way it went.
        Loading().EnableBlockingLoading(true, std::nullopt);
        auto task = Ask(c.Price);
        EXPECT_EQ(PopupShown(), c.Asks);
        EXPECT_EQ(task.IsCompleted(), !c.Asks);
        if (!c.Asks) {
            EXPECT_TRUE(task.Result());
            EXPECT_FALSE(Loading().IsOpened()) << "the caller's cover is closed";
            continue;
        }
        EXPECT_TRUE(Loading().IsBlocking());
        EXPECT_EQ(PopupText("Message"), "Delegate tokens to pay.");
        // The left button declines, so no page is opened and the answer is false.
        TapPopupButton(0);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.Result());
        EXPECT_FALSE(Loading().IsOpened());
    }
    EXPECT_TRUE(WebView.Opened.empty());
}

TEST_F(DelegationPromptTest, DelegatingOpensThePortalReadsAgainAndStillAnswersFalse) {
    // 25.5 delegated against a price of 26 forces the prompt. The chain account is not changed
    // later, so the second read finds the same amount.
    Delegated(OTHER_DELEGATE, 25500000000);
    auto task = Ask({26, 0});
    ASSERT_TRUE(PopupShown());
    const size_t calls = Standin.Chain().Exchanges().size();
    const auto before = Value();
    TapPopupButton(1);
    ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 600));
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(WebView.Opened, std::vector<std::string>{Core::Utils::URLUtils::DASHBOARD()});
    // Checked without further steps, so the new read has already been asked for when the task
    // completes.
    EXPECT_EQ(Standin.Chain().Exchanges().size(), calls + 1) << "the account read again, the mint's decimals known";
    EXPECT_NE(Value(), before);
    EXPECT_FALSE(Loading().IsOpened());
}

TEST_F(DelegationPromptTest, APopupThatCannotShowOrACancelledCallerClosesTheCover) {
    Delegated(OTHER_DELEGATE, 0);
    // Occupies the popup first, so that the delegation prompt has no place to show.
    ASSERT_TRUE(Popups().Display("Another popup", "Busy", "Ok", nullptr));
    Loop.StepSeconds(0.5);
    auto dropped = Ask({26, 0});
    ASSERT_TRUE(dropped.IsCompleted()) << "a dropped popup is never answered";
    EXPECT_FALSE(dropped.Result());
    EXPECT_FALSE(Loading().IsOpened());
    // Closes the first popup; otherwise the next prompt would be dropped as well.
    TapPopupButton(0);

    Platform::CancellationTokenSource source;
    auto cancelled = Ask({26, 0}, source.Token());
    ASSERT_TRUE(PopupShown());
    // Loading was closed just above and the test opens none, so this cover comes from the ask
    // itself.
    EXPECT_TRUE(Loading().IsBlocking());
    source.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return cancelled.IsCompleted(); }, 10));
    // Cancelling ends the task as cancelled, which a caller can tell from a false answer.
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(Loading().IsOpened());
    EXPECT_TRUE(WebView.Opened.empty());
}

}  // namespace VmrTokenServiceTest
