/*
 * Checks how records are read from and written to JSON through the tables they declare. Each
 * record's JsonTable lists its fields and the naming rule, and an enumeration's JsonEnumTable
 * pairs members with texts; the JSON helper works from these. Calls report failure by returning
 * false, and most tests also check the log lines that a LoggedFolder collects in Console. The
 * folder is therefore created before the calls, and its console is cleared between cases that
 * share it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "utils/JSON.h"
#include "utils/UtilsTestSupport.h"

using VMR::Core::Utils::JSON;
using VMR::Tests::LoggedFolder;
namespace Json = VMR::Core::Utils::Json;

namespace {

// Unknown has no text in the table below: it is what a text that matches no member is read as.
enum class EMode { Off, On, Unknown };
// The unnamed parameter carries no value; its type is what ties this table to EMode.
constexpr auto JsonEnumTable(EMode) {
    using enum EMode;
    return Json::MakeEnumTable<EMode>({{Off, "OFF"}, {On, "ON"}}).WithUnknown(Unknown);
}

// Level is a plain int and is always written, whereas the optional fields can be null and then
// depend on the null handling.
struct Profile {
    std::optional<std::string> Name;
    int Level = 0;
    std::optional<EMode> Mode;
    std::optional<std::vector<int>> Scores;
    static const Json::RecordTable<Profile>& JsonTable() {
        // A function-local static is built once, on the first call, so the returned reference
        // stays valid. The order of the entries is also the order of the members in the written
        // text.
        static const Json::RecordTable<Profile> table{Json::Rules::Contract, {
            Json::Field<&Profile::Name>("Name"),
            Json::Field<&Profile::Level>("Level"),
            Json::Field<&Profile::Mode>("Mode"),
            Json::Field<&Profile::Scores>("Scores"),
        }};
        return table;
    }
};

// Shares just Level with Profile. Extra starts with a text of its own, so a test can see whether
// an operation left it alone.
struct Summary {
    int Level = 0;
    std::string Extra = "untouched";
    static const Json::RecordTable<Summary>& JsonTable() {
        static const Json::RecordTable<Summary> table{Json::Rules::Contract, {
            Json::Field<&Summary::Level>("Level"),
            Json::Field<&Summary::Extra>("Extra"),
        }};
        return table;
    }
};

// An input whose duel and card must be there; the position may be left out.
struct Play {
    std::optional<std::string> Duel;
    int Card = 0;
    std::optional<Summary> Position;
    static const Json::RecordTable<Play>& JsonTable() {
        static const Json::RecordTable<Play> table{Json::Rules::Contract, {
            Json::Field<&Play::Duel>("Duel").Required(),
            Json::Field<&Play::Card>("Card").Required(),
            Json::Field<&Play::Position>("Position"),
        }};
        return table;
    }
};

struct Turn {
    std::optional<std::vector<Play>> Plays;
    static const Json::RecordTable<Turn>& JsonTable() {
        static const Json::RecordTable<Turn> table{Json::Rules::Contract, {Json::Field<&Turn::Plays>("Plays")}};
        return table;
    }
};

// The time stamp that the expected log lines carry between the level and the source.
const std::string Date = "2026-01-02 15:04:05.1234567";

}  // namespace

TEST(JSON, RecordWithNullsRoundTripsInBothModes) {
    LoggedFolder folder;
    // Two of the four fields are null, which makes the two null modes give different texts.
    const Profile profile{std::nullopt, 3, EMode::On, std::nullopt};
    std::string omitted, included;
    ASSERT_TRUE(JSON::TrySerialize(profile, omitted));
    ASSERT_TRUE(JSON::TrySerialize(profile, included, false, Json::NullHandling::Include));
    EXPECT_EQ(omitted, R"({"level":3,"mode":"ON"})");
    EXPECT_EQ(included, R"({"name":null,"level":3,"mode":"ON","scores":null})");
    // An omitted member and an explicit null must read back to the same record.
    for (const auto& text : {omitted, included}) {
        Profile back;
        ASSERT_TRUE(JSON::TryDeserialize(text, back));
        EXPECT_EQ(back.Name, std::nullopt);
        EXPECT_EQ(back.Level, 3);
        EXPECT_EQ(back.Mode, EMode::On);
        EXPECT_EQ(back.Scores, std::nullopt);
    }
    std::string indented;
    ASSERT_TRUE(JSON::TrySerialize(profile, indented, true));
    EXPECT_EQ(indented, "{\n  \"level\": 3,\n  \"mode\": \"ON\"\n}");
    EXPECT_TRUE(folder.Console.empty());
}

TEST(JSON, AbsentObjectsAndBlankTextsFailSilently) {
    LoggedFolder folder;
    // Filled beforehand to show that a failed call empties the output and does not leave the old
    // text in it.
    std::string json = "stale";
    EXPECT_FALSE(JSON::TrySerialize(std::unique_ptr<Profile>(), json));
    EXPECT_EQ(json, "");
    EXPECT_FALSE(JSON::TrySerialize(std::optional<Profile>(), json));
    Profile profile;
    profile.Level = 9;
    EXPECT_FALSE(JSON::TryDeserialize("  ", profile));
    // The 9 set above is gone: a failed read resets the target to its default instead of leaving
    // it as it was.
    EXPECT_EQ(profile.Level, 0);
    EXPECT_FALSE(JSON::TryDeserialize("null", profile));
    EXPECT_TRUE(folder.Console.empty());
}

TEST(JSON, FailuresLogOneLineAndGiveTheDefault) {
    LoggedFolder folder;
    Profile profile;
    EXPECT_FALSE(JSON::TryDeserialize(R"({"level":3,"scores":[1,"x"]})", profile));
    // "level" was valid and came before the bad element, yet it is not kept: a record is read
    // whole or reset to its default. The path in the log line counts array elements from 0, so "x"
    // is scores[1].
    EXPECT_EQ(profile.Level, 0);
    EXPECT_EQ(folder.Console,
              std::vector<std::string>{"[e] " + Date + " | JSON | Could not convert string to integer: x. Path 'scores[1]'."});
}

TEST(JSON, UnknownEnumerationMemberWarnsThroughTheLogger) {
    LoggedFolder folder;
    Profile profile;
    // An unknown member does not fail the read. It costs a warning, and the fields after it are
    // still filled in.
    ASSERT_TRUE(JSON::TryDeserialize(R"({"mode":"SIDEWAYS","level":2})", profile));
    EXPECT_EQ(profile.Mode, EMode::Unknown);
    EXPECT_EQ(profile.Level, 2);
    EXPECT_EQ(folder.Console,
              std::vector<std::string>{"[w] " + Date + " | JSON | Unknown member \"SIDEWAYS\" of EMode, read as unknown."});
}

TEST(JSON, RemapCopiesSameNamedMembers) {
    LoggedFolder folder;
    const Profile profile{"n", 5, EMode::Off, std::vector<int>{1}};
    Summary summary;
    ASSERT_TRUE(JSON::TryRemap(profile, summary));
    // "level" exists on both sides and is copied. Profile has no "extra", so the target keeps its
    // initial text, and the source's other members are dropped.
    EXPECT_EQ(summary.Level, 5);
    EXPECT_EQ(summary.Extra, "untouched");
    std::map<std::string, int> map;
    EXPECT_FALSE(JSON::TryRemap(profile, map));  // "name" is no number
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(folder.Errors().size(), 1u);
}

TEST(JSON, RequiredFieldsMustBePresentWhenReadAndWritten) {
    // Required covers two things on reading: the member must be present and must not be null, each
    // with its own message. Leaving out "card" fails even though Card has a default of 0.
    LoggedFolder folder;
    struct Case {
        const char* Text;
        bool Reads;
        const char* Line;
    };
    const Case cases[] = {
        {R"({"duel":"d","card":2})", true, nullptr},
        {R"({"duel":"d","card":2,"position":null})", true, nullptr},
        {R"({"card":2})", false, "Required property 'duel' not found in JSON."},
        {R"({"duel":"d"})", false, "Required property 'card' not found in JSON."},
        {R"({"duel":null,"card":2})", false, "Required property 'duel' expects a non-null value."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text);
        // The folder is shared by all cases, so lines left from the previous one would break the
        // comparison.
        folder.Console.clear();
        Play play;
        EXPECT_EQ(JSON::TryDeserialize(test.Text, play), test.Reads);
        if (test.Line)
            EXPECT_EQ(folder.Console, std::vector<std::string>{"[e] " + Date + " | JSON | " + test.Line});
        else
            EXPECT_TRUE(folder.Console.empty());
    }

    // A nested record names where it failed.
    folder.Console.clear();
    // The first play is complete and the second lacks its card, hence plays[1]. The cases above
    // fail at the root and their lines have no path.
    Turn turn;
    EXPECT_FALSE(JSON::TryDeserialize(R"({"plays":[{"duel":"d","card":1},{"duel":"e"}]})", turn));
    EXPECT_EQ(folder.Console, std::vector<std::string>{"[e] " + Date +
                                                       " | JSON | Required property 'card' not found in JSON. "
                                                       "Path 'plays[1]'."});

    folder.Console.clear();
    // Duel is still null here, so writing must fail as reading does. Setting it is enough to make
    // the same record writable.
    Play play;
    play.Card = 4;
    std::string json;
    EXPECT_FALSE(JSON::TrySerialize(play, json)) << json;
    EXPECT_EQ(folder.Console, std::vector<std::string>{"[e] " + Date +
                                                       " | JSON | Cannot write a null value for property 'duel'. "
                                                       "Property requires a value."});
    play.Duel = "d";
    ASSERT_TRUE(JSON::TrySerialize(play, json));
    EXPECT_EQ(json, R"({"duel":"d","card":4})") << "an empty optional field is still left out";
}

namespace {

// A record on the helper's own rules: declared names, no family rule of its own.
struct Plain {
    // The table names no rule set, so it uses the defaults. No case supplies Note, which must keep
    // its initial text throughout.
    int Count = 0;
    std::string URLValue;
    std::string Note = "untouched";
    static const Json::RecordTable<Plain>& JsonTable() {
        static const Json::RecordTable<Plain> table{{
            Json::Field<&Plain::Count>("Count"),
            Json::Field<&Plain::URLValue>("URLValue"),
            Json::Field<&Plain::Note>("Note"),
        }};
        return table;
    }
};

}  // namespace

TEST(JSON, HelperRulesMatchMemberNamesThatDifferOnlyInCase) {
    struct Case {
        const char* Json;
        int Count;
        std::string URLValue;
    };
    // In the fourth case both spellings match Count; 4 is stored first and 5 replaces it. In the
    // fifth, "Count_" and "URL" differ from the fields by more than case, so the fields stay at 0
    // and empty and the read still succeeds.
    const Case cases[] = {
        {R"({"Count": 1, "URLValue": "a"})", 1, "a"},
        {R"({"count": 2, "urlvalue": "b"})", 2, "b"},
        {R"({"COUNT": 3, "uRlVaLuE": "c"})", 3, "c"},
        // An exact name is found whatever other spellings come before it; the later member wins.
        {R"({"count": 4, "Count": 5})", 5, ""},
        // Not a spelling of any field: ignored.
        {R"({"Count_": 6, "URL": "d"})", 0, ""},
    };
    for (const auto& c : cases) {
        Plain plain;
        ASSERT_TRUE(JSON::TryDeserialize(c.Json, plain)) << c.Json;
        EXPECT_EQ(plain.Count, c.Count) << c.Json;
        EXPECT_EQ(plain.URLValue, c.URLValue) << c.Json;
        EXPECT_EQ(plain.Note, "untouched") << c.Json;
    }
}

TEST(JSON, FamiliesWithTheirOwnRuleKeepExactMatching) {
    // The contracts' rule lowers the first letter; another spelling is not theirs.
    Summary summary;
    // Under this rule the fields are "level" and "extra". "LEVEL" and "Extra" match neither and
    // are skipped without an error, so Level stays at 0.
    ASSERT_TRUE(JSON::TryDeserialize(R"({"LEVEL": 3, "Extra": "x", "extra": "kept"})", summary));
    EXPECT_EQ(summary.Level, 0);
    EXPECT_EQ(summary.Extra, "kept");
}
