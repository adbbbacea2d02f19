/*
 * Exercises the JSON reader and writer, the scratch buffer they parse in and the ISO date format.
 * The sample types each offer a table that ties members to wire names, and the tests serialize
 * them, read the text back and compare. Others feed hand-written text to pin what is accepted,
 * what is refused and how a failure names its place. The date tests at the end use DateTimeFormat
 * directly, without any JSON.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "utils/json/Json.h"

namespace Json = VMR::Core::Utils::Json;
using VMR::Core::Utils::DateTime;
using VMR::Core::Utils::DateTimeFormat;

namespace Sample {

enum class EColor { Red, Green, Blue };
// The parameter has no name because only its type counts: it picks this overload for EColor.
// Without an unknown state, a name outside the table is an error when read.
constexpr auto JsonEnumTable(EColor) {
    using enum EColor;
    return Json::MakeEnumTable<EColor>({{Red, "RED"}, {Green, "GREEN"}, {Blue, "BLUE"}});
}

// The values have gaps, so a member's number cannot be mistaken for its position in the name
// table.
enum class EStep : int { Draw = 3, Play = 7, Unknown = -1 };
constexpr auto JsonEnumTable(EStep) {
    using enum EStep;
    // WithUnknown names the member that a foreign name turns into, instead of failing the read.
    return Json::MakeEnumTable<EStep>({{Draw, "DRAW"}, {Play, "PLAY"}}).WithUnknown(Unknown);
}

enum class ERaw { A, B };  // no name table: always a number

struct Inner {
    int Value = 0;
    std::optional<std::string> Label;
    static const Json::RecordTable<Inner>& JsonTable() {
        static const Json::RecordTable<Inner> table{Json::Rules::Contract, {
            Json::Field<&Inner::Value>("Value"),
            Json::Field<&Inner::Label>("Label"),
        }};
        return table;
    }
};

// Has a member for each shape the converter handles: plain values, optionals, enumerations by name
// and by number, nested records, lists, maps, a pointer and free-form JSON. A member added here
// also needs a table line, a value in MakeFull and a check in ExpectSame.
struct Everything {
    std::string Text;
    std::optional<std::string> MaybeText;
    int Int = 0;
    int64_t Long = 0;
    float Float = 0;
    double Double = 0;
    bool Flag = false;
    DateTime When{};
    EColor Color = EColor::Red;
    // Same type as Color, but its table line asks for ByNumber, so the two members show both wire
    // forms of one enumeration.
    EColor ColorNumber = EColor::Red;
    std::optional<EStep> Step;
    ERaw Raw = ERaw::A;
    Inner Nested;
    std::optional<Inner> MaybeNested;
    std::vector<int> Numbers;
    std::optional<std::vector<std::string>> MaybeList;
    std::vector<std::vector<Inner>> Grid;
    std::map<std::string, int> ByText;
    std::map<EColor, int> ByColor;
    std::unique_ptr<Inner> Pointer;
    boost::json::value Any;
    // Its table line gives a second name, which is used on the wire as it stands instead of the
    // lower-case form.
    std::string X;

    static const Json::RecordTable<Everything>& JsonTable() {
        static const Json::RecordTable<Everything> table{Json::Rules::Contract, {
            Json::Field<&Everything::Text>("Text"),
            Json::Field<&Everything::MaybeText>("MaybeText"),
            Json::Field<&Everything::Int>("Int"),
            Json::Field<&Everything::Long>("Long"),
            Json::Field<&Everything::Float>("Float"),
            Json::Field<&Everything::Double>("Double"),
            Json::Field<&Everything::Flag>("Flag"),
            Json::Field<&Everything::When>("When"),
            Json::Field<&Everything::Color>("Color"),
            Json::Field<&Everything::ColorNumber>("ColorNumber").ByNumber(),
            Json::Field<&Everything::Step>("Step"),
            Json::Field<&Everything::Raw>("Raw"),
            Json::Field<&Everything::Nested>("Nested"),
            Json::Field<&Everything::MaybeNested>("MaybeNested"),
            Json::Field<&Everything::Numbers>("Numbers"),
            Json::Field<&Everything::MaybeList>("MaybeList"),
            Json::Field<&Everything::Grid>("Grid"),
            Json::Field<&Everything::ByText>("ByText"),
            Json::Field<&Everything::ByColor>("ByColor"),
            Json::Field<&Everything::Pointer>("Pointer"),
            Json::Field<&Everything::Any>("Any"),
            Json::Field<&Everything::X>("X", "X"),
        }};
        return table;
    }
};

// Helper defaults: declared names, enumerations by number, enumeration keys by name.
struct Plain {
    EColor Color = EColor::Red;
    std::map<EColor, std::string> Names;
    std::optional<int> Missing;
    static const Json::RecordTable<Plain>& JsonTable() {
        // No rules are passed, so the defaults apply, in contrast to the Contract tables above.
        static const Json::RecordTable<Plain> table{{
            Json::Field<&Plain::Color>("Color"),
            Json::Field<&Plain::Names>("Names"),
            Json::Field<&Plain::Missing>("Missing"),
        }};
        return table;
    }
};

struct Base {
    int Id = 0;
};
struct Derived : Base {
    std::string Name;
    static const Json::RecordTable<Derived>& JsonTable() {
        // The Id pointer really has the type of a member of Base, so this table also proves that
        // inherited members can be listed.
        static const Json::RecordTable<Derived> table{Json::Rules::Catalogue, {
            Json::Field<&Derived::Id>("ID"),
            Json::Field<&Derived::Name>("URLName"),
        }};
        return table;
    }
};

}  // namespace Sample

using namespace Sample;

namespace {

// Gives every member something other than its default, so a member that the writer or reader drops
// shows up in the comparison.
Everything MakeFull() {
    Everything e;
    // Quotes, a line break, a tab and a backslash need escaping, while the accented letter is more
    // than one byte in UTF-8.
    e.Text = "line \"one\"\n\ttab \\ é";
    // An empty string is not the same as an absent one, and the round trip has to keep them apart.
    // MaybeList below does the same with an empty list.
    e.MaybeText = "";
    e.Int = -42;
    // Beyond the 32-bit range, so a reader that went through int would spoil it.
    e.Long = 9'000'000'000'123LL;
    // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
    e.Float = 0.1f;
    e.Double = 2.0 / 3.0;
    e.Flag = true;
    DateTimeFormat::TryParseIso8601("2026-12-20T05:00:27.1234567Z", e.When);
    e.Color = EColor::Blue;
    e.ColorNumber = EColor::Green;
    e.Step = EStep::Play;
    e.Raw = ERaw::B;
    e.Nested = {5, "five"};
    e.MaybeNested = Inner{6, std::nullopt};
    e.Numbers = {1, 2, 3};
    e.MaybeList = std::vector<std::string>{};
    // The empty middle row checks that rows keep their places, and the cells mix present and
    // absent labels.
    e.Grid = {{Inner{1, "a"}}, {}, {Inner{2, std::nullopt}, Inner{3, "c"}}};
    // An empty string is a valid JSON member name, so it has to survive as a map key.
    e.ByText = {{"k", 1}, {"", 2}};
    e.ByColor = {{EColor::Green, 7}};
    e.Pointer = std::make_unique<Inner>(Inner{9, "nine"});
    e.Any = boost::json::parse(R"({"free":[1,"two",null,{"x":true}]})");
    e.X = "x";
    return e;
}

void ExpectSame(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.MaybeText, b.MaybeText);
    EXPECT_EQ(a.Int, b.Int);
    EXPECT_EQ(a.Long, b.Long);
    EXPECT_EQ(a.Float, b.Float);
    EXPECT_EQ(a.Double, b.Double);
    EXPECT_EQ(a.Flag, b.Flag);
    EXPECT_EQ(a.When, b.When);
    EXPECT_EQ(a.Color, b.Color);
    EXPECT_EQ(a.ColorNumber, b.ColorNumber);
    EXPECT_EQ(a.Step, b.Step);
    EXPECT_EQ(a.Raw, b.Raw);
    EXPECT_EQ(a.Nested.Value, b.Nested.Value);
    EXPECT_EQ(a.Nested.Label, b.Nested.Label);
    // Presence only. The inner values are covered by the round trip test, which also compares the
    // written texts.
    EXPECT_EQ(a.MaybeNested.has_value(), b.MaybeNested.has_value());
    EXPECT_EQ(a.Numbers, b.Numbers);
    EXPECT_EQ(a.MaybeList, b.MaybeList);
    // Sizes are ASSERTed before the loops, because a shorter second grid would be indexed past its
    // end.
    ASSERT_EQ(a.Grid.size(), b.Grid.size());
    for (size_t i = 0; i < a.Grid.size(); ++i) {
        ASSERT_EQ(a.Grid[i].size(), b.Grid[i].size());
        for (size_t j = 0; j < a.Grid[i].size(); ++j) {
            EXPECT_EQ(a.Grid[i][j].Value, b.Grid[i][j].Value);
            EXPECT_EQ(a.Grid[i][j].Label, b.Grid[i][j].Label);
        }
    }
    EXPECT_EQ(a.ByText, b.ByText);
    EXPECT_EQ(a.ByColor, b.ByColor);
    EXPECT_EQ(a.Pointer != nullptr, b.Pointer != nullptr);
    // The EXPECT above does not stop the test, so the guard keeps a null pointer from being
    // followed.
    if (a.Pointer && b.Pointer) {
        EXPECT_EQ(a.Pointer->Label, b.Pointer->Label);
    }
    EXPECT_EQ(a.Any, b.Any);
    EXPECT_EQ(a.X, b.X);
}

}  // namespace

TEST(JsonConverter, FullRecordRoundTripsInBothLayouts) {
    const auto original = MakeFull();
    // Layout changes only the spacing, so the same reader has to take both forms.
    for (const bool indent : {false, true}) {
        const auto text = Json::Serialize(original, indent);
        Everything back;
        Json::Deserialize(text, back);
        ExpectSame(original, back);
        // Writing again gives the same text: nothing is lost or reordered.
        EXPECT_EQ(Json::Serialize(back, indent), text);
    }
}

TEST(JsonConverter, ContractRulesShapeTheWire) {
    const auto text = Json::Serialize(MakeFull());
    // Looked at through Boost.JSON instead of the converter's own reader, so a mistake shared by
    // writer and reader cannot hide.
    const auto json = boost::json::parse(text).as_object();
    EXPECT_EQ(json.at("text").as_string(), "line \"one\"\n\ttab \\ é");
    EXPECT_EQ(json.at("color").as_string(), "BLUE");
    // Green stands second, so its number is 1, while color just above goes out by name.
    EXPECT_EQ(json.at("colorNumber").as_int64(), 1);
    EXPECT_EQ(json.at("step").as_string(), "PLAY");
    EXPECT_EQ(json.at("raw").as_int64(), 1);  // no name table
    EXPECT_EQ(json.at("when").as_string(), "2026-12-20T05:00:27.1234567Z");
    EXPECT_EQ(json.at("byColor").as_object().at("GREEN").as_int64(), 7);
    EXPECT_EQ(json.at("nested").as_object().at("label").as_string(), "five");
    EXPECT_TRUE(json.contains("X"));  // given wire name wins over the rule
    EXPECT_FALSE(json.contains("x"));
    // The writer keeps table order.
    EXPECT_EQ(text.rfind("{\"text\":", 0), 0u);
}

TEST(JsonConverter, NullsAreLeftOutOrWrittenByMode) {
    // A default object: the members listed below are the empty optionals, the null pointer and the
    // null JSON value.
    Everything empty;
    const auto omitted = Json::Serialize(empty, false, Json::NullHandling::Omit);
    const auto included = Json::Serialize(empty, false, Json::NullHandling::Include);
    for (const char* member : {"maybeText", "step", "maybeNested", "maybeList", "pointer", "any"}) {
        // The quotes and the colon belong to the search text, so a member name inside a longer one
        // does not match.
        const std::string key = std::string("\"") + member + "\":";
        EXPECT_EQ(omitted.find(key), std::string::npos) << member;
        EXPECT_NE(included.find(key + "null"), std::string::npos) << member;
    }
    // Inside a nested record the same mode holds; plain fields are always written.
    EXPECT_NE(omitted.find("\"nested\":{\"value\":0}"), std::string::npos) << omitted;
    EXPECT_NE(included.find("\"nested\":{\"value\":0,\"label\":null}"), std::string::npos) << included;

    Everything fromOmitted, fromIncluded;
    Json::Deserialize(omitted, fromOmitted);
    Json::Deserialize(included, fromIncluded);
    // Left out or written as null, an absent member reads back the same.
    ExpectSame(empty, fromOmitted);
    ExpectSame(empty, fromIncluded);
}

TEST(JsonConverter, ReadingIgnoresUnknownMembersAndNullsKeepPlainFields) {
    Everything e;
    e.Int = 17;
    e.MaybeText = "set";
    // Four rules in one text: an unknown member is skipped with all it contains, null leaves the
    // plain Int at 17, null empties the optional, and TEXT does not match text because member
    // names are case-sensitive.
    Json::Deserialize(R"({"unknown":{"deep":[1,2]},"int":null,"maybeText":null,"TEXT":"case matters","flag":true})", e);
    EXPECT_EQ(e.Int, 17);
    EXPECT_FALSE(e.MaybeText.has_value());
    EXPECT_TRUE(e.Text.empty());
    EXPECT_TRUE(e.Flag);
}

TEST(JsonConverter, MembersInAnyOrderAreMatched) {
    Everything e;
    // X comes last in the table but early in this text. The lower-case x is an unknown member and
    // must not fill it.
    Json::Deserialize(R"({"x":"lower","X":"given","flag":true,"text":"t","int":3})", e);
    EXPECT_EQ(e.X, "given");
    EXPECT_EQ(e.Text, "t");
    EXPECT_EQ(e.Int, 3);
    EXPECT_TRUE(e.Flag);
}

TEST(JsonConverter, EnumerationsReadByNameNumberOrCase) {
    struct Case {
        const char* Json;
        EColor Expected;
    };
    // The exact name, a name in another case, a number and a number inside a string all lead to a
    // member: 2 is Blue and "1" is Green.
    for (const auto& c : std::vector<Case>{{R"({"color":"GREEN"})", EColor::Green},
                                           {R"({"color":"blue"})", EColor::Blue},
                                           {R"({"color":2})", EColor::Blue},
                                           {R"({"color":"1"})", EColor::Green}}) {
        Everything e;
        Json::Deserialize(c.Json, e);
        EXPECT_EQ(e.Color, c.Expected) << c.Json;
    }
    Everything e;
    // EColor has no unknown state, so a foreign name throws, unlike EStep in the next test.
    EXPECT_THROW(Json::Deserialize(R"({"color":"PURPLE"})", e), Json::Error);
}

TEST(JsonConverter, UnknownMemberOfEnumWithUnknownStateReadsAsUnknownAndWarnsOnce) {
    // Static, so the lambda below can use it without a capture. It outlives a single run of the
    // test, which is why it is cleared.
    static std::vector<std::string> lines;
    lines.clear();
    Json::ReadContext context{[](std::string_view line) { lines.emplace_back(line); }};
    Everything e;
    Json::Deserialize(R"({"step":"TELEPORT","int":5})", e, context);
    EXPECT_EQ(e.Step, EStep::Unknown);
    // The member after the foreign name is still read, so the warning did not stop the document.
    EXPECT_EQ(e.Int, 5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("TELEPORT"), std::string::npos);
    EXPECT_NE(lines[0].find("EStep"), std::string::npos);
}

TEST(JsonConverter, HelperDefaultsWriteEnumsAsNumbersAndKeysAsNames) {
    Plain plain;
    plain.Color = EColor::Blue;
    plain.Names = {{EColor::Red, "r"}, {EColor::Blue, "b"}};
    const auto text = Json::Serialize(plain);
    // Blue goes out as 2 but the keys as names. The map is ordered by enum value, so RED (0)
    // precedes BLUE (2), and the empty Missing is left out.
    EXPECT_EQ(text, R"({"Color":2,"Names":{"RED":"r","BLUE":"b"}})");
    Plain back;
    Json::Deserialize(text, back);
    EXPECT_EQ(back.Color, EColor::Blue);
    EXPECT_EQ(back.Names, plain.Names);
}

TEST(JsonConverter, IndentedLayout) {
    Plain plain;
    plain.Names = {{EColor::Green, "g"}};
    // Two spaces a level, and one after the colon. Empty containers stay on one line, as the next
    // checks show.
    EXPECT_EQ(Json::Serialize(plain, true), "{\n  \"Color\": 0,\n  \"Names\": {\n    \"GREEN\": \"g\"\n  }\n}");
    EXPECT_EQ(Json::Serialize(std::vector<int>{}, true), "[]");
    EXPECT_EQ(Json::Serialize(std::map<std::string, int>{}, true), "{}");
}

TEST(JsonConverter, NameRulesAndBaseClassFields) {
    // LowerFirst changes just the first letter, so ID becomes iD. LowerCamel lowers the leading
    // run of capitals but leaves the one that starts the next word: URLName becomes urlName and ID
    // becomes id. Capitals at the end, as in CurrentHP, stay in both.
    EXPECT_EQ(Json::WireName("CurrentHP", Json::NameCase::LowerFirst), "currentHP");
    EXPECT_EQ(Json::WireName("CurrentHP", Json::NameCase::LowerCamel), "currentHP");
    EXPECT_EQ(Json::WireName("URLName", Json::NameCase::LowerCamel), "urlName");
    EXPECT_EQ(Json::WireName("ID", Json::NameCase::LowerCamel), "id");
    EXPECT_EQ(Json::WireName("ID", Json::NameCase::LowerFirst), "iD");
    EXPECT_EQ(Json::WireName("CurrentHP", Json::NameCase::Declared), "CurrentHP");

    Derived d;
    d.Id = 4;
    d.Name = "n";
    const auto text = Json::Serialize(d);
    // The Catalogue rules use the LowerCamel form: under LowerFirst the names would be iD and
    // uRLName.
    EXPECT_EQ(text, R"({"id":4,"urlName":"n"})");
    Derived back;
    Json::Deserialize(text, back);
    EXPECT_EQ(back.Id, 4);
}

TEST(JsonConverter, NumbersAcceptTheirOtherForms) {
    struct Case {
        const char* Json;
        int Int;
        double Double;
    };
    // Numbers may come as strings, a float without a fraction fits an int (3.0 is 3), and an
    // integer fits a double. NaN has no JSON number, so it travels as a string.
    for (const auto& c : std::vector<Case>{{R"({"int":"12","double":"1.5"})", 12, 1.5},
                                           {R"({"int":3.0,"double":4})", 3, 4.0},
                                           {R"({"int":-7,"double":"NaN"})", -7, std::numeric_limits<double>::quiet_NaN()}}) {
        Everything e;
        Json::Deserialize(c.Json, e);
        EXPECT_EQ(e.Int, c.Int) << c.Json;
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(c.Double)) {
            EXPECT_TRUE(std::isnan(e.Double));
        } else {
            EXPECT_EQ(e.Double, c.Double) << c.Json;
        }
    }
}

// Found by fuzzing: the maximum of a 64-bit type rounds up to 2^64 (2^63) as a double, so a float at that
// bound passed the range test and its conversion overflowed.
TEST(JsonConverter, IntegersWrittenAsFloatsStayWithinTheirType) {
    // Turns a refusal into nullopt, so accepted and refused texts can be compared in the same way
    // below.
    auto readsUnsigned = [](const char* json) {
        uint64_t value = 0;
        try {
            Json::Deserialize(json, value);
        } catch (const Json::Error&) {
            return std::optional<uint64_t>();
        }
        return std::optional<uint64_t>(value);
    };
    auto readsSigned = [](const char* json) {
        int64_t value = 0;
        try {
            Json::Deserialize(json, value);
        } catch (const Json::Error&) {
            return std::optional<int64_t>();
        }
        return std::optional<int64_t>(value);
    };
    // This text is exactly 2^64 as a double, one more than the largest uint64_t.
    EXPECT_EQ(readsUnsigned("1.8446744073709552e19"), std::nullopt);
    // 2^64 - 2048, the largest double below 2^64, so the nearest value that must still be
    // accepted.
    EXPECT_EQ(readsUnsigned("18446744073709549568.0"), 18446744073709549568ull);
    EXPECT_EQ(readsUnsigned("-1.0"), std::nullopt);
    // Exactly 2^63, one too many for int64_t. The next line uses 2^63 - 1024, the largest double
    // below it.
    EXPECT_EQ(readsSigned("9.223372036854775808e18"), std::nullopt);
    EXPECT_EQ(readsSigned("9.2233720368547748e18"), 9223372036854774784ll);
    // The lower bound is different: -2^63 is both a valid int64_t and an exact double, so it is
    // accepted. The next double down, -2^63 - 2048, is refused.
    EXPECT_EQ(readsSigned("-9.223372036854775808e18"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(readsSigned("-9.223372036854777856e18"), std::nullopt);
    Everything e;
    // 2^31 is one past the largest int, while -2^31 in the next read is the smallest int and fits.
    EXPECT_THROW(Json::Deserialize(R"({"int":2147483648.0})", e), Json::Error);
    Json::Deserialize(R"({"int":-2147483648.0})", e);
    EXPECT_EQ(e.Int, std::numeric_limits<int>::min());
}

TEST(JsonConverter, FailuresNameTheMemberPath) {
    struct Case {
        const char* Json;
        const char* Path;
    };
    // The path uses wire names, with [n] counted from zero for lists and a dot before members and
    // map keys. So grid[1][0].value is the second row's first cell, and byColor.PINK names the key
    // that failed.
    for (const auto& c : std::vector<Case>{{R"({"int":"abc"})", "int"},
                                           {R"({"int":3000000000})", "int"},
                                           {R"({"int":1.5})", "int"},
                                           {R"({"flag":"yes"})", "flag"},
                                           {R"({"nested":[]})", "nested"},
                                           {R"({"grid":[[],[{"value":"v"}]]})", "grid[1][0].value"},
                                           {R"({"byColor":{"PINK":1}})", "byColor.PINK"},
                                           {R"({"when":"yesterday"})", "when"},
                                           {R"({"numbers":{}})", "numbers"}}) {
        Everything e;
        try {
            Json::Deserialize(c.Json, e);
            // Reached only if the read did not throw, so a text wrongly accepted is reported too.
            ADD_FAILURE() << "no failure for " << c.Json;
        } catch (const Json::Error& error) {
            EXPECT_EQ(error.Path(), c.Path) << c.Json;
            EXPECT_NE(std::string(error.what()).find(std::string("Path '") + c.Path + "'"), std::string::npos);
        }
    }
}

TEST(JsonConverter, MalformedTextFailsWithTheParserMessage) {
    // Empty text and text after a complete document count as malformed. The member a is not in the
    // table, yet its broken value still fails the read.
    for (const char* text : {"{", "", "[1,]", "{} extra", "{\"a\":tru}"}) {
        Everything e;
        EXPECT_THROW(Json::Deserialize(text, e), Json::Error) << text;
    }
}

TEST(JsonConverter, DoublesAndFloatsRoundTripInShortestForm) {
    EXPECT_EQ(Json::Serialize(0.1), "0.1");
    // Written as a float: widened to double first, it would show the extra digits
    // 0.10000000149011612.
    EXPECT_EQ(Json::Serialize(0.1f), "0.1");
    // A whole double keeps its .0, and the next line keeps the sign of a negative zero.
    EXPECT_EQ(Json::Serialize(1.0), "1.0");
    EXPECT_EQ(Json::Serialize(-0.0), "-0.0");
    EXPECT_EQ(Json::Serialize(1e300), "1e+300");
    // JSON has no number for infinity, so it is written as a string.
    EXPECT_EQ(Json::Serialize(std::numeric_limits<double>::infinity()), "\"Infinity\"");

    // A fixed seed gives the same values in every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = random();
        double value;
        // Random bits taken as a double reach the whole range of exponents, which random decimal
        // numbers would hardly do.
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaN are left out, since a NaN would count as different even after a
        // correct round trip.
        if (!std::isfinite(value)) continue;
        values.push_back(value);
        // Adds everyday values from 0 to 999.999 with up to three decimals beside the extreme
        // ones.
        values.push_back(static_cast<double>(random() % 1'000'000) / 1000.0);
    }
    const auto text = Json::Serialize(values);
    std::vector<double> back;
    Json::Deserialize(text, back);
    ASSERT_EQ(back.size(), values.size());
    size_t different = 0;
    // Differences are counted, so a fault gives one failure instead of thousands.
    for (size_t i = 0; i < values.size(); ++i) different += back[i] != values[i];
    EXPECT_EQ(different, 0u);
}

TEST(JsonConverter, TopLevelContainersAndSharedPointers) {
    // Null entries inside a list are kept although null members are left out, because dropping one
    // would shift the entries after it. A single key keeps the text independent of hash order.
    std::unordered_map<std::string, std::vector<std::optional<int>>> map{{"a", {1, std::nullopt, 3}}};
    const auto text = Json::Serialize(map);
    EXPECT_EQ(text, R"({"a":[1,null,3]})");
    decltype(map) back;
    Json::Deserialize(text, back);
    EXPECT_EQ(back, map);

    std::shared_ptr<Inner> shared;
    // The pointer starts out null, so the reader has to create the object before filling it.
    Json::Deserialize(R"({"value":8})", shared);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Value, 8);
    // vector<bool> packs its bits and hands out proxy objects, so an element cannot be bound as a
    // bool&.
    std::vector<bool> flags;
    Json::Deserialize("[true,false,true]", flags);
    EXPECT_EQ(Json::Serialize(flags), "[true,false,true]");
}

// The shared parse buffer grows with the documents read, in steps that would have doubled a vector past
// its bound, and never holds more than its bound: a larger document reads into a buffer of its own, which
// goes with it, so one large reply does not leave megabytes resident for the process's life.
TEST(JsonConverter, ScratchBufferStaysWithinItsBound) {
    // Builds a list of ones of about the given length. For 100 it stops at 99 characters, then
    // closes at 101, with 49 + 1 = 50 numbers: half of bytes for the even sizes used here.
    const auto arrayOf = [](size_t bytes) {
        std::string text = "[";
        while (text.size() + 2 < bytes) text += "1,";
        text += "1]";
        return text;
    };
    // The size an arena is expected to have: four times the text, held between the two limits.
    const auto wantedFor = [](size_t textSize) {
        return std::clamp(textSize * 4, Json::ScratchArena::MinimumSize, Json::ScratchArena::MaximumSize);
    };
    // Starts from the present size, because tests run earlier in this process may already have
    // grown the shared buffer.
    size_t expected = Json::ScratchArena::SharedSize();
    // The sizes go up and down on purpose: a small document after a large one must leave the
    // shared size as it was.
    for (const size_t bytes : {size_t{100}, size_t{40'000}, size_t{600'000}, size_t{60'000}, size_t{1'500'000}, size_t{20'000}}) {
        const std::string text = arrayOf(bytes);
        std::vector<int> values;
        Json::Deserialize(text, values);
        EXPECT_EQ(values.size(), bytes / 2) << bytes;
        // A document needing more than KeptSize does not raise the expectation, and a smaller one
        // does not lower it.
        if (wantedFor(text.size()) <= Json::ScratchArena::KeptSize) expected = std::max(expected, wantedFor(text.size()));
        EXPECT_EQ(Json::ScratchArena::SharedSize(), expected) << bytes;
    }
    EXPECT_LE(Json::ScratchArena::SharedSize(), Json::ScratchArena::KeptSize);

    // A large document, and one read while the shared buffer is taken, get their own.
    const size_t sharedSize = Json::ScratchArena::SharedSize();
    const unsigned char* sharedData = nullptr;
    {
        // The inner scope gives the shared buffer back before the next block asks for it.
        Json::ScratchArena small(100);
        sharedData = small.Data();
        // A small request gets the whole shared buffer, not a part cut to its own size.
        EXPECT_EQ(small.Size(), sharedSize);
    }
    {
        Json::ScratchArena large(1'000'000);
        EXPECT_NE(large.Data(), sharedData);
        EXPECT_EQ(large.Size(), wantedFor(1'000'000));
        // The shared buffer is still free for the next document.
        Json::ScratchArena next(100);
        EXPECT_EQ(next.Data(), sharedData);
    }
    // Holds the shared buffer to the end of the test, so the nested arena has to get memory of its
    // own.
    Json::ScratchArena outer(10);
    Json::ScratchArena nested(2'000'000);
    EXPECT_EQ(outer.Data(), sharedData);
    EXPECT_NE(nested.Data(), outer.Data());
    // Four times 2,000,000 is above the upper limit, so the size is cut to MaximumSize.
    EXPECT_EQ(nested.Size(), Json::ScratchArena::MaximumSize);
    EXPECT_EQ(Json::ScratchArena::SharedSize(), sharedSize);
}

TEST(DateTimeFormat, ReadsTheIsoFormsAndWritesUtc) {
    struct Case {
        const char* Text;
        const char* Utc;
    };
    // Digits after the seventh are cut, not rounded. Offsets are taken off to reach UTC: 15:04:05
    // at +02:00 is 13:04:05, and 01:00 at -0130 is 02:30. A text without a zone is read as UTC,
    // and a bare date as midnight. The last case lies before 1970, where the count since the epoch
    // is negative.
    for (const auto& c : std::vector<Case>{{"2026-01-02T15:04:05Z", "2026-01-02T15:04:05Z"},
                                           {"2026-01-02T15:04:05.5Z", "2026-01-02T15:04:05.5Z"},
                                           {"2026-01-02T15:04:05.123456789Z", "2026-01-02T15:04:05.1234567Z"},
                                           {"2026-01-02T15:04:05+02:00", "2026-01-02T13:04:05Z"},
                                           {"2026-01-02T01:00:00-0130", "2026-01-02T02:30:00Z"},
                                           {"2026-01-02 15:04", "2026-01-02T15:04:00Z"},
                                           {"2026-01-02", "2026-01-02T00:00:00Z"},
                                           {"1969-12-31T23:59:59.9Z", "1969-12-31T23:59:59.9Z"}}) {
        DateTime time{};
        ASSERT_TRUE(DateTimeFormat::TryParseIso8601(c.Text, time)) << c.Text;
        EXPECT_EQ(DateTimeFormat::ToIso8601(time), c.Utc) << c.Text;
    }
    // Refused are an empty text, a month, day or hour that does not exist, an unknown zone letter,
    // a point without digits and a date without dashes.
    for (const char* bad : {"", "2026-13-01", "2026-02-30T00:00:00Z", "2026-01-02T25:00:00Z", "2026-01-02T10:00:00Q",
                            "2026-01-02T10:00:00.Z", "20260102"}) {
        DateTime time{};
        EXPECT_FALSE(DateTimeFormat::TryParseIso8601(bad, time)) << bad;
    }
    // With false the fraction keeps all seven digits, where the default form above drops trailing
    // zeros.
    EXPECT_EQ(DateTimeFormat::ToIso8601(DateTime{}, false), "1970-01-01T00:00:00.0000000Z");
}

// Found by fuzzing: a time outside years 1 to 9999 was read, then written with a year the reader refuses.
TEST(DateTimeFormat, TimesOutsideYearsOneToNineThousandNineHundredNinetyNineAreRefused) {
    DateTime time{};
    // The third text is 22:30 in UTC, still inside year 9999.
    for (const char* edge : {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999Z", "9999-12-31T23:30:00+01:00"}) {
        ASSERT_TRUE(DateTimeFormat::TryParseIso8601(edge, time)) << edge;
        DateTime back{};
        EXPECT_TRUE(DateTimeFormat::TryParseIso8601(DateTimeFormat::ToIso8601(time), back)) << edge;
        EXPECT_EQ(back, time) << edge;
    }
    // The limit applies after the offset: 00:30 at +01:00 on the first day of year 1 falls into
    // year 0, and 23:30 at -01:00 on the last day of 9999 falls into year 10000.
    for (const char* outside : {"0000-01-01", "0000-12-31T23:59:59Z", "0001-01-01T00:30:00+01:00", "9999-12-31T23:30:00-01:00"}) {
        // Reset before each read, so the check below shows that a refused text leaves no half-read
        // time behind.
        time = DateTime{};
        EXPECT_FALSE(DateTimeFormat::TryParseIso8601(outside, time)) << outside;
        EXPECT_EQ(time, DateTime{}) << outside;
    }
}
