/*
 * Measures a table-driven JSON converter on a wide record beside Boost.JSON working on the same
 * text. MakeWide builds one filled record and Text serialises it once, so the decode and parse
 * benchmarks read identical input. The encode benchmark starts from the record, while Boost's
 * serialiser starts from a value parsed out of that text. Four of the benchmarks report bytes per
 * second based on the length of Text, which makes their rates comparable; the last one times the
 * converter's own parse step and reports time only.
 */
#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <optional>
#include <string>
#include <vector>

#include "utils/json/Json.h"

// The generic converter on a record of 50 fields (contract rules: lowered names, enumerations by name),
// against Boost.JSON's own parse and serialise of the same text.

namespace Json = VMR::Core::Utils::Json;

namespace {

enum class EKind { Alpha, Beta, Gamma };
// Only the parameter's type matters: it ties this name table to EKind, and the value passed is not
// read. An enumerator added to EKind needs a pair here to have a name.
constexpr auto JsonEnumTable(EKind) {
    using enum EKind;
    return Json::MakeEnumTable<EKind>({{Alpha, "ALPHA"}, {Beta, "BETA"}, {Gamma, "GAMMA"}});
}

// Ten field types repeat five times, and the last digit of a field's number tells its type:
// Field07, Field17 and Field27 are all EKind, while those ending in 4 and 9 are optional. The mix
// makes the converter handle text, numbers, flags, enumerations, lists and optionals in one
// record.
struct Wide {
    std::string Field00{};
    int Field01{};
    double Field02{};
    bool Field03{};
    std::optional<std::string> Field04{};
    int64_t Field05{};
    float Field06{};
    EKind Field07{};
    std::vector<int> Field08{};
    std::optional<int> Field09{};
    std::string Field10{};
    int Field11{};
    double Field12{};
    bool Field13{};
    std::optional<std::string> Field14{};
    int64_t Field15{};
    float Field16{};
    EKind Field17{};
    std::vector<int> Field18{};
    std::optional<int> Field19{};
    std::string Field20{};
    int Field21{};
    double Field22{};
    bool Field23{};
    std::optional<std::string> Field24{};
    int64_t Field25{};
    float Field26{};
    EKind Field27{};
    std::vector<int> Field28{};
    std::optional<int> Field29{};
    std::string Field30{};
    int Field31{};
    double Field32{};
    bool Field33{};
    std::optional<std::string> Field34{};
    int64_t Field35{};
    float Field36{};
    EKind Field37{};
    std::vector<int> Field38{};
    std::optional<int> Field39{};
    std::string Field40{};
    int Field41{};
    double Field42{};
    bool Field43{};
    std::optional<std::string> Field44{};
    int64_t Field45{};
    float Field46{};
    EKind Field47{};
    std::vector<int> Field48{};
    std::optional<int> Field49{};

