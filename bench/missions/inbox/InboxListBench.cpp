#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>

#include "missions/inbox/InboxWorld.h"
#include "missions/inbox/NewInboxPreviewManager.h"
#include "platform/core/PlatformLog.h"

namespace {

using namespace VMR;
using Core::Scenes::Transition::NewInbox::Logic::NewInboxPreviewManager;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The inbox world outside a test: the stand-in, the texts, the navigation and the scene.
class InboxBenchWorld final : public Tests::InboxTesting::InboxWorld {
public:
    void TestBody() override {}
    using InboxWorld::Inbox;
    using InboxWorld::InboxResolve;
    using InboxWorld::Lines;
    using InboxWorld::Loop;
    using InboxWorld::OpenInbox;
    using InboxWorld::Rewards;
    using InboxWorld::Settle;
    using InboxWorld::Shell;
};

// The answer of a full inbox: the stand-in's six mails repeated to the count asked for.
std::string FullInbox(int count) {
    const auto fixture = boost::json::parse(R"({"uuid": "", "createdAt": "2026-04-28T09:30:00Z", "expireAt": "2026-05-02T14:00:00Z",
        "title": "Welcome gift", "from": "inbox/from/team", "read": false, "rewardClaimed": false, "hasRewardsToClaim": true,
        "acknowledged": false, "hasacknowledgements": false})");
    boost::json::array mails;
    mails.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto mail = fixture.as_object();
        mail["uuid"] = "mail-" + std::to_string(i);
        mail["read"] = i % 2 == 0;
        mail["hasRewardsToClaim"] = i % 3 == 0;
        if (i % 5 == 0) mail.erase("expireAt");
        mails.push_back(std::move(mail));
    }
    return boost::json::serialize(boost::json::object{
        {"data", boost::json::object{{"inAppMailFindMany", boost::json::object{{"inAppMails", std::move(mails)},
                                                                               {"canDeleteReads", true},
                                                                               {"canClaimAllAvailableRewards", true}}}}}});
}

// Opening an inbox of 999 mails (the request on loopback, the answer read and mapped into preview models,
// the pooled list filled and shown) against Boost.JSON's bare parse of the same answer, in the same run.
// The ratio takes each side's fastest round; the engine's live objects are counted before and after,
// and stay flat since the list is a pool.
void OpenInboxVersusBareParse(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        InboxBenchWorld world;
        const std::string answer = FullInbox(count);
        world.Rewards.Cards.Standin.Api().Answer("InAppMailFindMany", answer);
        if (!world.OpenInbox()) failure = "the inbox never showed its first list";
        auto* manager = failure.empty() ? &world.InboxResolve<NewInboxPreviewManager>() : nullptr;
        const size_t objectsBefore = world.Shell().World.ObjectCount();
        double open = 1e9;
        double parse = 1e9;
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            manager->UpdateMailPreviews();
            if (!world.Settle(4000)) {
                failure = "the list did not settle";
                break;
            }
            const double openRound = Seconds(start);
            if (manager->PreviewModels().size() != static_cast<size_t>(count) || world.Lines().empty()) {
                failure = "mapped " + std::to_string(manager->PreviewModels().size()) + " mails of " + std::to_string(count);
                break;
            }
            start = std::chrono::steady_clock::now();
            auto parsed = boost::json::parse(answer);
            benchmark::DoNotOptimize(parsed);
            const double parseRound = Seconds(start);
            open = std::min(open, openRound);
            parse = std::min(parse, parseRound);
            state.SetIterationTime(openRound + parseRound);
        }
        if (failure.empty()) {
            state.counters["mails"] = count;
            state.counters["open_ms"] = open * 1e3;
            state.counters["parse_ms"] = parse * 1e3;
            state.counters["open_over_parse"] = open / parse;
            state.counters["objects_before"] = static_cast<double>(objectsBefore);
            state.counters["objects_after"] = static_cast<double>(world.Shell().World.ObjectCount());
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(OpenInboxVersusBareParse)->Arg(999)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
