/*
 * Compares reading a generated card catalogue into the service's typed maps with Boost.JSON's
 * plain parse of the same text. CardsText and VariantsText each build their text once and keep it,
 * and both benchmarks fetch them before their loops, so generation is never timed. The two report
 * bytes processed over the same input, which makes their throughput directly comparable.
 */
#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cstdio>
#include <optional>
#include <string>

#include "cards/CatalogsService.h"
#include "utils/JSON.h"

namespace {

namespace json = boost::json;
using VMR::Core::Services::Catalogs::CatalogsService;
using VMR::Core::Services::Catalogs::Models::CatalogCard;
using VMR::Core::Services::Catalogs::Models::CatalogIv;

constexpr int CARDS = 5000;
// Must not exceed the four entries of the grades table in VariantsText, which is indexed by
// variant number. With 5,000 cards it gives 20,000 variants.
constexpr int VARIANTS_PER_CARD = 4;

// Five fixed digits and eight padded ones make 13 characters, which fit the buffer with their
// terminator: index 42 gives 1020400000042. The padding keeps ids the same length and distinct.
std::string Ian(int index) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "10204%08d", index);
    return buffer;
}

// 5,000 cards in the shipped files' form: every field, enumerations by name, dates in ISO 8601.
const std::string& CardsText() {
    // A function-local static is built on the first call only, and the returned reference stays
    // valid until the program ends.
    static const std::string text = [] {
        static const char* elements[] = {"AIR", "DARK", "EARTH", "FIRE", "LIFE", "LIGHT", "WATER"};
        json::object cards;
        for (int i = 0; i < CARDS; ++i) {
            const auto ian = Ian(i);
            // The two elements are three places apart in a table of seven, so they always differ:
            // card 4999 gets DARK and LIFE.
            cards[ian] = json::object{
                {"ian", ian}, {"rootIan", ian}, {"source", 0}, {"itemType", 1}, {"season", 4}, {"set", 1}, {"id", i},
                {"subid", 1}, {"series", json::array{41}}, {"physicalId", i}, {"physicalMax", CARDS}, {"physicalSet", 41},
                {"name", "Card " + std::to_string(i)}, {"rarity", "RARE"}, {"baseRarity", "RARE"},
                {"advancement", "STANDARD"}, {"supplyNonFoil", 1000}, {"supplyFoil", 100},
                {"releaseDate", "2026-01-01T00:00:00Z"}, {"numberingDate", "2026-01-02T00:00:00Z"},
                {"mintStartDate", "2026-01-01T00:00:00Z"}, {"mintEndDate", "2027-01-01T00:00:00Z"}, {"basePower", 40},
                {"type", "BATTLE"}, {"faction", "KORVELL"}, {"elements", json::array{elements[i % 7], elements[(i + 3) % 7]}},
                {"reagentsIan", json::array{}}, {"craftable", true}, {"description", ""}, {"artist", "Studio"},
                {"whereToObtain", json::array{"STORE", "CRAFTING"}}, {"childrenIan", json::array{}}};
        }
        return json::serialize(cards);
    }();
    return text;
}

// 20,000 variants, a quarter of them with runes.
const std::string& VariantsText() {
    static const std::string text = [] {
        static const char* grades[] = {"C", "B", "A", "S"};
        json::object variants;
        for (int i = 0; i < CARDS; ++i)
            for (int v = 0; v < VARIANTS_PER_CARD; ++v) {
                // Power rises with the grade: 40, 50, 60 and 70 for C, B, A and S.
                json::object variant{{"nominalPower", 40 + v * 10}, {"iv", v}};
                // Only the S variant gets runes; on the others the key is absent, not an empty
                // array, so the reader meets both forms.
                if (v == 3) variant["runes"] = json::array{json::object{{"name", "MAGE"}, {"level", 2}}};
                // The key starts with the card's own id, as in 1020400000000-1-KORVELL-FIRE-1-C,
                // so the variants of one card share a prefix.
                variants[Ian(i) + "-1-KORVELL-FIRE-1-" + grades[v]] = std::move(variant);
            }
        return json::serialize(variants);
    }();
    return text;
}

// Baseline: Boost.JSON's own parse of both texts into its DOM.
void BM_BoostJsonParse(benchmark::State& state) {
    const auto& cards = CardsText();
    const auto& variants = VariantsText();
    for (auto _ : state) {
        // Both documents live inside the loop, so freeing them is part of the measured time, as
        // freeing the maps is in the other benchmark.
        auto first = json::parse(cards);
        auto second = json::parse(variants);
        // Keeps the compiler from dropping a parse whose result is otherwise unused.
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (cards.size() + variants.size())));
}
BENCHMARK(BM_BoostJsonParse)->Unit(benchmark::kMillisecond);

// The catalogue reader: the same texts into the ordered maps the service keeps.
void BM_CatalogueRead(benchmark::State& state) {
    const auto& cards = CardsText();
    const auto& variants = VariantsText();
    for (auto _ : state) {
        // Fresh maps in each iteration, so a read never meets entries left by the one before.
        CatalogsService::Map<CatalogCard> cardMap;
        CatalogsService::Map<CatalogIv> variantMap;
        // The variants are read only if the cards were. A failure marks the run as an error, so
        // its time is not reported as a result.
        if (!VMR::Core::Utils::JSON::TryDeserialize(cards, cardMap) ||
            !VMR::Core::Utils::JSON::TryDeserialize(variants, variantMap))
            state.SkipWithError("the generated catalogue did not read");
        benchmark::DoNotOptimize(cardMap);
        benchmark::DoNotOptimize(variantMap);
    }
    // Iterations times the size of both texts, the same formula as in the baseline.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (cards.size() + variants.size())));
}
BENCHMARK(BM_CatalogueRead)->Unit(benchmark::kMillisecond);

}  // namespace
