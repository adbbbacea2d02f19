/*
 * Exercises CatalogsService against fixture folders and the shipped data: parsing, lookups by key,
 * scans, unreadable files, early disposal, awaited lookups, runes and prefetched parses. A test
 * points the process-wide read-only data path at a folder, calls Initialize() and steps the
 * TestLoop, since results arrive on the loop and not inside the call. Failures inside the service
 * show up as captured log lines, so many tests check both the answers and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CatalogsService.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::Core::Services::Catalogs;
using namespace VMR::DTO::TcgCommon;
using VMR::Core::Services::Cards::CardModel;
using VMR::Platform::Application;
using VMR::Platform::LogLevel;
using VMR::Platform::TestLoop;
using VMR::Tests::LogCapture;

// GoogleTest builds a new fixture for each test, so log, loop and service start fresh, but the
// data path is shared by the whole process. Log and Loop are declared before Catalogs and
// therefore outlive it.
class CatalogsServiceTest : public ::testing::Test {
protected:
    // Runs while the loop still exists. It also runs for tests that never call Initialize(), so
    // Dispose() has to accept a service that was not started.
    ~CatalogsServiceTest() override {
        Catalogs.Dispose();
        Application::SetReadOnlyDataPath({});
    }
    // A failed ASSERT here leaves Load() alone, not the calling test, which carries on with a
    // service that is not ready.
    void Load(const std::string& fixture) {
        Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/" + fixture);
        Catalogs.Initialize();
        ASSERT_TRUE(Loop.RunUntil([&] { return Catalogs.IsReady(); }, 100));
    }
    std::vector<std::string> Errors() const { return Log.LinesAt(LogLevel::Error); }
    // Matches the whole text of a line at whatever level it was written.
    bool Logged(const std::string& line) const {
        for (const auto& entry : Log.Lines)
            if (entry.second == line) return true;
        return false;
    }

    LogCapture Log;
    TestLoop Loop;
    CatalogsService Catalogs;
};

TEST_F(CatalogsServiceTest, ReadsEveryCatalogueAndCountsShopItemsBeforeSouvenirCards) {
    Load("complete");
    EXPECT_TRUE(Logged("CatalogsService | 5 card(s), 4 iv(s), 4 chest(s), 1 mint pass(es), 5 shop item(s) and 1 "
                       "souvenir card(s) in catalogs!"));
    EXPECT_TRUE(Errors().empty());

    // Lookups hand back a pointer, null when nothing matches, so the test stops here before
    // reading through it.
    const auto* card = Catalogs.GetCard("1020110001001");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->RootIan, "1020110001001");
    EXPECT_EQ(card->Subid, 1);
    EXPECT_EQ(card->Series, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(card->PhysicalMax, 150);
    EXPECT_EQ(card->Rarity, CardRarity::RARE);
    EXPECT_EQ(card->BaseRarity, CardRarity::UNCOMMON);
    EXPECT_EQ(card->Advancement, CardAdvancement::STANDARD);
    EXPECT_EQ(card->Faction, CardFaction::KORVELL);
    EXPECT_EQ(card->Elements, (std::vector<CardElement>{CardElement::FIRE, CardElement::WATER}));
    EXPECT_EQ(card->WhereToObtain, (std::vector<CardObtention>{CardObtention::STORE, CardObtention::CRAFTING}));
    EXPECT_EQ(VMR::Core::Utils::DateTimeFormat::ToIso8601(card->NumberingDate), "2023-04-02T10:30:00Z");
    EXPECT_TRUE(card->Craftable);
    // A missing list stays absent; an empty one is empty.
    EXPECT_FALSE(Catalogs.GetCard("1020110001002")->Elements.has_value());
    EXPECT_EQ(Catalogs.GetCard("4010110002001")->Elements, std::vector<CardElement>{});
    EXPECT_EQ(Catalogs.GetCard("4010110002001")->Type, CardType::FIELD);

    const auto* chest = Catalogs.GetChest("2010000000001");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->NbPack, 3);
    EXPECT_FLOAT_EQ(chest->UsdPrice, 4.99f);
    // Presence and size are asserted before indexing, because reading an absent optional or a
    // missing element would be undefined behaviour.
    ASSERT_TRUE(chest->CardOdds.has_value());
    ASSERT_EQ(chest->CardOdds->size(), 2u);
    EXPECT_FLOAT_EQ((*chest->CardOdds)[0].Odds, 70.5f);
    EXPECT_EQ(chest->CardBlockchainState, BlockchainState::MINTABLE);
    EXPECT_EQ(chest->WhereToObtain, Models::ChestObtainType::SHOP);
    EXPECT_EQ(chest->DisplayType, EDisplayType::PACK);
    EXPECT_FALSE(chest->EndDate.has_value());
    EXPECT_TRUE(Catalogs.GetChest("2010000000003")->EndDate.has_value());
    // Item types 0 and 3 are mint passes, not card chests.
    EXPECT_EQ(Catalogs.GetChest("2010000000002")->ItemType, 0);
    EXPECT_EQ(Catalogs.GetChest("2010000000003")->ItemType, 3);

    EXPECT_EQ(Catalogs.GetMintPass("3010000000001")->SubId, 4);
    EXPECT_EQ(Catalogs.GetSouvenirCard("5010000000001")->Grade, "S");

    const auto* item = Catalogs.GetShopItem("store_bundle_01");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->PriceArk, 0.0f);
    EXPECT_EQ(item->Serie, ECardSerie::S4_PERMANENT);
    // An absent limit is kept apart from a number: the daily limit has no value here, while the
    // all-time limit is 2.
    EXPECT_FALSE(item->LimitedDaily.has_value());
    EXPECT_EQ(item->LimitedAllTime, 2);
    ASSERT_TRUE(item->Rewards.has_value());
    ASSERT_EQ(item->Rewards->size(), 1u);
    EXPECT_EQ((*item->Rewards)[0].Type, RewardType::CHESTS);
    EXPECT_EQ((*item->Rewards)[0].Count, 2);
    EXPECT_EQ(item->Localizations->at("en").Name, "Bundle");
    EXPECT_EQ((*item->Prices)[0].Provider, Models::CatalogShopItemPriceProvider::APPLE);
    EXPECT_TRUE(Catalogs.GetShopItem("ark_pack_small")->IsGlobal);
}

// Card keys longer than an IAN are cut to its 13 characters: the 32-character id
// 1020110001001-1-KORVELL-FIRE-3-S and the 14-character 1020110001001X both become 1020110001001.
// An 11-character key stays whole, so SHORT12345X does not find SHORT12345. Variant ids and SKUs
// are compared in full.
TEST_F(CatalogsServiceTest, LookupsByKey) {
    Load("complete");
    const auto* card = Catalogs.GetCard("1020110001001");
    const auto* shortCard = Catalogs.GetCard("SHORT12345");
    // Untyped pointers let cards, variants and shop items share one table; a row passes when both
    // sides are the same object, or both null.
    struct Case {
        const char* Name;
        const void* Found;
        const void* Expected;
    };
    const Case cases[] = {
        {"catalogue id finds its card", Catalogs.GetCard("1020110001001-1-KORVELL-FIRE-3-S"), card},
        {"14 characters cut to the IAN", Catalogs.GetCard("1020110001001X"), card},
        {"10 characters used as they are", Catalogs.GetCard("SHORT12345"), shortCard},
        {"11 characters are not cut", Catalogs.GetCard("SHORT12345X"), nullptr},
        {"10-character prefix of an IAN", Catalogs.GetCard("1020110001"), nullptr},
        {"variant by full id", Catalogs.GetIv("1020110001001-1-KORVELL-FIRE-3-S"),
         Catalogs.GetIv("1020110001001-1-KORVELL-FIRE-3-S")},
        {"variant by bare IAN", Catalogs.GetIv("1020110001001"), nullptr},
        {"variant id is never cut", Catalogs.GetIv("1020110001001-1-KORVELL-FIRE-3-SX"), nullptr},
        {"20-character SKU", Catalogs.GetShopItem("store_bundle_0000020"), Catalogs.GetShopItem("store_bundle_0000020")},
        {"SKU is never cut", Catalogs.GetShopItem("store_bundle_"), nullptr},
        {"empty key", Catalogs.GetCard(""), nullptr},
        {"blank key", Catalogs.GetCard("   "), nullptr},
        {"blank SKU", Catalogs.GetShopItem("\t"), nullptr},
        {"letter case counts", Catalogs.GetShopItem("FREE_GIFT"), nullptr},
    };
    // Some rows compare a lookup with itself and would also pass if both sides were null. These
    // assertions rule that out. The long SKU matters too: cut to 13 characters,
    // store_bundle_0000020 would be store_bundle_, which finds nothing.
    ASSERT_NE(card, nullptr);
    ASSERT_NE(shortCard, nullptr);
    ASSERT_NE(Catalogs.GetIv("1020110001001-1-KORVELL-FIRE-3-S"), nullptr);
    ASSERT_NE(Catalogs.GetShopItem("store_bundle_0000020"), nullptr);
    for (const auto& c : cases) EXPECT_EQ(c.Found, c.Expected) << c.Name;
    EXPECT_EQ(Catalogs.GetIv("1020110001001-1-KORVELL-FIRE-3-S")->NominalPower, 120);
}

TEST_F(CatalogsServiceTest, ScansKeepFileOrder) {
    Load("complete");
    // Comparing addresses shows that the scan returns the stored entry and not a copy of it.
    EXPECT_EQ(Catalogs.GetChestByName("starter"), Catalogs.GetChest("2010000000001"));
    // An absent name is a valid question with its own answer, unlike an unknown name, which gives
    // null.
    EXPECT_EQ(Catalogs.GetChestByName(std::nullopt), Catalogs.GetChest("2010000000002"));
    EXPECT_EQ(Catalogs.GetChestByName("nothing"), nullptr);
    // 1020110001002 comes before 1020110001001, so a container that sorted its keys would fail
    // here.
    EXPECT_EQ(Catalogs.GetCardsFromSeason(1),
              (std::vector<std::string>{"1020110001002", "1020110001001", "1020110001003", "SHORT12345"}));
    EXPECT_EQ(Catalogs.GetCardsFromSeason(4), std::vector<std::string>{"4010110002001"});
    // 1020110001001 has the Series values 1 and 2 but is listed under season 1 alone: a 2 in
    // Series does not place a card in season 2. The four cards above and the one of season 4 make
    // up the five in the fixture.
    EXPECT_TRUE(Catalogs.GetCardsFromSeason(2).empty());
    // The root is a stored field, not a shared prefix: 1020110001003 begins with the same ten
    // digits and is still left out. The root card itself counts as one of its versions.
    const auto versions = Catalogs.GetCardsFromRootIAN("1020110001001");
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0], Catalogs.GetCard("1020110001002"));
    EXPECT_EQ(versions[1], Catalogs.GetCard("1020110001001"));
    // Missing, 0 and negative prices are app-store items; 0.01 is an ARK price.
    EXPECT_EQ(Catalogs.GetShopItemsSku(), (std::vector<std::string>{"store_bundle_01", "free_gift", "negative_price"}));
}

// Readiness means that reading has ended, not that each file was good. Lookups in an absent map
// answer with null or an empty list, so callers need no separate check for a failed file.
TEST_F(CatalogsServiceTest, AFileThatCannotBeReadLeavesItsMapAbsentAndLoadingGoesOn) {
    Load("broken");
    EXPECT_TRUE(Logged("CatalogsService | 0 card(s), 0 iv(s), 0 chest(s), 0 mint pass(es), 1 shop item(s) and 0 "
                       "souvenir card(s) in catalogs!"));
    // Invalid JSON and a list where a map belongs are error lines; the missing variants file and the
    // blank mint passes file are silent.
    const auto errors = Errors();
    // Error lines are searched for file names only, which leaves their wording free to change.
    bool chests = false, souvenirs = false;
    for (const auto& line : errors) {
        chests |= line.find("map-chests.json") != std::string::npos;
        souvenirs |= line.find("map-souvenir-cards.json") != std::string::npos;
        EXPECT_EQ(line.find("list-catalog.json"), std::string::npos) << line;
        EXPECT_EQ(line.find("map-mint-passes.json"), std::string::npos) << line;
    }
    EXPECT_TRUE(chests);
    EXPECT_TRUE(souvenirs);
    EXPECT_EQ(Catalogs.GetChest("2010000000001"), nullptr);
    // In the complete fixture an absent name finds a chest, so null here comes from the missing
    // map.
    EXPECT_EQ(Catalogs.GetChestByName(std::nullopt), nullptr);
    EXPECT_EQ(Catalogs.GetCard("1020110001001"), nullptr);
    EXPECT_TRUE(Catalogs.GetCardsFromSeason(1).empty());
    EXPECT_TRUE(Catalogs.GetCardsFromRootIAN("1020110001001").empty());
    EXPECT_EQ(Catalogs.GetShopItemsSku(), std::vector<std::string>{"store_bundle_01"});
}

// Each file is given to the file worker at once: their results come back together, not one a frame.
TEST_F(CatalogsServiceTest, EveryFileIsReadInTheFrameAfterTheStartWhateverItHolds) {
    for (const char* fixture : {"complete", "broken"}) {
        SCOPED_TRACE(fixture);
        Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/" + fixture);
        // A service of its own for each folder, so that the second pass cannot inherit readiness
        // from the first.
        CatalogsService catalogs;
        catalogs.Initialize();
        // Exactly one step: RunUntil would hide a service that needs a frame per file.
        Loop.Step();
        EXPECT_TRUE(catalogs.IsReady());
        catalogs.Dispose();
    }
}

// Left while its files are still on the worker: nothing is kept and nothing is reported as failed.
TEST_F(CatalogsServiceTest, DisposedWhileReadingItNeverBecomesReady) {
    Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/complete");
    {
        CatalogsService catalogs;
        catalogs.Initialize();
        // No frame has run since Initialize(), so the results have not been taken yet when the
        // service is disposed.
        catalogs.Dispose();
        // Reading normally ends within one frame, so after three a service that still accepted its
        // results would be ready.
        Loop.StepFrames(3);
        EXPECT_FALSE(catalogs.IsReady());
        EXPECT_EQ(catalogs.GetCard("1020110001001"), nullptr);
    }
    // The service is gone before the files' answers are looked at.
    {
        // Destroyed at the end of this block without Dispose(). The frames stepped afterwards
        // deliver the answers, which must not reach the destroyed object.
        auto gone = std::make_unique<CatalogsService>();
        gone->Initialize();
    }
    Loop.StepFrames(3);
    EXPECT_TRUE(Errors().empty());
}

// Direct lookups answer at once with nothing while the maps are empty, whereas the awaited ones
// stay pending until loading ends. An awaited card key is cut to its IAN in the same way, and an
// unknown chest completes with null instead of waiting forever.
TEST_F(CatalogsServiceTest, AnAwaitedLookupAskedBeforeLoadingAnswersOnceReady) {
    Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/complete");
    EXPECT_EQ(Catalogs.GetCard("1020110001001"), nullptr);
    EXPECT_TRUE(Catalogs.GetCardsFromSeason(1).empty());
    // Asked before Initialize(), so the wait has to cover a load that has not even started.
    auto lookup = Catalogs.GetCardAsync("1020110001001-1-KORVELL-FIRE-3-S", {});
    auto missing = Catalogs.GetChestAsync("2019999999999", {});
    Catalogs.Initialize();
    ASSERT_TRUE(Loop.RunUntil([&] { return !lookup.IsPending() && !missing.IsPending(); }, 100));
    EXPECT_TRUE(Catalogs.IsReady());
    EXPECT_EQ(lookup.Result(), Catalogs.GetCard("1020110001001"));
    EXPECT_NE(lookup.Result(), nullptr);
    EXPECT_EQ(missing.Result(), nullptr);
}

// Initialize() is never called, so no load can complete the lookup and its token is what ends it.
TEST_F(CatalogsServiceTest, AnAwaitedLookupEndsAsCancelledWithItsToken) {
    VMR::Platform::CancellationTokenSource source;
    auto lookup = Catalogs.GetIvAsync("1020110001001-1-KORVELL-FIRE-3-S", source.Token());
    // Shows that the lookup is really waiting; otherwise the cancellation below would prove
    // little.
    Loop.StepFrames(2);
    EXPECT_TRUE(lookup.IsPending());
    source.Cancel();
    Loop.StepFrames(2);
    EXPECT_TRUE(lookup.IsCanceled());
}

// Runes are looked up by the full variant id built from the model. The first card becomes
// 1020110001001-1-KORVELL-FIRE-3-S, which has one rune. Only battle cards of grade S are expected
// to have any, so the other models give null without an error line.
TEST_F(CatalogsServiceTest, RunesOfAVariant) {
    Load("complete");
    auto card = [](CardType type, std::optional<CardGrade> grade, int rank, const char* ian = "1020110001001") {
        CardModel model;
        model.Name = "Ember Warden";
        model.IAN = ian;
        model.IsFoil = true;
        model.Faction = CardFaction::KORVELL;
        model.Element = CardElement::FIRE;
        model.Type = type;
        model.Grade = grade;
        model.Rank = rank;
        return model;
    };
    const auto graded = card(CardType::BATTLE, CardGrade::S, 3);
    // The result has two layers: a null pointer when no runes are found, and an optional list
    // inside the entry that may itself be absent. Both are asserted before the list is read.
    const auto* runes = Catalogs.GetRunes(&graded);
    ASSERT_NE(runes, nullptr);
    ASSERT_TRUE(runes->has_value());
    ASSERT_EQ((*runes)->size(), 1u);
    EXPECT_EQ((**runes)[0].Name, ECardRune::MAGE);
    EXPECT_EQ((**runes)[0].Level, 2);

    for (const auto& none : {card(CardType::FIELD, CardGrade::S, 3), card(CardType::BATTLE, std::nullopt, 3),
                             card(CardType::BATTLE, CardGrade::A, 3)})
        EXPECT_EQ(Catalogs.GetRunes(&none), nullptr);
    EXPECT_EQ(Catalogs.GetRunes(nullptr), nullptr);
    EXPECT_TRUE(Errors().empty());

    // Only the bare IAN is in the variants file: the full id finds nothing.
    const auto bare = card(CardType::BATTLE, CardGrade::S, 1, "1020110001003");
    EXPECT_EQ(Catalogs.GetRunes(&bare), nullptr);
    // Comparing the whole list proves that this lookup wrote exactly one error and the earlier
    // ones none. The id in the message is the one that was searched for, with rank 1.
    EXPECT_EQ(Errors(), std::vector<std::string>{"CatalogsService | Card Ember Warden (1020110001003-1-KORVELL-FIRE-1-S) "
                                                 "should have rune(s) but none was found!"});
}

// Reads the data folder of the source tree and not a fixture, so edits to the shipped catalogues
// are checked here.
TEST_F(CatalogsServiceTest, TheShippedCataloguesReadWholeAndCoverTheCardSet) {
    Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
    Catalogs.Initialize();
    ASSERT_TRUE(Loop.RunUntil([&] { return Catalogs.IsReady(); }, 100));
    EXPECT_TRUE(Errors().empty());
    EXPECT_GE(Catalogs.GetCardsFromSeason(4).size(), 64u);
    for (int season = 1; season <= 3; ++season) EXPECT_FALSE(Catalogs.GetCardsFromSeason(season).empty()) << season;
    // The media server has videos for these two.
    EXPECT_NE(Catalogs.GetCard("1234567890123"), nullptr);
    EXPECT_NE(Catalogs.GetCard("9876543210987"), nullptr);

    // Sets keep distinct values, so their sizes at the end tell how many different rarities,
    // factions and so on the cards use, however many cards share one.
    std::set<int> rarities, factions, elements, advancements, types;
    bool sharedRoot = false;
    for (int season = 1; season <= 4; ++season)
        for (const auto& ian : Catalogs.GetCardsFromSeason(season)) {
            const auto* card = Catalogs.GetCard(ian);
            ASSERT_NE(card, nullptr) << ian;
            // Longer card keys are cut to 13 characters at lookup, so a longer IAN in the data
            // could not be found under its own key.
            EXPECT_EQ(ian.size(), 13u) << ian;
            rarities.insert(static_cast<int>(card->Rarity));
            factions.insert(static_cast<int>(card->Faction));
            advancements.insert(static_cast<int>(card->Advancement));
            types.insert(static_cast<int>(card->Type));
            for (const auto element : card->Elements.value_or(std::vector<CardElement>{})) elements.insert(static_cast<int>(element));
            // One root with at least two versions anywhere in the data is enough.
            sharedRoot |= Catalogs.GetCardsFromRootIAN(card->RootIan).size() > 1;
            // Every grade-S battle variant of the card's elements carries runes.
            if (card->Type != CardType::BATTLE || !card->Elements || card->Elements->empty()) continue;
            // Probes one variant per card: its first listed element at rank 1 and grade S, with
            // the fields not set here, such as IsFoil, left at the CardModel defaults. Cards that
            // are not battle cards, or that list no element, were skipped above.
            CardModel model;
            model.Name = card->Name;
            model.IAN = ian;
            model.Faction = card->Faction;
            model.Element = card->Elements->front();
            model.Rank = 1;
            model.Grade = CardGrade::S;
            const auto* runes = Catalogs.GetRunes(&model);
            ASSERT_NE(runes, nullptr) << ian;
            // An absent list is turned into an empty one, so both fail the check.
            EXPECT_FALSE(runes->value_or(std::vector<Models::CatalogRune>{}).empty()) << ian;
        }
    // These counts are exact: a card that brings in a new value fails the test just as a lost
    // value does.
    EXPECT_EQ(rarities.size(), 9u);
    EXPECT_EQ(factions.size(), 3u);
    EXPECT_EQ(elements.size(), 7u);
    EXPECT_EQ(advancements.size(), 3u);
    EXPECT_EQ(types.size(), 2u);
    EXPECT_TRUE(sharedRoot);
    EXPECT_FALSE(Catalogs.GetShopItemsSku().empty());
    EXPECT_NE(Catalogs.GetShopItem("ark_starter_pack"), nullptr);
    // A price above zero makes this an ARK item, which GetShopItemsSku() leaves out.
    EXPECT_GT(Catalogs.GetShopItem("ark_starter_pack")->PriceArk, 0.0f);
    const auto* chest = Catalogs.GetChestByName("season-four-chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->CardOdds.value_or(std::vector<Models::CatalogRarityOdd>{}).empty());
    EXPECT_NE(Catalogs.GetMintPass("3010400000001"), nullptr);
    EXPECT_NE(Catalogs.GetSouvenirCard("5010400000001"), nullptr);
}

}  // namespace

// Parses started before the service (at the start's first moment) are taken by it: the same maps and the
// same lines as its own reading, the lines written when it takes them. One prefetched from another folder
// is never used.
TEST_F(CatalogsServiceTest, APrefetchOfItsFolderGivesWhatItsOwnReadingGives) {
    for (const char* fixture : {"complete", "broken"}) {
        SCOPED_TRACE(fixture);
        const std::string folder = ::VMR::Tests::FixturesDir() + "/catalogs/" + fixture;
        Application::SetReadOnlyDataPath(folder);
        // Cleared so that ownLines holds this service's lines alone and can serve as the reference
        // for the prefetched run.
        Log.Lines.clear();
        CatalogsService own;
        own.Initialize();
        ASSERT_TRUE(Loop.RunUntil([&] { return own.IsReady(); }, 100));
        const auto ownLines = Log.Lines;

        Log.Lines.clear();
        auto prefetch = CatalogsService::Prefetch(folder);
        // Gives the parses time to finish, so an empty log means their messages are being held
        // back and not merely late.
        Loop.StepFrames(2);
        EXPECT_TRUE(Log.Lines.empty()) << "the prefetch wrote before the service took it";
        CatalogsService prefetched(prefetch);
        prefetched.Initialize();
        ASSERT_TRUE(Loop.RunUntil([&] { return prefetched.IsReady(); }, 100));
        // Compares level, text and order; for the broken folder this includes the error lines.
        EXPECT_EQ(Log.Lines, ownLines);
        // Each service owns its maps, so the addresses differ and only found or not found can be
        // compared.
        EXPECT_EQ(prefetched.GetCard("1020110001001") == nullptr, own.GetCard("1020110001001") == nullptr);
        EXPECT_EQ(prefetched.GetShopItemsSku(), own.GetShopItemsSku());
        EXPECT_EQ(prefetched.GetCardsFromSeason(1), own.GetCardsFromSeason(1));
        EXPECT_EQ(prefetched.GetChest("2010000000001") == nullptr, own.GetChest("2010000000001") == nullptr);
        own.Dispose();
        prefetched.Dispose();
    }

    Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/complete");
    Log.Lines.clear();
    // The prefetch comes from the broken folder while the data path names the complete one. Using
    // it would leave error lines and no card 1020110001001, so the two checks below tell which
    // folder was read.
    CatalogsService elsewhere(CatalogsService::Prefetch(::VMR::Tests::FixturesDir() + "/catalogs/broken"));
    elsewhere.Initialize();
    ASSERT_TRUE(Loop.RunUntil([&] { return elsewhere.IsReady(); }, 100));
    EXPECT_TRUE(Errors().empty());
    EXPECT_NE(elsewhere.GetCard("1020110001001"), nullptr);
    elsewhere.Dispose();
}

// A prefetch nobody takes, and a service gone while it takes one: the parses end into their own state.
TEST_F(CatalogsServiceTest, APrefetchLeftOrTakenByAServiceThatGoesEndsWithoutAnyone) {
    const std::string folder = ::VMR::Tests::FixturesDir() + "/catalogs/complete";
    Application::SetReadOnlyDataPath(folder);
    { auto untaken = CatalogsService::Prefetch(folder); }
    {
        // The service takes the prefetch, starts and is destroyed at the end of this block, all
        // before a frame runs. The steps that follow let the parses end with neither the service
        // nor the prefetch object around.
        auto gone = std::make_unique<CatalogsService>(CatalogsService::Prefetch(folder));
        gone->Initialize();
    }
    Loop.StepFrames(3);
    EXPECT_TRUE(Errors().empty());
}
