#include <gtest/gtest.h>
#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentBundle.h"
#include "platform/content/ContentCatalog.h"
#include "platform/render/Texture.h"
#include "standin/Standin.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::Platform;

// Binary mode keeps bundle bytes unchanged on every platform. A file that cannot be opened gives
// an empty string, so the failure shows up in whichever parser receives it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys the client's screens ask the content for beyond the shipped catalogue's cards: the header's
// currencies, the dashboard's panels, the card faces' elements, the chest animation's sounds and the
// pictures of the shop's showcase bundles.
const std::vector<std::pair<std::string, std::string>>& AskedKeys() {
    // Pairs of key and asset type, built on the first call and then shared by reference. The
    // colour test picks out the entries starting with "currency-" and expects six colours, so
    // adding a currency here means raising that number too.
    static const std::vector<std::pair<std::string, std::string>> keys{
        {"currency-rir", "sprite"},          {"currency-vudoru", "sprite"},        {"currency-vmr-token", "sprite"},
        {"currency-static-stones", "sprite"}, {"currency-eternal-stones", "sprite"}, {"currency-free-mint", "sprite"},
        {"dashboard-ranked-artwork", "sprite"}, {"dashboard-custom-artwork", "sprite"}, {"dashboard-ai-artwork", "sprite"},
        {"dashboard-adventure-artwork", "sprite"}, {"dashboard-event-artwork", "sprite"}, {"dashboard-frost-fair-artwork", "sprite"},
        {"dashboard-harvest-moon-artwork", "sprite"}, {"element-fire", "sprite"}, {"element-water", "sprite"},
        {"starter-pack-transparency", "sprite"}, {"sfx-chest-start-animation", "audio"}, {"sfx-chest-doors-open", "audio"},
        {"sfx-chest-doors-particles", "audio"}, {"vudoru-bundle-transparency", "sprite"}, {"rir-chest-transparency", "sprite"}};
    return keys;
}

// GoogleTest builds a new fixture object for each test, so the catalogue, the index and the bundle
// cache are never shared between tests.
class StandinContentKeysTest : public ::testing::Test {
protected:
    // A failed assertion here also keeps the test body from running, so the tests can rely on a
    // parsed catalogue.
    void SetUp() override {
        std::string error;
        auto catalog = ContentCatalog::Parse(ReadFile(VMR::Standin::ContentDir() / "catalog.json"), error);
        ASSERT_TRUE(catalog) << error;
        Catalog = std::move(*catalog);
        // Keys are grouped by type, so a key served only as audio does not count as a sprite.
        for (const auto& asset : Catalog.Assets) Served[asset.Type].insert(asset.Key);
    }
    // Returns the cached bundle or reads it from the content folder under its name plus ".bundle".
    // A failed read is cached as null as well: it is reported once, and later calls return null
    // without reading again. EXPECT is used because ASSERT cannot return from a function that has
    // a result.
    std::shared_ptr<ContentBundle> Bundle(const std::string& name) {
        if (auto found = Bundles.find(name); found != Bundles.end()) return found->second;
        std::string error;
        std::shared_ptr<ContentBundle> bundle = ContentBundle::Read(name, ReadFile(VMR::Standin::ContentDir() / (name + ".bundle")), error);
        EXPECT_TRUE(bundle) << error;
        return Bundles[name] = bundle;
    }

    ContentCatalog Catalog;
    std::map<std::string, std::set<std::string>> Served;
    std::map<std::string, std::shared_ptr<ContentBundle>> Bundles;
};

}  // namespace

