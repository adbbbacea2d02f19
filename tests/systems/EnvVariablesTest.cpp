/*
 * Checks the key and value record that holds the build's environment variables: lookups, edits,
 * the environment name derived from a define symbol, and loading from JSON. Most tests build a
 * record in memory through With and ask it directly, while the last one goes through files.
 * Entries form an ordered list in which a key may occur twice, so position decides which entry a
 * call touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "systems/env/EnvVariables.h"
#include "TempFolder.h"
#include "support/TestPaths.h"

using VMR::Core::Systems::Env::EnvVariable;
using VMR::Core::Systems::Env::EnvVariables;

namespace {
// Fills the list directly instead of through Set, which is what allows duplicate keys.
EnvVariables With(std::vector<EnvVariable> variables) {
    EnvVariables record;
    record.Variables = std::move(variables);
    return record;
}
}  // namespace

TEST(EnvVariables, ParseBoolIsTrueOnlyForTheWordTrue) {
    // Blanks around the word and its letter case are ignored, so " TRUE " counts; "1" and "yes" do
    // not.
    const auto record = With({{"A", " TRUE "}, {"B", "yes"}, {"C", "1"}, {"D", ""}, {"E", "False"}, {"F", "true"}});
    const std::vector<std::pair<std::string, bool>> cases = {
        {"A", true}, {"B", false}, {"C", false}, {"D", false}, {"E", false}, {"F", true}, {"missing", false}, {"", false}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(record.ParseBool(key), expected) << key;
}

TEST(EnvVariables, TheFirstOfTwoEntriesWinsAndRemoveOfAListTakesBoth) {
    auto record = With({{"K", "first"}, {"Empty", ""}, {"K", "second"}, {"Other", "o"}});
    EXPECT_EQ(record.Get("K"), "first");
    EXPECT_EQ(record.Get("Empty"), "");
    // Keys are case-sensitive, and an unknown or blank key gives an empty text, the same as a
    // stored empty value.
    EXPECT_EQ(record.Get("k"), "");
    EXPECT_EQ(record.Get(" "), "");
    record.Set("K", "changed");
    EXPECT_EQ(record.Variables[0].Value, "changed");
    EXPECT_EQ(record.Variables[2].Value, "second");
    record.Set("New", "n");
    // A blank key is ignored, so the four entries grow to five through "New" alone.
    record.Set("", "ignored");
    EXPECT_EQ(record.Variables.back().Key, "New");
    EXPECT_EQ(record.Variables.size(), 5u);

    // Works on a copy, so the record itself still has both "K" entries for the list removal below.
    auto single = record;
    single.Remove("K");
    EXPECT_EQ(single.Get("K"), "second");
    record.Remove(std::vector<std::string>{"K", "Other"});
    EXPECT_EQ(record.Get("K"), "");
    // Five entries less two "K" and one "Other" leave "Empty" and "New".
    EXPECT_EQ(record.Variables.size(), 2u);
}

TEST(EnvVariables, EnvironmentNameIsTheLastPieceOfTheDefineSymbol) {
    // The text after the underscore gets a capital first letter and keeps the rest: "APP_dev1"
    // gives "Dev1", "APP_x" gives "X".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"APP_LIVE", "LIVE"}, {"APP_DEV2", "DEV2"}, {"LIVE", "LIVE"}, {"APP_", ""}, {"", ""}, {"APP_x", "X"}, {"APP_dev1", "Dev1"}};
    for (const auto& [symbol, expected] : cases)
        EXPECT_EQ(With({{std::string(EnvVariables::KEY_SCRIPTING_SYMBOLS), symbol}}).GetEnvName(), expected) << symbol;
}

TEST(EnvVariables, LoadsTheShippedRecordAndRefusesBrokenOnes) {
    auto shipped = EnvVariables::Load(::VMR::Tests::SourceDir() + "/data/" + std::string(EnvVariables::FILE_NAME));
    ASSERT_TRUE(shipped.has_value());
    EXPECT_FALSE(shipped->ParseBool(EnvVariables::KEY_IS_EXTERNAL_TEST));
    EXPECT_EQ(shipped->Get(EnvVariables::KEY_SCRIPTING_SYMBOLS), EnvVariables::SYMBOLS_DEFAULT);

    TempFolder folder;
    // A missing file and one with cut-off JSON both give an empty optional, not an empty record.
    EXPECT_FALSE(EnvVariables::Load((folder.Path() / "missing.json").string()).has_value());
    TempFolder::Write(folder.Path() / "broken.json", R"({"Variables":[{"Key":)");
    EXPECT_FALSE(EnvVariables::Load((folder.Path() / "broken.json").string()).has_value());
    TempFolder::Write(folder.Path() / "good.json", R"({"Variables":[{"Key":"IS_EXTERNAL_TEST","Value":"True"}]})");
    const auto good = EnvVariables::Load((folder.Path() / "good.json").string());
    ASSERT_TRUE(good.has_value());
    EXPECT_TRUE(good->ParseBool(EnvVariables::KEY_IS_EXTERNAL_TEST));
}
