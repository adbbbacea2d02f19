#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include "support/TestPaths.h"

namespace {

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
    std::ofstream(folder / "common.schema") << common;
    std::ofstream(folder / "game.schema") << game;
    if (!twins.empty()) std::ofstream(folder / "twins.schema") << twins;
    std::string command = "python3 " + ::VMR::Tests::SourceDir() + "/src/contracts/generator/contracts_gen.py --check";
    if (!printDocument.empty()) command += " --print-document " + printDocument;
    command += " '" + (folder / "common.schema").string() + "' '" + (folder / "game.schema").string() + "'";
    if (!twins.empty()) command += " '" + (folder / "twins.schema").string() + "'";
    command += " 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (const auto read = fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, read);
    run.Status = pclose(pipe);
    std::filesystem::remove_all(folder);
    return run;
}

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

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ContractGenerator, AcceptsAConsistentSchemaAndBuildsItsDocuments) {
    const auto run = CheckSchemas(Common, Game, "Look");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output,
              "\nquery Look($input: LookInput!) {\n    look(input: $input) {\n        ...FPlayer\n    }\n}\n"
              "fragment FCard on Card {\n    uuid\n}\n"
              "fragment FRank on Rank {\n    tier\n}\n"
              "fragment FPlayer on Player {\n    rank {\n        ...FRank\n    }\n    hand {\n        ...FCard\n    }\n}\n");
}

TEST(ContractGenerator, OperationAndRootNamesTakeTheirExceptions) {
    const auto game = Game + "operation ShopConverGuests mutation LookInput [FLobbyGuest] sent root=shopConvertGuests\n"
                             "operation LookHl query - FCard sent name=LookHL\n";
    const auto shop = CheckSchemas(Common, game, "ShopConverGuests");
    ASSERT_EQ(shop.Status, 0) << shop.Output;
    EXPECT_EQ(shop.Output.rfind("\nmutation ShopConverGuests($input: LookInput) {\n    shopConvertGuests(input: $input) {\n", 0), 0u)
        << shop.Output;
    const auto look = CheckSchemas(Common, game, "LookHl");
    EXPECT_EQ(look.Output.rfind("\nquery LookHL {\n    lookHL {\n        ...FCard\n", 0), 0u) << look.Output;
}

TEST(ContractGenerator, RefusesInconsistentSchemas) {
    struct Case {
        const char* Name;
        std::string Game;
        const char* Message;
    };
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
        SCOPED_TRACE(test.Name);
        const auto run = CheckSchemas(Common, test.Game);
        EXPECT_NE(run.Status, 0);
        EXPECT_NE(run.Output.find(test.Message), std::string::npos) << run.Output;
    }
}

TEST(ContractGenerator, OlderCopiesShapeTheirOwnDocumentOnly) {
    const auto game = Game + "copy Look FPlayer -hand +level>rank\n";
    const auto look = CheckSchemas(Common, game, "Look");
    ASSERT_EQ(look.Status, 0) << look.Output;
    // The card is reached only through the dropped field, so this document does not define it.
    EXPECT_EQ(look.Output.find("FCard"), std::string::npos) << look.Output;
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
    EXPECT_EQ(CheckSchemas(Common, Game, {}, Twins).Status, 0);
    // A fragment on another schema type is held under that type's name.
    const auto guests = Replace(Game, "  Hand [FCard]\n", "  Hand [FCard]\n  Guests [FLobbyGuest]\n");
    EXPECT_EQ(CheckSchemas(Common, guests, {}, Twins).Status, 0);
    const auto noGuest = CheckSchemas(Common, guests, {}, Replace(Twins, "twin LobbySpectator game.FLobbyGuest\n", ""));
    EXPECT_NE(noGuest.Status, 0);
    EXPECT_NE(noGuest.Output.find("type 'LobbySpectator' does not resolve"), std::string::npos) << noGuest.Output;

    struct Case {
        const char* Name;
        std::string Twins;
        const char* Message;
    };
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
        const auto run = CheckSchemas(Common, Game, {}, test.Twins);
        EXPECT_NE(run.Status, 0);
        EXPECT_NE(run.Output.find(test.Message), std::string::npos) << run.Output;
    }
}

}  // namespace
