/*
 * Runs the Solana client and the RPC client beneath it against a scripted chain server on the
 * test's own loop, and checks both what is sent and what is made of the replies. A balance read
 * asks for the wallet's token account first and then, until the decimals are known, for the mint;
 * either answer can end the read with a reason. Tests set accounts or script the next reply before
 * starting a call, run the loop until the task ends, and then inspect the result and the requests
 * the server recorded.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "WalletFixtures.h"
#include "standin/Standin.h"
#include "support/NetTest.h"
#include "wallet/solana/RpcClient.h"
#include "wallet/solana/SolanaClient.h"

using namespace VMR;
using namespace VMR::Tests::WalletTesting;
using Core::Services::Blockchain::TokenAmount;
using Core::Services::Solana::AccountRead;
using Core::Services::Solana::SolanaClient;
using Core::Services::Solana::Substitute::RpcClient;
using Reply = Standin::ChainRpc::Reply;
using Outcome = AccountRead::Outcome;
namespace json = boost::json;

namespace SolanaClientTest {

// The server is a member and the loop belongs to the base class, so the loop exists before the
// server is built on it and outlives it on the way down.
class SolanaClientTest : public Tests::NetTest {
protected:
    SolanaClientTest() : _standin(Loop().Io(), Standin::Standin::Options{}) {
        std::string error;
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start
        // is recorded here and the test body still runs.
        EXPECT_TRUE(_standin.Start(error)) << error;
    }
    // Replies still held back are let go first and the loop gets a few frames to deliver them;
    // only then does the server stop.
    ~SolanaClientTest() override {
        _standin.Server().ReleaseHeldAnswers();
        Loop().StepFrames(5);
        _standin.Stop();
    }

    Standin::ChainRpc& Chain() { return _standin.Chain(); }

    // Runs one read to its end on the loop. A task that did not succeed yields a default
    // AccountRead, so callers check Result before relying on Info.
    AccountRead Read(SolanaClient& client, Platform::CancellationToken token = {}) {
        auto task = client.GetAccountInfoAsync(WALLET, token);
        EXPECT_TRUE(Finish(task));
        return task.IsSucceeded() ? task.Result() : AccountRead{};
    }
    // The same for the lower layer: one raw RPC call for any address, with no token account
    // derived and no mint asked.
    RpcClient::AccountResult Call(RpcClient& client, const std::string& address) {
        auto task = client.GetAccountInfoAsync(address);
        EXPECT_TRUE(Finish(task));
        return task.IsSucceeded() ? task.Result() : RpcClient::AccountResult{};
    }

    Standin::Standin _standin;
};

// Two reads through one client make three requests with ids 0, 1 and 2: token account and mint for
// the first read, token account alone for the second.
TEST_F(SolanaClientTest, EachCallPostsTheBareRequestWithConsecutiveIdsAndNoCredentials) {
    SolanaClient client(_standin.ChainUrl(), MINT, 5.0);
    const AccountRead first = Read(client);
    ASSERT_EQ(first.Result, Outcome::Read) << first.Reason;
    Read(client);
    ASSERT_EQ(Chain().Requests().size(), 3u) << "the token account per read, the mint on the first only";
    const std::vector<std::string> addresses{TOKEN_ACCOUNT, MINT, TOKEN_ACCOUNT};
    for (size_t i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(i);
        // The whole body is compared, so an added field fails the test just as a missing one does.
        const json::value expected = json::object{
            {"jsonrpc", "2.0"}, {"id", static_cast<int64_t>(i)}, {"method", "getAccountInfo"},
            {"params", json::array{json::value(addresses[i]), json::object{{"encoding", "base64"}}}}};
        EXPECT_EQ(Chain().Requests()[i], expected) << "no \"commitment\", nothing else";
        const auto& headers = Chain().Exchanges()[i].Headers;
        EXPECT_EQ(headers.Get("Content-Type"), "application/json");
        EXPECT_FALSE(headers.Find("Authorization"));
        EXPECT_FALSE(headers.Find("Cookie"));
        EXPECT_EQ(Chain().Exchanges()[i].Method, "POST");
    }
}

TEST_F(SolanaClientTest, AccountBytesBecomeExactAmountsWithTheMintsDecimals) {
    // Balance is cut to two decimal places, while Delegated keeps its full precision without
    // trailing zeros. With 9 decimals, 1234567890 is 1.23456789 and shows as {123, 2}, that is
    // 1.23; a delegated 25500000000 is exactly 25.5, or {255, 1}.
    struct Case {
        const char* Name;
        std::string Data;
        uint8_t Decimals;
        TokenAmount Balance;
        TokenAmount Delegated;
        std::optional<std::string> Delegate;
        uint64_t DelegatedRaw;
    };
    // Base58 writes a leading zero byte as '1', so 32 of them spell a key of 32 zero bytes.
    const std::string zeroKey(32, '1');
    // The third argument's delegate counts only in state 1: a frozen account (2) keeps its balance
    // but reports no delegate, and an uninitialised one (0) reports neither. Cutting never rounds
    // up: 999 at 3 decimals is 0.999 and shows as 0.99. At 200 decimals the divisor exceeds 64
    // bits and both amounts come out as zero, yet the raw delegated amount stays intact.
    const Case cases[] = {
        {"stand-in player", TokenAccountData(1234567890, 1, OTHER_DELEGATE, 25500000000), 9, {123, 2}, {255, 1}, OTHER_DELEGATE, 25500000000},
        {"frozen keeps its delegate bytes unread", TokenAccountData(1234567890, 2, OTHER_DELEGATE, 25500000000), 9, {123, 2}, {}, std::nullopt, 0},
        {"uninitialised", TokenAccountData(5, 0, OTHER_DELEGATE, 7), 9, {}, {}, std::nullopt, 0},
        {"no delegate reads as the zero key", TokenAccountData(1234567890, 1, zeroKey, 0), 9, {123, 2}, {}, zeroKey, 0},
        {"below a cent", TokenAccountData(999, 1, GAME_DELEGATE, 999), 9, {}, {999, 9}, GAME_DELEGATE, 999},
        {"3 decimals truncate", TokenAccountData(999, 1, GAME_DELEGATE, 1), 3, {99, 2}, {1, 3}, GAME_DELEGATE, 1},
        {"2 decimals", TokenAccountData(12345, 1, GAME_DELEGATE, 250), 2, {12345, 2}, {25, 1}, GAME_DELEGATE, 250},
        {"0 decimals", TokenAccountData(12345, 1, GAME_DELEGATE, 250), 0, {12345, 0}, {250, 0}, GAME_DELEGATE, 250},
        {"decimals beyond 64 bits", TokenAccountData(UINT64_MAX, 1, GAME_DELEGATE, UINT64_MAX), 200, {}, {}, GAME_DELEGATE, UINT64_MAX},
        {"120 bytes, frozen", TokenAccountData(1234567890, 2, OTHER_DELEGATE, 1, 120), 9, {123, 2}, {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Chain().SetAccount(TOKEN_ACCOUNT, Account(c.Data));
        Chain().SetAccount(MINT, Account(MintData(c.Decimals)));
        // A new client for each case, because a client keeps the decimals from its first good mint
        // answer; a shared one would read the 3-decimal case with 9.
        SolanaClient client(_standin.ChainUrl(), MINT, 5.0);
        const AccountRead read = Read(client);
        ASSERT_EQ(read.Result, Outcome::Read) << read.Reason;
        EXPECT_EQ(read.Info.BalanceUi, c.Balance) << read.Info.BalanceUi.ToString();
        EXPECT_EQ(read.Info.DelegatedAmountUi, c.Delegated) << read.Info.DelegatedAmountUi.ToString();
        EXPECT_EQ(read.Info.Delegate, c.Delegate);
        EXPECT_EQ(read.Info.DelegatedAmountRaw, c.DelegatedRaw);
        EXPECT_EQ(read.Info.Decimals, c.Decimals);
    }
    // A TokenAmount is a whole number and the count of its digits after the point, so small
    // amounts need leading zeros: {999, 9} is 0.000000999.
    EXPECT_EQ((TokenAmount{123, 2}).ToString(), "1.23");
    EXPECT_EQ((TokenAmount{255, 1}).ToString(), "25.5");
    EXPECT_EQ((TokenAmount{999, 9}).ToString(), "0.000000999");
}

// A missing token account is a valid answer meaning zero, but a missing mint is a failure, since
// without decimals a raw amount cannot be turned into a shown one. The prefix of the reason tells
// which of the two answers was at fault.
TEST_F(SolanaClientTest, AReadWithoutAUsableAnswerFailsInsteadOfShowingZerosOrRawAmounts) {
    // Script prepares the chain before the client's first request. Calls is the number of requests
    // expected: 1 when the token account's answer already settles the read, 2 when the mint was
    // asked as well.
    struct Case {
        const char* Name;
        std::function<void(Standin::ChainRpc&)> Script;
        Outcome Expected;
        size_t Calls;
        std::string Reason;
    };
    // The returned function runs later, in the loop below, so it holds its own copy of the bytes.
    const auto account = [](std::string data) { return [data](Standin::ChainRpc& chain) { chain.SetAccount(TOKEN_ACCOUNT, Account(data)); }; };
    // The sizes follow the token program's layout. The state is byte 108, so 100 bytes are too few
    // for any account; the delegated amount starts at byte 121, so 120 bytes fail an initialised
    // account though they suffice for a frozen one. A mint's decimals are byte 44, which a 44-byte
    // mint just lacks.
    const Case cases[] = {
        {"no token account: zeros", [](Standin::ChainRpc& chain) { chain.RemoveAccount(TOKEN_ACCOUNT); }, Outcome::Read, 1, ""},
        {"100 bytes", account(TokenAccountData(1, 1, OTHER_DELEGATE, 1, 100)), Outcome::Failed, 1, "token account: data of 100 bytes"},
        {"120 bytes, initialised", account(TokenAccountData(1, 1, OTHER_DELEGATE, 1, 120)), Outcome::Failed, 1, "token account: data of 120 bytes"},
        {"first answer an error", [](Standin::ChainRpc& chain) { chain.ScriptNext(Reply::ErrorObject, "Node is behind", -32005); },
         Outcome::Failed, 1, "token account: Node is behind"},
        {"first answer without a result", [](Standin::ChainRpc& chain) { chain.ScriptNext(Reply::NoResult); }, Outcome::Failed, 1,
         "token account: Something wrong happened."},
        {"no such mint", [](Standin::ChainRpc& chain) { chain.RemoveAccount(MINT); }, Outcome::Failed, 2, "mint: no base64 data"},
        {"mint answer an error", [](Standin::ChainRpc& chain) { chain.ScriptNext(Reply::ErrorObject, "Too many requests", 429, MINT); },
         Outcome::Failed, 2, "mint: Too many requests"},
        {"mint answer with status 500", [](Standin::ChainRpc& chain) { chain.ScriptNext(Reply::Http500, "down", 0, MINT); },
         Outcome::Failed, 2, "mint: Unable to parse json."},
        {"an account under status 500 still counts",
         [](Standin::ChainRpc& chain) {
             // A complete, valid reply sent under status 500. The read goes by the body, not the
             // status, so it carries on to the mint; the plain text "down" under the same status
             // fails only because it is not JSON.
             const json::value result = json::object{{"jsonrpc", "2.0"}, {"id", 0},
                 {"result", {{"context", {{"slot", 3}}}, {"value", Account(TokenAccountData(1234567890, 2, OTHER_DELEGATE, 0))}}}};
             chain.ScriptNext(Reply::Http500, json::serialize(result), 0, TOKEN_ACCOUNT);
         },
         Outcome::Read, 2, ""},
        {"short mint", [](Standin::ChainRpc& chain) { chain.SetAccount(MINT, Account(MintData(9, 44))); }, Outcome::Failed, 2,
         "mint: data of 44 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has its own server, so removed accounts, unused scripted replies and request
        // counts do not reach the next one.
        Standin::Standin standin(Loop().Io(), Standin::Standin::Options{});
        std::string error;
        ASSERT_TRUE(standin.Start(error)) << error;
        c.Script(standin.Chain());
        SolanaClient client(standin.ChainUrl(), MINT, 5.0);
        const AccountRead read = Read(client);
        EXPECT_EQ(read.Result, c.Expected) << read.Reason;
        EXPECT_EQ(read.Reason, c.Reason);
        EXPECT_EQ(standin.Chain().Requests().size(), c.Calls);
        // Only the missing token account is read successfully with a single call, so this picks
        // out that case. Decimals stay 0 because the mint was not asked.
        if (c.Expected == Outcome::Read && c.Calls == 1) {
            EXPECT_EQ(read.Info.BalanceRaw, 0u);
            EXPECT_EQ(read.Info.Delegate, std::nullopt);
            EXPECT_EQ(read.Info.Decimals, 0);
        }
        standin.Stop();
    }
}

// The decimals are kept only from a mint answer that gave them: a failed one is asked again next time.
TEST_F(SolanaClientTest, TheMintIsAskedUntilItsDecimalsAreRead_ThenOnlyTheAccount) {
    // One client serves all the steps, since what it remembers between reads is the thing tested.
    SolanaClient client(_standin.ChainUrl(), MINT, 5.0);
    struct Step {
        const char* Name;
        bool MintFails;
        Outcome Expected;
        std::vector<std::string> Asked;
    };
    const Step steps[] = {
        {"mint answer an error", true, Outcome::Failed, {TOKEN_ACCOUNT, MINT}},
        {"mint read", false, Outcome::Read, {TOKEN_ACCOUNT, MINT}},
        {"decimals known", false, Outcome::Read, {TOKEN_ACCOUNT}},
        {"a mint error no longer matters", true, Outcome::Read, {TOKEN_ACCOUNT}},
    };
    size_t seen = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // The script is tied to the mint's address, so in the last step it stays unused: the
        // account request passes it by and no mint request follows.
        if (step.MintFails) Chain().ScriptNext(Reply::ErrorObject, "Too many requests", 429, MINT);
        const AccountRead read = Read(client);
        EXPECT_EQ(read.Result, step.Expected) << read.Reason;
        if (step.Expected == Outcome::Read) {
            EXPECT_EQ(read.Info.BalanceUi, (TokenAmount{123, 2})) << "the stand-in's 9 decimals, kept";
            EXPECT_EQ(read.Info.Decimals, 9);
        }
        std::vector<std::string> asked;
        // Collects the addresses requested since the previous step; seen marks where that step's
        // requests ended.
        for (size_t i = seen; i < Chain().Requests().size(); ++i) asked.emplace_back(Chain().Requests()[i].at("params").at(0).as_string());
        seen = Chain().Requests().size();
        EXPECT_EQ(asked, step.Asked);
    }
}

TEST_F(SolanaClientTest, EveryReplyComesBackAsAResultWithItsText) {
    // Two separate judgements are checked: Status covers the HTTP exchange, Handled whether the
    // body held a usable result. A JSON-RPC error arrives with status 200 and is still a failure,
    // so WasSuccessful needs both.
    struct Case {
        const char* Name;
        Reply Script;
        std::string Text;
        int Code;
        int Status;
        bool Handled;
        std::string Reason;
        int ServerErrorCode;
    };
    const Case cases[] = {
        {"error object", Reply::ErrorObject, "Node is behind", -32005, 200, false, "Node is behind", -32005},
        {"errorMessage body", Reply::ErrorMessage, "Rate limit reached", 0, 200, false, "Rate limit reached", 0},
        {"not JSON", Reply::NotJson, "<html>502</html>", 0, 200, false, "Unable to parse json.", 0},
        {"HTTP 500", Reply::Http500, "internal", 0, 500, false, "Unable to parse json.", 0},
        {"neither result nor error", Reply::NoResult, "", 0, 200, false, "Something wrong happened.", 0},
        {"null value", Reply::NullValue, "", 0, 200, true, "OK", 0},
    };
    RpcClient client(_standin.ChainUrl(), 5.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Chain().ScriptNext(c.Script, c.Text, c.Code);
        const auto result = Call(client, TOKEN_ACCOUNT);
        EXPECT_EQ(result.HttpStatusCode, c.Status);
        EXPECT_EQ(result.WasHttpRequestSuccessful, c.Status == 200);
        EXPECT_EQ(result.WasRequestSuccessfullyHandled, c.Handled);
        EXPECT_EQ(result.WasSuccessful(), c.Status == 200 && c.Handled);
        EXPECT_EQ(result.Reason, c.Reason);
        EXPECT_EQ(result.ServerErrorCode, c.ServerErrorCode);
        EXPECT_FALSE(result.RawRpcRequest.empty());
        EXPECT_NE(result.RawRpcResponse.find(c.Text), std::string::npos);
        // A null value is a success whose Result is present and whose inner Value is empty. This
        // is what sets "no such account" apart from a failed call.
        if (c.Handled) {
            ASSERT_TRUE(result.Result);
            EXPECT_FALSE(result.Result->Value) << "no such account";
        }
    }

    // The fixture's account, whose rent epoch is the 64-bit maximum.
    const auto read = Call(client, TOKEN_ACCOUNT);
    ASSERT_TRUE(read.WasSuccessful()) << read.Reason;
    ASSERT_TRUE(read.Result && read.Result->Value);
    // 18446744073709551615 fits neither a signed 64-bit integer nor, exactly, a double, so this
    // fails if the number passes through either on its way.
    EXPECT_EQ(read.Result->Value->RentEpoch, UINT64_MAX);
    EXPECT_EQ(read.Result->Value->Lamports, 2039280u);
    // Data is a pair: the encoded bytes, then the name of their encoding.
    EXPECT_EQ(read.Result->Value->Data.size(), 2u);
    EXPECT_EQ(read.Result->Value->Data[1], "base64");

    // With no HTTP reply at all, the client still returns a result instead of a failed task:
    // status 400, a reason, and the request it tried to send.
    RpcClient refused("http://127.0.0.1:1/chain", 5.0);
    const auto nobody = Call(refused, TOKEN_ACCOUNT);
    EXPECT_EQ(nobody.HttpStatusCode, 400);
    EXPECT_FALSE(nobody.WasSuccessful());
    EXPECT_FALSE(nobody.Reason.empty());
    EXPECT_FALSE(nobody.RawRpcRequest.empty());

    // A failure's text never quotes the endpoint, whose address may carry a provider's key.
    for (const char* endpoint : {"ws://127.0.0.1:1/chain?api-key=secret", "http://node.example/?api-key=secret"}) {
        SCOPED_TRACE(endpoint);
        // The two addresses fail for different reasons, one by its scheme and the other by a host
        // under the reserved .example domain, so more than one error text is checked.
        RpcClient keyed(endpoint, 5.0);
        const auto failed = Call(keyed, TOKEN_ACCOUNT);
        EXPECT_EQ(failed.HttpStatusCode, 400);
        EXPECT_EQ(failed.Reason.find("secret"), std::string::npos) << failed.Reason;
    }
}

// The limit is 0.3 seconds of real time. The lower bound shows the client waited it out; the loose
// upper bound leaves room for a slow machine.
TEST_F(SolanaClientTest, AWithheldReplyEndsAtTheTimeLimitAsTheExceptionResult) {
    RpcClient client(_standin.ChainUrl(), 0.3);
    Chain().ScriptNext(Reply::Withhold);
    const auto started = std::chrono::steady_clock::now();
    const auto result = Call(client, TOKEN_ACCOUNT);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(result.HttpStatusCode, 400);
    EXPECT_FALSE(result.WasSuccessful());
    EXPECT_EQ(result.Reason, "Timeout");
    EXPECT_GE(seconds, 0.3);
    EXPECT_LT(seconds, 5.0);

    // The next call is answered as usual.
    _standin.Server().ReleaseHeldAnswers();
    EXPECT_TRUE(Call(client, TOKEN_ACCOUNT).WasSuccessful());
}

TEST_F(SolanaClientTest, AWalletThatIsNotA32ByteKeySendsNothing) {
    SolanaClient client(_standin.ChainUrl(), MINT, 5.0);
    const std::string shortWallet = Core::Services::Solana::Stolen::Encoders::Base58().EncodeData(std::vector<uint8_t>(31, 5));
    // Three ways to be no key: valid Base58 of only 31 bytes, a text with '0', which the Base58
    // alphabet lacks, and an empty text.
    for (const std::string& wallet : {shortWallet, std::string("0X7aYXxVRR2ZBduXjyg2zXUwDDLqtbodRKdyJhdw3Kht"), std::string()}) {
        SCOPED_TRACE(wallet);
        auto task = client.GetAccountInfoAsync(wallet, {});
        // The loop is not run here, so the task must already be complete when the call returns.
        ASSERT_TRUE(task.IsSucceeded()) << "refused before any exchange";
        EXPECT_EQ(task.Result().Result, Outcome::InvalidWallet);
    }
    EXPECT_EQ(Chain().Exchanges().size(), 0u);
}

// Each wallet asked, in any order, gets its own token account, the one derived from its key; a wallet that
// is no key still gets none with its reason between two that are.
TEST_F(SolanaClientTest, EachWalletAskedInTurnGetsItsOwnTokenAccount) {
    using Core::Services::Solana::Stolen::PublicKey;
    SolanaClient client(_standin.ChainUrl(), MINT, 5.0);
    // Works out the expected address apart from the client, from wallet, mint and token program.
    // The program id is part of the derivation, so the same wallet and mint under another program
    // would give another address.
    const auto derived = [](const std::string& wallet) {
        return PublicKey::TryCreate(std::string_view(wallet))
            ->DeriveAssociatedTokenAccount(PublicKey::FromKnownText(MINT), PublicKey::FromKnownText(SolanaClient::TOKEN_2022_PROGRAM_ID))
            ->Key();
    };
    const std::string shortWallet = Core::Services::Solana::Stolen::Encoders::Base58().EncodeData(std::vector<uint8_t>(31, 5));
    // WALLET comes back after a different wallet and again after a refused one, so an answer left
    // over from the previous call would show up as a wrong address.
    for (const std::string& wallet : {std::string(WALLET), std::string(OTHER_DELEGATE), std::string(WALLET), shortWallet,
                                     std::string(WALLET), std::string(GAME_DELEGATE)}) {
        SCOPED_TRACE(wallet);
        std::string error;
        const auto account = client.TokenAccountOf(wallet, &error);
        if (wallet == shortWallet) {
            EXPECT_FALSE(account);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(account) << error;
        EXPECT_EQ(account->Key(), derived(wallet));
    }
}

TEST_F(SolanaClientTest, ACancelledReadEndsItsExchangeAndPublishesNothing) {
    SolanaClient client(_standin.ChainUrl(), MINT, 5.0);
    Platform::CancellationTokenSource source;
    auto task = client.GetAccountInfoAsync(WALLET, source.Token());
    // Cancels while the first call is still open, before Finish runs the loop.
    source.Cancel();
    ASSERT_TRUE(Finish(task));
    // Cancellation is an ordinary outcome: the task succeeds and carries Canceled, so a caller
    // must look at Result and not only at the task's state.
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().Result, Outcome::Canceled);
    EXPECT_EQ(Chain().Requests().size(), 1u) << "the token is read after the first call: the mint is never asked";
}

}  // namespace SolanaClientTest
