/*
 * Tests the pool of cards shown on loading screens and the scaling of foil intensity. The pool
 * tests write their own small catalogue to a temporary folder, so the exact number of usable cards
 * is known. Initialize alone builds nothing: the pool is made once a pick asks for cards, and
 * picks made earlier or later wait for it. The foil test stands apart and reads the real material
 * library from the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardsWorld.h"
#include "cards/FoilService.h"
#include "cards/LoadingCardsService.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR;
using Core::Services::Cards::LoadingCardsService;
using Platform::LogLevel;
using CardModel = Core::Services::Cards::CardModel;

// Compares cards by address, not by content, which is how the tests tell a shared model from an
// equal copy.
std::set<const CardModel*> Objects(const std::vector<std::shared_ptr<CardModel>>& cards) {
    std::set<const CardModel*> objects;
    for (const auto& card : cards) objects.insert(card.get());
    return objects;
}

// A catalogue of 100 season-4 cards after two of season 1; the first 64 of season 4 hold three blank keys.
std::filesystem::path SeasonCatalogue(const std::filesystem::path& folder) {
    const auto catalogs = folder / "catalogs";
    std::filesystem::create_directories(catalogs);
    std::ofstream cards(catalogs / "map-cards.json");
    cards << "{";
    // The comma is written before an entry, so the first entry passes false and each later one
    // true. Otherwise the file would not be valid JSON.
    const auto entry = [&](const std::string& key, int season, bool comma) {
        cards << (comma ? "," : "") << "\"" << key << "\": {\"ian\": \"" << key << "\", \"season\": " << season
              << ", \"set\": 1, \"type\": \"BATTLE\", \"faction\": \"IRON_DUSK\", \"rarity\": \"COMMON\", \"elements\": [\"FIRE\"]}";
    };
    entry("1020110001001", 1, false);
    entry("1020110002001", 1, true);
    for (int i = 0; i < 100; ++i) {
        // Indexes 5, 30 and 63 all lie within the first 64, the last of them right at the edge.
        const bool blank = i == 5 || i == 30 || i == 63;
        // The blank keys differ in length so that they stay three distinct JSON keys: 5 gives 6
        // spaces, 30 gives 3 and 63 gives 1. The other keys end in the index, so i = 62 becomes
        // 1020410010062.
        entry(blank ? std::string(static_cast<size_t>(i % 7 + 1), ' ') : "10204100" + std::to_string(10000 + i), 4, true);
    }
    cards << "}";
    // The other catalogues are present but empty. Each temporary stream closes at the end of its
    // statement.
    for (const char* name : {"list-catalog.json", "map-chests.json", "map-mint-passes.json", "map-souvenir-cards.json", "map-shop-items.json"})
        std::ofstream(catalogs / name) << "{}";
    // The cards stream is a local, so it is flushed and closed on return, before the caller hands
    // the folder to CardsWorld.
    return folder;
}

// World sits behind a pointer because its catalogue has to be written to Folder first, in the
// constructor body. Loop and Folder are declared ahead of World and Loading and so outlive both.
class LoadingCardsServiceTest : public ::testing::Test {
protected:
    LoadingCardsServiceTest() {
        World = std::make_unique<Tests::CardsWorld>(Loop, SeasonCatalogue(Folder.Path()).string());
        EXPECT_TRUE(World->TextsReady());
        Loading = std::make_unique<LoadingCardsService>(World->Catalogs, *World->Cards, World->Localization);
    }
    // Disposes the service while the world and the loop it works with are still alive.
    ~LoadingCardsServiceTest() override { Loading->Dispose(); }

    Platform::TestLoop Loop;
    TempDirectory Folder;
    std::unique_ptr<Tests::CardsWorld> World;
    std::unique_ptr<LoadingCardsService> Loading;
};

TEST_F(LoadingCardsServiceTest, PoolHoldsTheFirst64SeasonFourCardsThatConvert) {
    // Drops what the set-up logged, so that the lines counted further down come from the service's
    // own work.
    World->Log.Lines.clear();
    Loading->Initialize();
    // Nothing is made before a loading screen asks for its cards.
    Loop.StepFrames(30);
    EXPECT_FALSE(Loading->IsReady());
    for (const LogLevel level : {LogLevel::Warning, LogLevel::Info})
        for (const auto& line : World->Lines(level)) EXPECT_FALSE(line.starts_with("LoadingCardsService")) << line;

    // Asking for more than the pool holds gives the whole pool: 64 candidates less 3 blank keys =
    // 61 cards, without repeats to make up the 100.
    const auto all = World->Run(Loading->GetRandomStaticCardAsync(100, {}));
    EXPECT_TRUE(Loading->IsReady());
    const auto warnings = World->Lines(LogLevel::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.starts_with("LoadingCardsService | Failed to create static card "); }),
              3);
    const auto info = World->Lines(LogLevel::Info);
    EXPECT_NE(std::find(info.begin(), info.end(), "LoadingCardsService | 61 loading cards availables!"), info.end());
    ASSERT_EQ(all.size(), 61u);
    std::set<std::string> ians;
    for (const auto& card : all) ians.insert(card->IAN.value_or(""));
    EXPECT_EQ(ians.size(), 61u);
    EXPECT_EQ(ians.count("1020110001001"), 0u);
    EXPECT_EQ(ians.count("1020410010064"), 0u) << "past the first 64";
    // Index 62 is the last usable card, since index 63 is blank.
    EXPECT_EQ(ians.count("1020410010062"), 1u);

    const auto five = World->Run(Loading->GetRandomStaticCardAsync(5, {}));
    ASSERT_EQ(five.size(), 5u);
    std::set<std::string> distinct;
    for (const auto& card : five) distinct.insert(card->IAN.value_or(""));
    // Five distinct ids show that a single pick does not draw the same card twice.
    EXPECT_EQ(distinct.size(), 5u);

    // Every pick hands out the pool's own models: a second draw of all gives the same objects.
    const auto again = World->Run(Loading->GetRandomStaticCardAsync(100, {}));
    const auto first = Objects(all);
    EXPECT_EQ(Objects(again), first);
    for (const auto& card : five) EXPECT_EQ(first.count(card.get()), 1u) << card->IAN.value_or("");
}

// Initialize has not been called at first, so the pick stays pending until its token ends it. The
// second pick is also made before Initialize and must complete once the pool is built.
TEST_F(LoadingCardsServiceTest, PicksWaitForThePoolAndEndWithTheirToken) {
    Platform::CancellationTokenSource cancel;
    auto waiting = Loading->GetRandomStaticCardAsync(5, cancel.Token());
    Loop.StepFrames(5);
    EXPECT_FALSE(waiting.IsCompleted());
    cancel.Cancel();
    // The cancelled wait is given frames to notice its token.
    Loop.StepFrames(2);
    EXPECT_TRUE(waiting.IsCanceled());

    auto later = Loading->GetRandomStaticCardAsync(3, {});
    Loading->Initialize();
    ASSERT_TRUE(Loop.RunUntil([&] { return later.IsCompleted(); }, 200));
    EXPECT_EQ(later.Result().size(), 3u);
}

// The default catalogue leaves the service without a pool. It logs an error and stays not ready,
// and a pick goes on waiting instead of returning an empty list, so a caller needs a token to get
// out.
TEST(LoadingCardsServiceEmpty, NoSeasonFourCardsLeavesThePoolUnbuilt) {
    Platform::TestLoop loop;
    Tests::CardsWorld world(loop);
    ASSERT_TRUE(world.TextsReady());
    LoadingCardsService loading(world.Catalogs, *world.Cards, world.Localization);
    loading.Initialize();
    Platform::CancellationTokenSource cancel;
    auto pick = loading.GetRandomStaticCardAsync(3, cancel.Token());
    loop.StepFrames(60);
    EXPECT_FALSE(loading.IsReady());
    EXPECT_FALSE(pick.IsCompleted());
    // Ends the pending pick before the service is disposed and the loop goes away.
    cancel.Cancel();
    loop.StepFrames(2);
    const auto errors = world.Lines(LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "LoadingCardsService | Failed to load static cards from catalog."), errors.end());
    loading.Dispose();
}

TEST(FoilServiceTest, StoredIntensityScalesTheFoilMaterials) {
    auto assets = Core::Services::Addressables::EditorAssets::Load(::VMR::Tests::SourceDir() + "/data");
    ASSERT_TRUE(assets);
    auto materials = Core::Services::Addressables::MaterialsExtrasLibrary::Load(::VMR::Tests::SourceDir() + "/data/MaterialsExtrasLibrary.json",
                                                                             *assets);
    ASSERT_TRUE(materials);
    Core::Services::Cards::FoilService foil(*materials);
    struct Case {
        float Stored;
        float Alpha;
    };
    // The material's alpha is the stored value times 0.6: 0.5 gives 0.3 and 1.0 gives 0.6. The
    // case of 0 comes last on purpose of the check after the loop, which expects the UI alpha
    // still at 0.
    for (const Case c : {Case{0.5f, 0.3f}, Case{1.0f, 0.6f}, Case{0.0f, 0.0f}}) {
        foil.SetFoilIntensityUI(c.Stored);
        EXPECT_FLOAT_EQ(materials->FoilInUI->GetFloat("_Alpha"), c.Alpha);
    }
    foil.SetFoilIntensityGame(0.8f);
    // 0.8 * 0.6 = 0.48. The UI material keeps its 0, so the two setters do not touch each other's
    // material.
    EXPECT_FLOAT_EQ(materials->FoilInGame->GetFloat("_Alpha"), 0.48f);
    EXPECT_FLOAT_EQ(materials->FoilInUI->GetFloat("_Alpha"), 0.0f);
}

}  // namespace
