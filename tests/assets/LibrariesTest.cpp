/*
 * Checks the libraries that map card attributes, icons, missions and seasons to sprites, and the
 * loader that resolves the names in their JSON records. EditorAssets is loaded first from a
 * folder's sprite sheet and materials, and each library read from a file is then resolved against
 * it. Tests of loading use the shipped data or write small records to a temporary folder and look
 * at the errors logged. Tests of lookup rules build libraries in memory from sprites without
 * pictures, since only their identity or name matters there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/libraries/BoosterExtrasLibrary.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "assets/libraries/DeckExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/GlobalCardExtrasLibrary.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/MissionExtrasLibrary.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "contracts/LogCapture.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/Texture.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::Core::Services::Addressables;
using namespace VMR::DTO::TcgCommon;
using VMR::Platform::Sprite;
namespace fs = std::filesystem;

// The shipped data folder. Tests only read from it; records made for a test go to a TempDirectory,
// so a run leaves the shipped files as they were.
const std::string DATA = ::VMR::Tests::SourceDir() + "/data";

// A sprite without a texture, enough for lookups that are compared by pointer or by name. Two
// calls with the same name give two different pointers.
std::shared_ptr<Sprite> Named(const std::string& name) { return std::make_shared<Sprite>(name, nullptr, VMR::Platform::Rect(0, 0, 1, 1)); }

std::vector<std::string> Errors(const VMR::Tests::LogCapture& log) { return log.LinesAt(VMR::Platform::LogLevel::Error); }

// Both libraries are resolved against the same loaded sheet. A sprite name in either record that
// the sheet did not have would stop that library's load, so a successful load with no errors shows
// that the shipped files agree.
TEST(EditorAssetsTest, ShippedSheetAndMaterialsServeEveryShippedLibrary) {
    VMR::Tests::LogCapture log;
    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    // Borders of a nine-sliced sprite come through from the index.
    auto frame = assets->FindSprite("card-frame-fire");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->HasBorder());
    ASSERT_NE(frame->GetTexture(), nullptr);
    EXPECT_TRUE(frame->GetTexture()->HasPixels());
    EXPECT_EQ(assets->FindMaterial("greyscale")->ShaderName(), "UI/Greyscale");

    auto cards = CardExtrasLibrary::Load(DATA + "/CardExtrasLibrary.json", *assets);
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->GetTitleContainer(CardElement::WATER)->Big->Name, "card-title-container-water-big");
    auto global = GlobalCardExtrasLibrary::Load(DATA + "/GlobalCardExtrasLibrary.json", *assets);
    ASSERT_TRUE(global.has_value());
    EXPECT_EQ(global->GetDefaultBorderSprite()->Name, "card-default-border-mask");
    EXPECT_TRUE(Errors(log).empty());
}

TEST(EditorAssetsTest, ANameThatResolvesToNothingStopsTheLoadNamingRecordAndName) {
    VMR::Tests::LogCapture log;
    TempDirectory folder;
    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    const std::string path = (folder.Path() / "MissionExtrasLibrary.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it. The other records written this way depend on the same thing.
    std::ofstream(path) << R"({ "MissionInfos": [ { "Type": "DUEL", "Sprite": "mission-nowhere" } ] })";
    EXPECT_FALSE(MissionExtrasLibrary::Load(path, *assets).has_value());
    const auto errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u);
    // The message must carry both the path of the record and the name that failed, because either
    // one alone would not lead a reader to the entry to correct.
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("mission-nowhere"), std::string::npos) << errors[0];
}

TEST(EditorAssetsTest, AnUnknownSlotOrAPageOutsideTheFolderIsRefused) {
    VMR::Tests::LogCapture log;
    TempDirectory folder;
    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    const std::string path = (folder.Path() / "CardExtrasLibrary.json").string();
    // The slot name is misspelt on purpose. An unknown slot must stop the load, since skipping it
    // would leave the fire border empty without a word.
    std::ofstream(path) << R"({ "Borders": { "Fyre": "card-border-fire" } })";
    EXPECT_FALSE(CardExtrasLibrary::Load(path, *assets).has_value());

    // The page path climbs out of the folder by its first part. The sprite list and the materials
    // are valid and empty, which leaves the page as the cause of the refusal.
    std::ofstream(folder.Path() / "SpriteSheet.json") << R"({ "Pages": ["../page.png"], "Sprites": [] })";
    std::ofstream(folder.Path() / "Materials.json") << R"({ "Materials": [] })";
    EXPECT_FALSE(EditorAssets::Load(folder.Path().string()).has_value());
    // One error for each of the two refused loads, counted together at the end.
    EXPECT_EQ(Errors(log).size(), 2u);
}

// Pages are decoded when first read: a sound page gives its pixels bottom up, a page damaged past its
// header still loads with its size and reports the page once, when it is read.
TEST(EditorAssetsTest, PagesDecodeWhenFirstReadAndADamagedOneReportsItselfThen) {
    VMR::Tests::LogCapture log;
    TempDirectory folder;
    // Two rows: red on top, blue below.
    VMR::Platform::RgbaImage image(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    const std::vector<uint8_t> png = VMR::Platform::ImageCodec::EncodePng(image);
    ASSERT_FALSE(png.empty());
    std::vector<uint8_t> damaged = png;
    const std::string_view text(reinterpret_cast<const char*>(damaged.data()), damaged.size());
    const size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string_view::npos);
    // Skips the four letters of the chunk type and changes every byte from the compressed data up
    // to the last 12, which are the closing IEND chunk. The header before it stays intact, so the
    // size can still be read while the pixels cannot.
    for (size_t i = idat + 4; i < damaged.size() - 12; ++i) damaged[i] ^= 0x5a;
    // Binary mode matters: in text mode some platforms rewrite newline bytes, which would damage
    // the sound page too.
    std::ofstream(folder.Path() / "good.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(folder.Path() / "bad.png", std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    const std::string index = (folder.Path() / "SpriteSheet.json").string();
    std::ofstream(index) << R"({ "Pages": ["good.png", "bad.png"], "Sprites": [
        { "Name": "good", "Page": 0, "Rect": [0, 0, 1, 2] }, { "Name": "bad", "Page": 1, "Rect": [0, 0, 1, 2] } ] })";
    std::ofstream(folder.Path() / "Materials.json") << R"({ "Materials": [] })";

    auto assets = EditorAssets::Load(folder.Path().string());
    ASSERT_TRUE(assets.has_value());
    // Nothing may be reported yet, although the second page is already damaged: loading needs the
    // header only, and the pixel data waits for the first read.
    EXPECT_TRUE(Errors(log).empty());
    const auto good = assets->FindSprite("good")->GetTexture();
    EXPECT_EQ(good->Width(), 1);
    EXPECT_EQ(good->Height(), 2);
    // The blue row comes first although the image was built with red on top, because textures hold
    // their rows from the bottom up.
    EXPECT_EQ(good->Pixels(), (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));

    const auto bad = assets->FindSprite("bad")->GetTexture();
    EXPECT_EQ(bad->Height(), 2);
    // Read twice on purpose: the second read must again give no pixels, but must not add further
    // lines to the log.
    EXPECT_TRUE(bad->Pixels().empty());
    EXPECT_TRUE(bad->Pixels().empty());
    const auto errors = Errors(log);
    // The record's line and the texture's own, once however often the page is read.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Invalid record " + index + ": page 'bad.png': PNG: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("bad.png"), std::string::npos) << errors[1];

    // A page that is no PNG at all still stops the load at once.
    std::ofstream(folder.Path() / "bad.png", std::ios::binary | std::ios::trunc) << "not a picture";
    EXPECT_FALSE(EditorAssets::Load(folder.Path().string()).has_value());
}

TEST(IconLibraryTest, VerifyReportsEachFailingBindingAndOnlyValidOnesServe) {
    VMR::Tests::LogCapture log;
    auto first = Named("first");
    auto second = Named("second");
    // Three bindings are valid, at indexes 0, 4 and 5, hence 3 / 6. The others fail for one reason
    // each: an empty type, a name in the wrong case, as matching is case-sensitive, and a missing
    // sprite. Indexes in the report count from zero.
    IconLibrary library({{"Gold", first}, {"", first}, {"gold", first}, {"Xp", nullptr}, {"Gold", second}, {"Frozen", first}});
    const auto [ok, report] = library.Verify();
    EXPECT_FALSE(ok);
    EXPECT_EQ(report,
              "Icon library verification result : 3 / 6\n\n"
              "[Index: 1] Type field is empty\n"
              "[Index: 2] Failed to find enum entry for \"gold\"\n"
              "[Index: 3] Sprite for entry Xp is null");
    // The later of two valid bindings wins; a binding that failed is never used.
    EXPECT_EQ(library.GetIconSprite(IconType::Gold), second);
    EXPECT_EQ(library.GetIconSprite(IconType::Xp), nullptr);
    EXPECT_EQ(library.GetIconSprite(IconType::Frozen), first);
    // Pins the numeric values, so that inserting or reordering entries in the enum shows up here.
    EXPECT_EQ(static_cast<int>(IconType::Frozen), 65);
    EXPECT_EQ(static_cast<int>(IconType::Solvane), 41);

    IconLibrary empty;
    // With no bindings the result is a failure, not an empty success. The log then holds this
    // library's line alone, so the failing report of the six bindings above was returned without
    // being logged as an error.
    EXPECT_EQ(empty.Verify(), std::make_pair(false, std::string("Icons binding is null!")));
    EXPECT_EQ(Errors(log), std::vector<std::string>{"IconLibrary | Icons binding is null!"});
}

TEST(IconLibraryTest, AFailingReportIsLoggedWhenTheRecordIsRead) {
    VMR::Tests::LogCapture log;
    TempDirectory folder;
    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    const std::string path = (folder.Path() / "IconLibrary.json").string();
    // Both entries name a sprite that exists, so only the type Silver fails. Unlike a sprite name
    // that resolves to nothing, an unknown type does not stop the load: the library is returned,
    // Gold works and the report is logged.
    std::ofstream(path) << R"({ "IconsBindings": [ { "Type": "Gold", "Sprite": "icon-gold" }, { "Type": "Silver", "Sprite": "icon-gold" } ] })";
    auto library = IconLibrary::Load(path, *assets);
    ASSERT_TRUE(library.has_value());
    EXPECT_NE(library->GetIconSprite(IconType::Gold), nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"IconLibrary | Icon library verification result : 1 / 2\n\n"
                                                    "[Index: 1] Failed to find enum entry for \"Silver\""});
}

// A currency reward's tile shows its currency's icon: each a picture big enough for the tile, and no two
// currencies drawn alike.
TEST(IconLibraryTest, EachRewardCurrencyHasAPictureOfItsOwn) {
    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    auto library = IconLibrary::Load(DATA + "/IconLibrary.json", *assets);
    ASSERT_TRUE(library.has_value());
    // A set keeps equal colours once, so it reaches six entries only if all six icons differ at
    // the sampled point.
    std::set<std::vector<uint8_t>> centres;
    for (const IconType type : {IconType::Gold, IconType::Vudoru, IconType::StaticStone, IconType::EternalStone, IconType::Token,
                                IconType::AchievementPoint}) {
        const auto sprite = library->GetIconSprite(type);
        ASSERT_TRUE(sprite && sprite->GetTexture()) << static_cast<int>(type);
        SCOPED_TRACE(sprite->Name);
        const VMR::Platform::Rect rect = sprite->GetRect();
        EXPECT_GE(rect.width, 48.0f);
        EXPECT_GE(rect.height, 48.0f);
        const auto& texture = *sprite->GetTexture();
        // Takes coordinates relative to the sprite's rect and turns them into a byte offset in the
        // whole page, four bytes a pixel. On a page 256 wide with the rect at (48, 0), the point
        // (1, 1) is at (1 * 256 + 49) * 4 = 1220. Fractions are cut off, so a height of 48 * 0.4 =
        // 19.2 reads row 19.
        const auto pixel = [&](float x, float y) {
            const size_t at = (static_cast<size_t>(rect.y + y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(rect.x + x)) * 4;
            return std::vector<uint8_t>(texture.Pixels().begin() + static_cast<long>(at), texture.Pixels().begin() + static_cast<long>(at) + 4);
        };
        // A shape on a clear ground, not a flat square.
        EXPECT_EQ(pixel(1, 1)[3], 0);
        EXPECT_GT(pixel(rect.width / 2, rect.height / 2)[3], 200);
        centres.insert(pixel(rect.width / 2, rect.height * 0.4f));
    }
    EXPECT_EQ(centres.size(), 6u);
}

// Every badge the library serves is a drawn picture on a clear ground, large enough for a reward tile or
// a lock over a chest: none is a flat square of a few pixels.
TEST(IconLibraryTest, EveryIconIsAPictureOnAClearGround) {
    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    auto library = IconLibrary::Load(DATA + "/IconLibrary.json", *assets);
    ASSERT_TRUE(library.has_value());
    // Without this an empty library would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(library->Bindings().empty());
    for (const auto& binding : library->Bindings()) {
        SCOPED_TRACE(binding.Type);
        // Goes through the lookup by parsed type instead of taking the sprite from the binding, so
        // that what is checked is what a caller would be given.
        const auto sprite = library->GetIconSprite(binding.Parsed);
        ASSERT_TRUE(sprite && sprite->GetTexture());
        const VMR::Platform::Rect rect = sprite->GetRect();
        EXPECT_GE(rect.width, 48.0f);
        EXPECT_GE(rect.height, 48.0f);
        const auto& texture = *sprite->GetTexture();
        // The same offset as for a pixel at (0, 0) of the rect; adding 3 gives its alpha byte.
        const size_t corner = (static_cast<size_t>(rect.y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(rect.x)) * 4;
        EXPECT_EQ(texture.Pixels()[corner + 3], 0) << "a flat square";
    }
}

// When two entries share a key the libraries differ: deck boxes serve the last one, while decks,
// seasons and missions serve the first. They differ for a missing key too: the first three fall
// back to a default sprite, but missions give null, which a caller must handle.
TEST(LibraryLookupsTest, DefaultsFirstAndLastEntriesByRule) {
    auto box = Named("box-fire"), boxLater = Named("box-fire-later"), defaultBox = Named("default-box");
    auto info = Named("info-fire"), defaultInfo = Named("default-info");
    DeckBoxExtrasLibrary boxes({{CardElement::FIRE, box, info}, {CardElement::FIRE, boxLater, info}}, defaultBox, defaultInfo);
    EXPECT_EQ(boxes.GetBoxSprite(std::nullopt), defaultBox);
    EXPECT_EQ(boxes.GetBoxSprite(CardElement::AIR), defaultBox);
    EXPECT_EQ(boxes.GetBoxInfoSprite(CardElement::AIR), defaultInfo);
    EXPECT_EQ(boxes.GetBoxSprite(CardElement::FIRE), boxLater);

    auto deckFirst = Named("deck-first"), deckDefault = Named("deck-default");
    DeckExtrasLibrary decks({{CardElement::FIRE, deckFirst}, {CardElement::FIRE, Named("deck-second")}}, {}, deckDefault, nullptr);
    EXPECT_EQ(decks.GetDeckBox(CardElement::FIRE), deckFirst);
    EXPECT_EQ(decks.GetDeckBox(std::nullopt), deckDefault);

    auto setFirst = Named("set-first"), common = Named("common");
    SeasonExtrasLibrary seasons{{{2, 3, setFirst}, {2, 3, Named("set-second")}}, common};
    SeasonExtrasService service(seasons);
    service.Initialize();
    EXPECT_EQ(service.GetSeasonSprite(2, 3), setFirst);
    // The same two numbers swapped match no entry, so their order counts and the common sprite is
    // served.
    EXPECT_EQ(service.GetSeasonSprite(3, 2), common);

    auto cards = Named("cards");
    MissionExtrasLibrary missions({{MissionGeneralCategory::CARDS, cards}, {MissionGeneralCategory::CARDS, Named("later")}});
    EXPECT_EQ(missions.GetMissionCategorySprite(MissionGeneralCategory::CARDS), cards);
    EXPECT_EQ(missions.GetMissionCategorySprite(MissionGeneralCategory::DUEL), nullptr);
}

// Padding sets a minimum width and never shortens: 7 becomes 07, while 12 and 123 are used as they
// are.
TEST(LibraryLookupsTest, BoosterKeysHaveAtLeastTwoDigits) {
    BoosterExtrasLibrary booster{"booster-{0}", 3};
    for (const auto& [number, key] : std::vector<std::pair<int, std::string>>{
             {1, "booster-01"}, {7, "booster-07"}, {12, "booster-12"}, {123, "booster-123"}})
        EXPECT_EQ(booster.GetBoosterKey(number), key);
}

// A slot that was not filled gives null, as do a missing attribute and a value outside the enum,
// such as element 7. None of them falls back to a neighbouring slot.
TEST(CardExtraTablesTest, LookupsByAttribute) {
    auto s = Named("s"), air = Named("air"), special = Named("special");
    GradeRelatedExtra<Sprite> grades;
    grades.S = s;
    EXPECT_EQ(grades.Get(CardGrade::S), s);
    EXPECT_EQ(grades.Get(CardGrade::A), nullptr);
    ElementRelatedExtra<Sprite> elements;
    elements.Air = air;
    EXPECT_EQ(elements.Get(CardElement::AIR), air);
    EXPECT_EQ(elements.Get(std::nullopt), nullptr);
    EXPECT_EQ(elements.Get(static_cast<CardElement>(7)), nullptr);
    RarityRelatedExtra<Sprite> rarities;
    rarities.SpecialRare = special;
    EXPECT_EQ(rarities.Get(CardRarity::SPECIAL_RARE), special);

    // The step from small to medium lies between 12 and 13 characters, and the two plain names sit
    // on either side of it. The accented name takes 24 bytes in UTF-8, so counting bytes would
    // wrongly put it past the limit.
    SizeRelatedExtra<Sprite> sizes{Named("small"), Named("medium"), Named("big")};
    EXPECT_EQ(sizes.GetForCardName("")->Name, "small");
    EXPECT_EQ(sizes.GetForCardName("Twelve chars")->Name, "small");
    EXPECT_EQ(sizes.GetForCardName("Thirteen char")->Name, "medium");
    // Characters, not bytes: twelve accented letters are still a short name.
    EXPECT_EQ(sizes.GetForCardName("éééééééééééé")->Name, "small");
}

// A null pointer and an empty list both give no value. Otherwise the result keeps the order asked
// for but leaves out runes without a sprite: three go in, EXPLOSIVE has none, and two come out.
// Positions in the result therefore need not match positions in the request.
TEST(CardExtraTablesTest, GetRunesSkipsMissingSpritesAndGivesNoneForNoRunes) {
    CardExtrasLibrary library;
    library._runes.Loot = Named("loot");
    library._runes.Mage = Named("mage");
    const std::vector<ECardRune> none;
    EXPECT_FALSE(library.GetRunes(&none).has_value());
    EXPECT_FALSE(library.GetRunes(nullptr).has_value());
    const std::vector<ECardRune> three{ECardRune::MAGE, ECardRune::EXPLOSIVE, ECardRune::LOOT};
    const auto sprites = library.GetRunes(&three);
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 2u);
    EXPECT_EQ((*sprites)[0]->Name, "mage");
    EXPECT_EQ((*sprites)[1]->Name, "loot");
}

TEST(GlobalCardExtrasLibraryTest, TheTwoFormatFormsAndTheShippedKeys) {
    struct Case {
        std::string Got;
        std::string Expected;
    };
    using L = GlobalCardExtrasLibrary;
    // Both fields get the same format text, so the difference between the two keys comes from the
    // form each method uses and not from its format.
    L custom;
    custom._rarityFormat = "rarity_{0}";
    custom._borderSquareFormat = "rarity_{0}";
    // Both forms write in lower case. With one value, "{0}_x" and AB_C give abcx, with both
    // underscores gone. With a list, the underscores inside a value become hyphens and the
    // format's own stay, so SPECIAL_RARE and 7 give special-rare_7.
    for (const Case& c : {
             // The one-value form drops every underscore, the format's own too; the other keeps the format's.
             Case{custom.GetRarityKey(CardRarity::ULTRA_RARE), "rarityultra-rare"},
             Case{custom.GetSquareBorderKey(CardRarity::ULTRA_RARE), "rarity_ultra-rare"},
             Case{L::Format("{0}_x", std::string_view("AB_C")), "abcx"},
             Case{L::Format("{0}_{1}", std::vector<std::string>{"SPECIAL_RARE", "7"}), "special-rare_7"},
         })
        EXPECT_EQ(c.Got, c.Expected);

    auto assets = EditorAssets::Load(DATA);
    ASSERT_TRUE(assets.has_value());
    auto shipped = L::Load(DATA + "/GlobalCardExtrasLibrary.json", *assets);
    ASSERT_TRUE(shipped.has_value());
    // These keys are the names under which the content holds its sprites, so a change to a shipped
    // format would make lookups miss without any load failing. A border with no rarity becomes
    // opponent, COMBO becomes alternative, and the faction's number follows the letter s.
    for (const Case& c : {
             Case{shipped->GetBorderKey(CardRarity::RARE, 2, CardAdvancement::STANDARD), "border-rare-s2-standard"},
             Case{shipped->GetBorderKey(std::nullopt, 1, CardAdvancement::COMBO), "border-opponent-s1-alternative"},
             Case{shipped->GetGradeKey(CardRarity::SPECIAL_RARE, 3), "grade-special-rare-s3"},
             Case{shipped->GetIconGradeKey(CardRarity::MYTHIC, CardGrade::A), "grade-icon-mythic-a"},
             Case{shipped->GetRarityKey(CardRarity::ULTRA_RARE), "rarity-ultra-rare"},
             Case{shipped->GetSmallArtworkAtlasKey("1020110001001"), "1020110001001-small"},
             Case{shipped->GetTraitIconKey(CardElement::FIRE), "element-fire"},
         })
        EXPECT_EQ(c.Got, c.Expected);
}

}  // namespace