TEST_F(StandinContentKeysTest, EveryKeyTheScreensAskForIsServedWithItsType) {
    // Indexing with a type nobody serves creates an empty set, so the key is reported as missing
    // and nothing throws.
    for (const auto& [key, type] : AskedKeys()) EXPECT_TRUE(Served[type].count(key)) << type << " " << key;
    // Every card of the shipped catalogue: both artworks and the avatar a player may wear.
    const boost::json::value cards = boost::json::parse(ReadFile(std::filesystem::path(VMR::Tests::SourceDir()) / "data/catalogs/map-cards.json"));
    // With no cards the loop below would pass without checking anything.
    ASSERT_FALSE(cards.as_object().empty());
    for (const auto& [ian, card] : cards.as_object()) {
        for (const std::string& key : {std::string(ian) + "-small", std::string(ian) + "-full", "avatar-character-" + std::string(ian)})
            EXPECT_TRUE(Served["sprite"].count(key)) << key;
    }
}

TEST_F(StandinContentKeysTest, EverySpriteLoadsAndEachCurrencyHasItsOwnColour) {
    for (const auto& asset : Catalog.Assets) {
        if (asset.Type != "sprite") continue;
        auto bundle = Bundle(asset.Bundle);
        // Stops the test before a null bundle is dereferenced.
        ASSERT_TRUE(bundle);
        std::string error;
        EXPECT_TRUE(bundle->Asset(asset.Key, asset.Type, error)) << asset.Key << ": " << error;
    }
    // The colour at the top of each icon's shape, above its initial.
    std::set<std::vector<uint8_t>> colours;
    for (const auto& [key, type] : AskedKeys()) {
        if (!key.starts_with("currency-")) continue;
        // The search goes by key alone and takes the first match; its bundle is then asked for
        // that key as a sprite.
        const auto info = std::find_if(Catalog.Assets.begin(), Catalog.Assets.end(), [&](const auto& a) { return a.Key == key; });
        ASSERT_NE(info, Catalog.Assets.end()) << key;
        std::string error;
        // The static cast checks nothing at run time; it relies on the asset having been requested
        // with the type "sprite".
        auto sprite = std::static_pointer_cast<Sprite>(Bundle(info->Bundle)->Asset(key, "sprite", error));
        ASSERT_TRUE(sprite) << error;
        const Rect rect = sprite->GetRect();
        const auto& texture = *sprite->GetTexture();
        const size_t x = static_cast<size_t>(rect.x + rect.width / 2);
        const size_t y = static_cast<size_t>(rect.y + rect.height * 0.8f);
        // Pixels lie row by row, four bytes each. For a 100 by 100 rect at the origin of a texture
        // 256 wide, x is 50 and y is 80, so the offset is (80 * 256 + 50) * 4 = 82120. The first
        // three bytes form the colour and the fourth is left out.
        const size_t at = (y * static_cast<size_t>(texture.Width()) + x) * 4;
        colours.insert({texture.Pixels()[at], texture.Pixels()[at + 1], texture.Pixels()[at + 2]});
    }
    // The set merges equal colours, so two currencies sharing one would leave five.
    EXPECT_EQ(colours.size(), 6u);
}

// The texts the screens show for the stand-in's content: every card of the shipped catalogue has its
// name and title in each language, the incubator's button its label and each currency reward its name.
TEST_F(StandinContentKeysTest, EveryCatalogueCardHasANameAndATitleInEachLanguage) {
    const boost::json::value cards = boost::json::parse(ReadFile(std::filesystem::path(VMR::Tests::SourceDir()) / "data/catalogs/map-cards.json"));
    ASSERT_FALSE(cards.as_object().empty());
    for (const std::string language : {"en-en", "fr-fr"}) {
        SCOPED_TRACE(language);
        std::map<std::string, std::string> texts;
        const auto folder = VMR::Standin::FixturesDir() / "media/text" / language / "Localization";
        // All files of the language's folder are merged into one map. Directory order is
        // unspecified, so if two files held the same key, either text could win.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const boost::json::value parsed = boost::json::parse(ReadFile(file.path()));
            for (const auto& [key, text] : parsed.as_object()) texts[std::string(key)] = std::string(text.as_string());
        }
        for (const auto& [ian, card] : cards.as_object()) {
            for (const char* part : {"/name", "/title"}) {
                const std::string key = "card-info/" + std::string(ian) + part;
                // Indexing the map yields an empty string for an absent key, so a missing text and
                // a blank one fail alike.
                EXPECT_FALSE(texts[key].empty()) << key;
            }
        }
        EXPECT_FALSE(texts["dashboard/incubator/collect"].empty());
        // A currency reward is named by its currency.
        for (const char* key : {"reward/ark/name", "reward/stone-static/name", "reward/stone-eternal/name", "reward/free-gems/name"})
            EXPECT_FALSE(texts[key].empty()) << key;
    }
}

