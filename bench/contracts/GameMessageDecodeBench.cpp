#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/json/monotonic_resource.hpp>

#include "contracts/ContractJson.h"
#include "platform/core/FreedMemory.h"
#include "contracts/game/GameMessageReader.h"
#include "support/TestPaths.h"

namespace {

namespace json = boost::json;

// 200 messages of a duel as the socket and the commands deliver them: one initialise step, the
// mulligan and start, then actions, supplements, probes and lobby events, renumbered in order.
const std::string& DuelText() {
    static const std::string text = [] {
        std::ifstream file(::VMR::Tests::SourceDir() + "/tests/fixtures/contracts/game_stream.json");
        std::stringstream content;
        content << file.rdbuf();
        const auto fixture = json::parse(content.str()).as_array();
        if (fixture.empty()) throw std::runtime_error("missing game message fixture");
        json::array stream;
        stream.push_back(fixture[0]);
        for (size_t i = 1; stream.size() < 200; i = i % (fixture.size() - 1) + 1) {
            const auto& message = fixture[i].as_object();
            if (message.at("type") == "LOBBY" && message.at("lobby").at("type") == "SPECTATOR_EVENTS") continue;
            stream.push_back(message);
        }
        for (size_t i = 0; i < stream.size(); ++i) stream[i].as_object()["numbering"] = static_cast<int64_t>(i);
        return json::serialize(stream);
    }();
    return text;
}

// Baseline: Boost.JSON's own parse of the same text into its DOM. Both run under the client's heap policy.
void BM_BoostJsonParse(benchmark::State& state) {
    VMR::Platform::FreedMemory::KeepWorkingHeap();
    const auto& text = DuelText();
    for (auto _ : state) {
        auto value = json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BoostJsonParse);

// Text to records: parse, convert through the field tables, apply the unknown-member rule.
void BM_DecodeGameMessages(benchmark::State& state) {
    VMR::Platform::FreedMemory::KeepWorkingHeap();
    const auto& text = DuelText();
    std::string error;
    for (auto _ : state) {
        auto messages = VMR::DTO::TcgGame::GameMessageReader::ReadMessages(text, error);
        if (!messages || messages->size() != 200) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeGameMessages);

}  // namespace

namespace {

// The two halves of the decode: the converter's precise parse into a DOM, and the field tables' walk.
void BM_DecodeParseOnly(benchmark::State& state) {
    const auto& text = DuelText();
    for (auto _ : state) {
        unsigned char buffer[4096];
        boost::json::monotonic_resource resource(buffer, sizeof buffer);
        auto value = VMR::Core::Utils::Json::Parse(text, &resource);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_DecodeParseOnly);

void BM_DecodeConvertOnly(benchmark::State& state) {
    const auto value = json::parse(DuelText());
    for (auto _ : state) {
        std::vector<VMR::DTO::TcgGame::FGameMessage> messages;
        VMR::Core::Utils::Json::FromJson(value, messages, VMR::DTO::ContractJson::ReadContext());
        benchmark::DoNotOptimize(messages);
    }
}
BENCHMARK(BM_DecodeConvertOnly);

}  // namespace
