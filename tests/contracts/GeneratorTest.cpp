/*
 * Runs the Python contract generator as a child process on small schema texts and judges it by its
 * exit status, its printed text and the files it leaves. One group of tests uses check mode, where
 * a sound base schema is broken in one place per case and the complaint is compared. The other
 * group writes real output into a scratch tree and looks at includes, umbrella headers and what a
 * second run rewrites or deletes. Schemas are derived from the shared base text by replacing or
 * appending, so an edit to that text can reach many cases.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>
#include "support/TestPaths.h"

namespace {

// The status is what pclose returns, not a plain exit code, so the tests compare it only with 0.
// It stays at -1 when the process could not be started.
struct Run {
    int Status = -1;
    std::string Output;
};

// Runs the generator's checks on schema texts written to a scratch folder (fixed paths only).
Run CheckSchemas(const std::string& common, const std::string& game, const std::string& printDocument = {},
                 const std::string& twins = {}) {
    // One folder per process: other checkouts run these tests at the same time.
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("contracts_generator_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // generator opens the file.
    std::ofstream(folder / "common.schema") << common;
    std::ofstream(folder / "game.schema") << game;
    // An empty text means that there is no third schema: neither the file nor its argument is
    // made.
    if (!twins.empty()) std::ofstream(folder / "twins.schema") << twins;
    std::string command = "python3 " + ::VMR::Tests::SourceDir() + "/src/contracts/generator/contracts_gen.py --check";
    if (!printDocument.empty()) command += " --print-document " + printDocument;
    // The paths are quoted because the temporary folder's name may contain spaces. The common
    // schema comes first, as the game schema uses it.
    command += " '" + (folder / "common.schema").string() + "' '" + (folder / "game.schema").string() + "'";
    if (!twins.empty()) command += " '" + (folder / "twins.schema").string() + "'";
    // Joins the error stream to the output, so that complaints written to either one can be found
    // in the captured text.
    command += " 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (const auto read = fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, read);
    // By now the output has been read to its end, so the child cannot be stuck on a full pipe.
    // Closing waits for it to exit, and only then may its input folder be removed.
    run.Status = pclose(pipe);
    std::filesystem::remove_all(folder);
    return run;
}

// Supplies the one enum that the game schema below takes from another schema.
const std::string Common = "schema common VMR::DTO::TcgCommon\nenum ERating\n  BRONZE GOLD\n";

// A small game schema; each case below breaks one thing in it.
const std::string Game = R"(schema game VMR::DTO::TcgGame
use common
fragment FRank
  Tier ERating
fragment FCard
  Uuid text
fragment FPlayer
  Rank FRank
  Hand [FCard]
fragment FLobbyGuest on LobbySpectator
  Name text
on-exception FLobbyGuest LobbySpectator
input LookInput
  Code text
operation Look query LookInput! FPlayer sent
operation Guests query - [FLobbyGuest] unsent
order
  FCard FRank FPlayer FLobbyGuest
)";

// Changes the first occurrence only. If the text to replace is missing, it records a failure and
// returns the input unchanged; otherwise a case could run on an unbroken schema without anyone
// noticing that its edit no longer applies.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ContractGenerator, AcceptsAConsistentSchemaAndBuildsItsDocuments) {
    const auto run = CheckSchemas(Common, Game, "Look");
    EXPECT_EQ(run.Status, 0) << run.Output;
    // The expected text starts with the operation and then gives only the fragments it reaches, so
    // the guest fragment is absent. They follow the schema's order line: the card comes before the
    // rank although the player selects its rank first.
    EXPECT_EQ(run.Output,
              "\nquery Look($input: LookInput!) {\n    look(input: $input) {\n        ...FPlayer\n    }\n}\n"
              "fragment FCard on Card {\n    uuid\n}\n"
              "fragment FRank on Rank {\n    tier\n}\n"
              "fragment FPlayer on Player {\n    rank {\n        ...FRank\n    }\n    hand {\n        ...FCard\n    }\n}\n");
}

TEST(ContractGenerator, OperationAndRootNamesTakeTheirExceptions) {
    // The two exceptions act differently. With root= only the selected field is renamed, while
    // name= changes the operation's printed name and, through it, the field. The schema's own name
    // remains the one to ask for.
    const auto game = Game + "operation ShopConverGuests mutation LookInput [FLobbyGuest] sent root=shopConvertGuests\n"
                             "operation LookHl query - FCard sent name=LookHL\n";
    const auto shop = CheckSchemas(Common, game, "ShopConverGuests");
    ASSERT_EQ(shop.Status, 0) << shop.Output;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. The input has no exclamation mark in the schema, and so none in the printed
    // variable.
    EXPECT_EQ(shop.Output.rfind("\nmutation ShopConverGuests($input: LookInput) {\n    shopConvertGuests(input: $input) {\n", 0), 0u)
        << shop.Output;
    const auto look = CheckSchemas(Common, game, "LookHl");
    EXPECT_EQ(look.Output.rfind("\nquery LookHL {\n    lookHL {\n        ...FCard\n", 0), 0u) << look.Output;
}

TEST(ContractGenerator, RefusesInconsistentSchemas) {
    // The message is only a piece of the expected complaint, so the wording around it may change
    // freely.
    struct Case {
        const char* Name;
        std::string Game;
        const char* Message;
    };
    // Each text differs from the sound schema in one respect, so a refusal can be traced to it. In
    // the last case the card gains an owner of type FPlayer, which already holds cards, and the
    // two fragments then need each other.
    const Case cases[] = {
        {"unresolved type", Replace(Game, "Tier ERating", "Tier ERank"), "type 'ERank' does not resolve"},
        {"unresolved result", Replace(Game, "FPlayer sent", "FPlayers sent"), "is not a fragment"},
        {"on type without exception", Replace(Game, "on-exception FLobbyGuest LobbySpectator\n", ""),
         "breaks the naming rule"},
        {"exception disagrees", Replace(Game, "on-exception FLobbyGuest LobbySpectator", "on-exception FLobbyGuest Guest"),
         "breaks the naming rule"},
        {"order misses a fragment", Replace(Game, "FCard FRank FPlayer FLobbyGuest", "FCard FRank FPlayer"),
         "not a permutation"},
        {"order repeats a fragment", Replace(Game, "FCard FRank FPlayer FLobbyGuest", "FCard FRank FPlayer FLobbyGuest FCard"),
         "not a permutation"},
        {"order names an unknown", Replace(Game, "FCard FRank FPlayer FLobbyGuest", "FCard FRank FPlayer FLobbyGuest FDeck"),
         "not a permutation"},
        {"variable not an input", Replace(Game, "LookInput! FPlayer", "FCard! FPlayer"), "is not an input record"},
        {"copy drops an unknown field", Game + "copy Look FPlayer -deck\n", "selects no 'deck'"},
        {"cycle", Replace(Game, "  Uuid text\n", "  Uuid text\n  Owner FPlayer\n"), "cycle"},
    };
    for (const auto& test : cases) {
        // Adds the case's name to a failure, which would otherwise look the same for every round
        // of the loop.
        SCOPED_TRACE(test.Name);
        const auto run = CheckSchemas(Common, test.Game);
        EXPECT_NE(run.Status, 0);
        // A status other than 0 is not enough, since a crash or a different complaint would give
        // that too.
        EXPECT_NE(run.Output.find(test.Message), std::string::npos) << run.Output;
    }
}

TEST(ContractGenerator, OlderCopiesShapeTheirOwnDocumentOnly) {
    // The copy line drops the hand and places a new field, level, after rank, in the player
    // fragment as the Look document prints it.
    const auto game = Game + "copy Look FPlayer -hand +level>rank\n";
    const auto look = CheckSchemas(Common, game, "Look");
    ASSERT_EQ(look.Status, 0) << look.Output;
    // The card is reached only through the dropped field, so this document does not define it.
    EXPECT_EQ(look.Output.find("FCard"), std::string::npos) << look.Output;
    // The closing brace is part of the searched text: it shows that level comes directly after
    // rank and that nothing follows it.
    EXPECT_NE(look.Output.find("    rank {\n        ...FRank\n    }\n    level\n}\n"), std::string::npos) << look.Output;
}

// Plain twins of the small game schema's records.
const std::string Twins = R"(schema twins VMR::DTO::Twins
use common
twin Player game.FPlayer
  Seat int
twin Card game.FCard
twin Rank game.FRank Tier=Level
twin LobbySpectator game.FLobbyGuest
twin LookInput game.LookInput required
)";

TEST(ContractGenerator, TwinsTakeTheFieldsOfTheirSource) {
    // The unbroken twins must pass first, or the refusals below would prove nothing.
    EXPECT_EQ(CheckSchemas(Common, Game, {}, Twins).Status, 0);
    // A fragment on another schema type is held under that type's name.
    const auto guests = Replace(Game, "  Hand [FCard]\n", "  Hand [FCard]\n  Guests [FLobbyGuest]\n");
    // The player now holds guests. Its twin resolves them as LobbySpectator, the schema type named
    // by the fragment, and not by cutting the F from the fragment's name.
    EXPECT_EQ(CheckSchemas(Common, guests, {}, Twins).Status, 0);
    const auto noGuest = CheckSchemas(Common, guests, {}, Replace(Twins, "twin LobbySpectator game.FLobbyGuest\n", ""));
    EXPECT_NE(noGuest.Status, 0);
    EXPECT_NE(noGuest.Output.find("type 'LobbySpectator' does not resolve"), std::string::npos) << noGuest.Output;

    struct Case {
        const char* Name;
        std::string Twins;
        const char* Message;
    };
    // Several cases rest on what a twin inherits. The added Rank clashes because the source player
    // already brings a field of that name, and the missing card is noticed because the player's
    // hand needs it.
    const Case cases[] = {
        {"missing twin of a held record", Replace(Twins, "twin Card game.FCard\n", ""), "type 'Card' does not resolve"},
        {"unknown source record", Replace(Twins, "game.FCard\n", "game.FCards\n"), "has no record 'FCards'"},
        {"unknown source schema", Replace(Twins, "game.FCard\n", "deck.FCard\n"), "no such schema"},
        {"drop of an unknown field", Replace(Twins, "game.FCard\n", "game.FCard -Name\n"), "no field 'Name' to drop"},
        {"added field clashes", Replace(Twins, "  Seat int\n", "  Rank int\n"), "declared twice"},
        {"optional without required", Replace(Twins, "LookInput required", "LookInput optional=Code"), "needs 'required'"},
        {"optional names no field", Replace(Twins, "LookInput required", "LookInput required optional=Id"),
         "no field 'Id' to leave optional"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // The common and game schemas stay sound here, so the complaint can only come from the
        // twins.
        const auto run = CheckSchemas(Common, Game, {}, test.Twins);
        EXPECT_NE(run.Status, 0);
        EXPECT_NE(run.Output.find(test.Message), std::string::npos) << run.Output;
    }
}

// A scratch folder with the schema files and the generator's output, one per process and test.
class GeneratedTree {
public:
    explicit GeneratedTree(const std::string& name)
        : _folder(std::filesystem::path(::testing::TempDir()) /
                  ("contracts_generated_" + name + "_" + std::to_string(getpid()))) {
        // Clears what an earlier process with the same number may have left, since stale output
        // would be taken for the generator's own.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "out");
    }
    // The object owns its folder, so files that a test adds by hand inside it are removed as well,
    // also when an assertion ends the test early.
    ~GeneratedTree() { std::filesystem::remove_all(_folder); }

    std::filesystem::path Out() const { return _folder / "out"; }

    // Runs the generator on the two schema texts; `mode` is "--list" or empty (a run that writes).
    Run Generate(const std::string& common, const std::string& game, const std::string& mode = {}) const {
        // Calling this again on the same tree overwrites the schemas but leaves the output folder
        // as it is, and the tests of repeated runs depend on that.
        std::ofstream(_folder / "common.schema") << common;
        std::ofstream(_folder / "game.schema") << game;
        // Two chunks are requested, so the record tables are spread over numbered source files, of
        // which the header test reads number 0.
        std::string command = "python3 " + ::VMR::Tests::SourceDir() + "/src/contracts/generator/contracts_gen.py " +
                              mode + " --chunks 2 --out '" + Out().string() + "' '" + (_folder / "common.schema").string() +
                              "' '" + (_folder / "game.schema").string() + "' 2>&1";
        Run run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[512];
        while (const auto read = fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, read);
        // Waits for the generator to finish, so its files are complete when the caller looks at
        // them.
        run.Status = pclose(pipe);
        return run;
    }

    std::string Read(const std::string& relative) const {
        // A file that cannot be opened reads as empty text. A test that wants some word to be
        // absent should first make sure that the text is not empty.
        std::ifstream in(Out() / relative);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every file below the output folder except the generator's own list, relative to it.
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Out())) {
            // Paths are taken relative to the output folder, so they can be compared directly with
            // the names the generator lists.
            const auto relative = std::filesystem::relative(entry.path(), Out()).string();
            // Folders are left out, as is the list at the top of the tree, which the generator
            // does not name among its files.
            if (entry.is_regular_file() && relative != "contracts.files") files.insert(relative);
        }
        return files;
    }

private:
    std::filesystem::path _folder;
};

// Order and repeated lines are lost in the set, so two listings are equal when they name the same
// files.
std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

// The small game schema with a record that carries raw JSON and one that carries a date.
const std::string GameWithValues =
    Game + "record FCardNote\n  Payload json\n  At datetime?\nrecord Stamp\n  At datetime\n  Card FCard\n";

TEST(ContractGenerator, EachRecordAndOperationHeaderIncludesOnlyWhatItUses) {
    const GeneratedTree tree("headers");
    const auto run = tree.Generate(Common, GameWithValues);
    ASSERT_EQ(run.Status, 0) << run.Output;

    struct Case {
        const char* File;
        std::vector<std::string> Includes;
        std::vector<std::string> Excludes;
    };
    const Case cases[] = {
        {"contracts/game/records/FPlayer.h",
         {"\"contracts/game/records/FRank.h\"", "\"contracts/game/records/FCard.h\"", "<optional>", "<vector>"},
         {"GameRecords.h", "boost/json", "DateTime.h", "FLobbyGuest", "CommonEnums.h"}},
        {"contracts/game/records/FRank.h", {"\"contracts/common/CommonEnums.h\""}, {"records/", "boost/json", "<string>"}},
        {"contracts/game/records/FCardNote.h", {"<boost/json/value.hpp>", "\"utils/DateTime.h\"", "<optional>"}, {"records/"}},
        {"contracts/game/records/Stamp.h", {"\"utils/DateTime.h\"", "\"contracts/game/records/FCard.h\""},
         {"boost/json", "FPlayer"}},
        {"contracts/game/operations/LookGQL.h",
         {"\"contracts/game/records/LookInput.h\"", "\"contracts/game/records/FPlayer.h\"", "\"contracts/OperationRequest.h\""},
         {"GameRecords.h", "FLobbyGuest", "operations/", "<vector>"}},
        {"contracts/game/operations/GuestsGQL.h", {"\"contracts/game/records/FLobbyGuest.h\"", "<vector>"},
         {"GameRecords.h", "LookInput", "FPlayer"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.File);
        const auto text = tree.Read(test.File);
        // Needed before the exclusions, because an empty text contains none of the unwanted words
        // and would pass them all.
        ASSERT_FALSE(text.empty());
        // A wanted header is searched for as a whole include directive.
        for (const auto& include : test.Includes) EXPECT_NE(text.find("#include " + include), std::string::npos) << include;
        // An unwanted word must not occur anywhere in the text, comments included. "records/" for
        // FRank.h thus rules out every other record header at once.
        for (const auto& word : test.Excludes) EXPECT_EQ(text.find(word), std::string::npos) << word << "\n" << text;
    }
    // The operation's class and its nested records are declared in its own header.
    EXPECT_NE(tree.Read("contracts/game/operations/LookGQL.h").find("class LookGQL {"), std::string::npos);

    // The umbrellas list the whole schema, and the operation listing stays with the operations.
    const auto records = tree.Read("contracts/game/GameRecords.h");
    for (const char* name : {"FRank", "FCard", "FPlayer", "FLobbyGuest", "LookInput", "FCardNote", "Stamp"})
        EXPECT_NE(records.find(std::string("#include \"contracts/game/records/") + name + ".h\""), std::string::npos) << name;
    const auto operations = tree.Read("contracts/game/GameOperations.h");
    EXPECT_NE(operations.find("#include \"contracts/game/operations/LookGQL.h\""), std::string::npos);
    EXPECT_NE(operations.find("#include \"contracts/game/operations/GuestsGQL.h\""), std::string::npos);
    // The declaration is looked for in the umbrella header, where code that lists the operations
    // finds it.
    EXPECT_NE(operations.find("const std::vector<OperationListing>& Operations();"), std::string::npos);

    // A table chunk includes the records it defines, not the whole schema.
    const auto chunk = tree.Read("contracts/game/GameTables0.cpp");
    EXPECT_EQ(chunk.find("GameRecords.h"), std::string::npos) << chunk;
    EXPECT_NE(chunk.find("#include \"contracts/game/records/"), std::string::npos) << chunk;

    // The list that the build takes its byproducts from is exactly what a run writes.
    const auto listed = tree.Generate(Common, GameWithValues, "--list");
    ASSERT_EQ(listed.Status, 0) << listed.Output;
    // Compares sets in both directions, so a file written but not listed fails just as one listed
    // but not written.
    EXPECT_EQ(Lines(listed.Output), tree.Files());
}

TEST(ContractGenerator, RewritesOnlyChangedFilesAndRemovesWhatTheSchemaNoLongerHas) {
    const GeneratedTree tree("rerun");
    // The first run fills the tree from the unchanged schema; the later checks measure the second
    // run against it.
    ASSERT_EQ(tree.Generate(Common, Game).Status, 0);
    // Dated back, so that a rewrite shows whatever the clock's resolution.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Every file gets the same past time, so any other time afterwards means that the file was
    // written again.
    for (const auto& file : tree.Files()) std::filesystem::last_write_time(tree.Out() / file, old);
    // A file the generator never wrote stays, whatever its folder.
    std::ofstream(tree.Out() / "contracts/game/records/Handwritten.h") << "// kept\n";
    std::ofstream(tree.Out() / "outside.txt") << "kept\n";

    // The card gains a field and the guests' operation and fragment are gone.
    auto game = Replace(Game, "  Uuid text\n", "  Uuid text\n  Level int\n");
    // The operation, the fragment, its naming exception and its place in the order have to go
    // together, because a leftover mention would make the schema inconsistent and the run would be
    // refused.
    game = Replace(game, "operation Guests query - [FLobbyGuest] unsent\n", "");
    game = Replace(game, "fragment FLobbyGuest on LobbySpectator\n  Name text\non-exception FLobbyGuest LobbySpectator\n", "");
    // Only the order line still ends in this name, so the first match is the right one.
    game = Replace(game, " FLobbyGuest\n", "\n");
    const auto run = tree.Generate(Common, game);
    ASSERT_EQ(run.Status, 0) << run.Output;

    const auto rewritten = [&](const char* file) { return std::filesystem::last_write_time(tree.Out() / file) != old; };
    EXPECT_TRUE(rewritten("contracts/game/records/FCard.h"));
    // The rank did not change, so its header must keep the old time. An unchanged file that is
    // written again would set off needless rebuilding.
    EXPECT_FALSE(rewritten("contracts/game/records/FRank.h"));
    // The operation's header includes the player and not the card, so the card's new field does
    // not reach it.
    EXPECT_FALSE(rewritten("contracts/game/operations/LookGQL.h"));
    EXPECT_FALSE(std::filesystem::exists(tree.Out() / "contracts/game/records/FLobbyGuest.h"));
    EXPECT_FALSE(std::filesystem::exists(tree.Out() / "contracts/game/operations/GuestsGQL.h"));
    EXPECT_TRUE(std::filesystem::exists(tree.Out() / "contracts/game/records/Handwritten.h"));
    EXPECT_EQ(tree.Read("contracts/game/GameRecords.h").find("FLobbyGuest"), std::string::npos);

    // A list that names paths outside the generated contracts never makes the generator delete them.
    std::ofstream(tree.Out() / "contracts.files") << "../victim.txt\noutside.txt\n" << (tree.Out() / "outside.txt").string()
                                                  << "\ncontracts/../outside.txt\n";
    // Lies beside the output folder but still inside the scratch folder, so the tree removes it at
    // the end.
    std::ofstream(tree.Out() / "../victim.txt") << "kept\n";
    ASSERT_EQ(tree.Generate(Common, game).Status, 0);
    // The planted list names this file plainly, by its absolute path, and by a path that begins
    // with contracts/ and climbs out again. The last one would get past a check of the beginning
    // alone.
    EXPECT_TRUE(std::filesystem::exists(tree.Out() / "outside.txt"));
    EXPECT_TRUE(std::filesystem::exists(tree.Out() / "../victim.txt"));
    const auto listed = tree.Generate(Common, game, "--list");
    // The run has replaced the planted list with the true one, so the foreign paths are gone from
    // it and cannot be acted on by a later run.
    EXPECT_EQ(Lines(tree.Read("contracts.files")), Lines(listed.Output));
}

}  // namespace