// The duels a player reaches, the stand-in's default script and the duel route's, deal only cards the
// shipped catalogue knows: any other is left out of the hand with an error line.
TEST_F(StandinContentKeysTest, TheDuelsAPlayerReachesDealCardsOfTheCatalogue) {
    const boost::json::value cards = boost::json::parse(ReadFile(std::filesystem::path(VMR::Tests::SourceDir()) / "data/catalogs/map-cards.json"));
    for (const char* script : {"ranked", "ranked-by-input"}) {
        SCOPED_TRACE(script);
        std::vector<std::string> ids;
        // Held in a std::function so that the lambda can call itself. It gathers string members
        // named catalogId at any depth of objects and arrays; other scalars end the descent.
        const std::function<void(const boost::json::value&)> collect = [&](const boost::json::value& value) {
            if (const auto* object = value.if_object()) {
                for (const auto& [key, member] : *object) {
                    if (key == "catalogId" && member.is_string()) ids.emplace_back(member.as_string());
                    collect(member);
                }
            } else if (const auto* array = value.if_array()) {
                for (const auto& item : *array) collect(item);
            }
        };
        collect(boost::json::parse(ReadFile(VMR::Standin::FixturesDir() / "game/duels" / (std::string(script) + ".json"))));
        // Guards against a script in which no card was found, which would let the next loop pass
        // unchecked.
        EXPECT_FALSE(ids.empty());
        // Only the first 13 characters are looked up, so a 15-character id is matched without its
        // last two. A shorter id is used whole.
        for (const auto& id : ids) EXPECT_TRUE(cards.as_object().contains(id.substr(0, 13))) << id;
    }
}

// A deck's card back is previewed large: each is a picture of its own, not a flat patch of the atlas.
TEST_F(StandinContentKeysTest, EachCardBackIsAPictureOfItsOwn) {
    // Counts the card backs found, so that a catalogue without them fails at the end where an
    // empty loop would pass.
    size_t backs = 0;
    for (const auto& asset : Catalog.Assets) {
        if (asset.Type != "sprite" || !asset.Key.starts_with("card-back-")) continue;
        ++backs;
        SCOPED_TRACE(asset.Key);
        std::string error;
        auto sprite = std::static_pointer_cast<Sprite>(Bundle(asset.Bundle)->Asset(asset.Key, "sprite", error));
        ASSERT_TRUE(sprite) << error;
        const Rect rect = sprite->GetRect();
        EXPECT_GE(rect.width, 64.0f);
        EXPECT_GE(rect.height, 64.0f);
        const auto& texture = *sprite->GetTexture();
        std::set<std::vector<uint8_t>> colours;
        // Samples every fourth pixel in both directions within the sprite's own rect, so
        // neighbours in the atlas do not add colours. The smallest accepted size, 64 by 64, still
        // gives 16 * 16 = 256 samples.
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); y += 4) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); x += 4) {
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4;
                colours.insert({texture.Pixels()[at], texture.Pixels()[at + 1], texture.Pixels()[at + 2]});
            }
        }
        // At least three different colours are needed, so a plain fill with a single-colour mark
        // on it fails too.
        EXPECT_GT(colours.size(), 2u) << "a flat colour";
    }
    EXPECT_GE(backs, 3u);
}