    // Built on the first call and shared by later ones, since a function-local static is
    // initialised once, even with several threads. Each entry pairs a member pointer with its
    // name, so a new member of Wide has to be listed here as well to be part of the table.
    static const Json::RecordTable<Wide>& JsonTable() {
        static const Json::RecordTable<Wide> table{Json::Rules::Contract, {
            Json::Field<&Wide::Field00>("Field00"),
            Json::Field<&Wide::Field01>("Field01"),
            Json::Field<&Wide::Field02>("Field02"),
            Json::Field<&Wide::Field03>("Field03"),
            Json::Field<&Wide::Field04>("Field04"),
            Json::Field<&Wide::Field05>("Field05"),
            Json::Field<&Wide::Field06>("Field06"),
            Json::Field<&Wide::Field07>("Field07"),
            Json::Field<&Wide::Field08>("Field08"),
            Json::Field<&Wide::Field09>("Field09"),
            Json::Field<&Wide::Field10>("Field10"),
            Json::Field<&Wide::Field11>("Field11"),
            Json::Field<&Wide::Field12>("Field12"),
            Json::Field<&Wide::Field13>("Field13"),
            Json::Field<&Wide::Field14>("Field14"),
            Json::Field<&Wide::Field15>("Field15"),
            Json::Field<&Wide::Field16>("Field16"),
            Json::Field<&Wide::Field17>("Field17"),
            Json::Field<&Wide::Field18>("Field18"),
            Json::Field<&Wide::Field19>("Field19"),
            Json::Field<&Wide::Field20>("Field20"),
            Json::Field<&Wide::Field21>("Field21"),
            Json::Field<&Wide::Field22>("Field22"),
            Json::Field<&Wide::Field23>("Field23"),
            Json::Field<&Wide::Field24>("Field24"),
            Json::Field<&Wide::Field25>("Field25"),
            Json::Field<&Wide::Field26>("Field26"),
            Json::Field<&Wide::Field27>("Field27"),
            Json::Field<&Wide::Field28>("Field28"),
            Json::Field<&Wide::Field29>("Field29"),
            Json::Field<&Wide::Field30>("Field30"),
            Json::Field<&Wide::Field31>("Field31"),
            Json::Field<&Wide::Field32>("Field32"),
            Json::Field<&Wide::Field33>("Field33"),
            Json::Field<&Wide::Field34>("Field34"),
            Json::Field<&Wide::Field35>("Field35"),
            Json::Field<&Wide::Field36>("Field36"),
            Json::Field<&Wide::Field37>("Field37"),
            Json::Field<&Wide::Field38>("Field38"),
            Json::Field<&Wide::Field39>("Field39"),
            Json::Field<&Wide::Field40>("Field40"),
            Json::Field<&Wide::Field41>("Field41"),
            Json::Field<&Wide::Field42>("Field42"),
            Json::Field<&Wide::Field43>("Field43"),
            Json::Field<&Wide::Field44>("Field44"),
            Json::Field<&Wide::Field45>("Field45"),
            Json::Field<&Wide::Field46>("Field46"),
            Json::Field<&Wide::Field47>("Field47"),
            Json::Field<&Wide::Field48>("Field48"),
            Json::Field<&Wide::Field49>("Field49"),
        }};
        return table;
    }
};

// Gives each field a value, so no optional is empty and no list has zero length. The values follow
// the field number where they can: Field18 ends in 18 and Field19 holds 19.
Wide MakeWide() {
    Wide w;
    w.Field00 = "value of field 0 with some text";
    w.Field01 = 34567;
    // A seventh has no finite decimal form, so the doubles need many digits in the text, unlike
    // the short ones that 6.25 needs.
    w.Field02 = 2.0 / 7.0;
    w.Field03 = true;
    w.Field04 = "optional 4";
    // Above the 32-bit range (4,294,967,295 at most), so the number really needs its 64-bit field.
    w.Field05 = 5000000000123LL;
    w.Field06 = 6.25f;
    w.Field07 = EKind::Beta;
    w.Field08 = {1, 2, 3, 8};
    w.Field09 = 9;
    w.Field10 = "value of field 10 with some text";
    w.Field11 = 80237;
    w.Field12 = 12.0 / 7.0;
    w.Field13 = true;
    w.Field14 = "optional 14";
    w.Field15 = 15000000000123LL;
    w.Field16 = 16.25f;
    w.Field17 = EKind::Beta;
    w.Field18 = {1, 2, 3, 18};
    w.Field19 = 19;
    w.Field20 = "value of field 20 with some text";
    w.Field21 = 25907;
    w.Field22 = 22.0 / 7.0;
    w.Field23 = true;
    w.Field24 = "optional 24";
    w.Field25 = 25000000000123LL;
    w.Field26 = 26.25f;
    w.Field27 = EKind::Beta;
    w.Field28 = {1, 2, 3, 28};
    w.Field29 = 29;
    w.Field30 = "value of field 30 with some text";
    w.Field31 = 71577;
    w.Field32 = 32.0 / 7.0;
    w.Field33 = true;
    w.Field34 = "optional 34";
    w.Field35 = 35000000000123LL;
    w.Field36 = 36.25f;
    w.Field37 = EKind::Beta;
    w.Field38 = {1, 2, 3, 38};
    w.Field39 = 39;
    w.Field40 = "value of field 40 with some text";
    w.Field41 = 17247;
    w.Field42 = 42.0 / 7.0;
    w.Field43 = true;
    w.Field44 = "optional 44";
    w.Field45 = 45000000000123LL;
    w.Field46 = 46.25f;
    w.Field47 = EKind::Beta;
    w.Field48 = {1, 2, 3, 48};
    w.Field49 = 49;
    return w;
}

// Serialised on the first call and kept for the whole run. The reference stays valid, and the
// benchmarks that read the text fetch it before their loops, so the set-up is not timed.
const std::string& Text() {
    static const std::string text = Json::Serialize(MakeWide());
    return text;
}

void ConverterDecode(benchmark::State& state) {
    const auto& text = Text();
    for (auto _ : state) {
        // A new record each time, so no strings or lists are reused from the previous round;
        // building and destroying it is part of the measured time.
        Wide w;
        Json::Deserialize(text, w);
        benchmark::DoNotOptimize(w);
    }
    // Total bytes are rounds times text length: 1,000 rounds over a 2,000-byte text count as
    // 2,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ConverterDecode);

// Stops at Boost's generic value tree and fills no typed record, so it does less than
// ConverterDecode.
void BoostParse(benchmark::State& state) {
    const auto& text = Text();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BoostParse);

void ConverterEncode(benchmark::State& state) {
    const auto w = MakeWide();
    // Kept outside the loop: clearing a string normally leaves its capacity, so later rounds write
    // into memory that is already there. BoostSerialize, by contrast, gets a new string each
    // round.
    std::string out;
    for (auto _ : state) {
        out.clear();
        Json::SerializeTo(out, w);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(ConverterEncode);

void BoostSerialize(benchmark::State& state) {
    // Parsed before the loop, so only the serialising is timed.
    const auto value = boost::json::parse(Text());
    for (auto _ : state) {
        auto out = boost::json::serialize(value);
        benchmark::DoNotOptimize(out);
    }
    // Counts the length of the shared text and not of the output, the same basis as in the other
    // benchmarks.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BoostSerialize);

}  // namespace

namespace {

void ConverterParseOnly(benchmark::State& state) {
    const auto& text = Text();
    for (auto _ : state) {
        // The order of these three matters. The resource hands out memory from the arena and the
        // value lives in that memory, so destruction in reverse order drops the value first and
        // the buffer last. The arena is made anew each round, so its cost is included in the time.
        Json::ScratchArena arena(text.size());
        boost::json::monotonic_resource resource(arena.Data(), arena.Size());
        auto value = Json::Parse(text, &resource);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(ConverterParseOnly);

}  // namespace
