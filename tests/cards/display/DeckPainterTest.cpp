/*
 * Checks that painting a deck onto a selection tile fills in its name, power, blast icon, element
 * pictures and showcase artwork. The fixture readies a simulated display world, loads the deck and
 * blast libraries from the same data folder, and builds the painter from them. Each test makes a
 * tile and a deck model, starts a paint, and reads the result back from the tile's parts. Showcase
 * artwork arrives asynchronously, so tests that use one must run the world's loop until the task
 * completes before they look at the picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/libraries/DeckExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/DeckSelectionWidget.h"
#include "cards/DisplayDecksService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/DisplayWorld.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;
using Core::Services::Matchmaking::DeckSelectionWidget;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::SpecialAttack;

class DeckPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ready() has to come first, since it runs the loop until the card extras are loaded. A
        // fatal failure anywhere in SetUp makes gtest skip the test body, so no test runs with a
        // null painter.
        ASSERT_TRUE(World.Ready());
        auto assets = Core::Services::Addressables::EditorAssets::Load(Tests::DisplayWorld::DATA);
        ASSERT_TRUE(assets.has_value());
        auto decks = Core::Services::Addressables::DeckExtrasLibrary::Load(Tests::DisplayWorld::DATA + "/DeckExtrasLibrary.json", *assets);
        auto blasts = DisplayDecksService::BlastsLibrary::Load(Tests::DisplayWorld::DATA + "/PlayBlastsLibrary.json", *assets);
        ASSERT_TRUE(decks && blasts);
        // The libraries move into the fixture before the painter is built, so it receives the
        // members and not locals that end with SetUp.
        _decks = std::move(*decks);
        _blasts = std::move(*blasts);
        _painter = std::make_unique<DisplayDecksService>(World.Display(), _decks, _blasts);
    }
    // Builds the widget under the world's root with real text, image and artwork parts, so tests
    // can read back what the painter set.
    DeckSelectionWidget& Tile() {
        auto& root = RectTransform::Create("Tile", World.Root());
        DeckSelectionWidget::Parts parts;
        parts.Artwork = CardViewTemplates::BuildArtworkDisplayerUI("Artwork", root, {0, 0}, {200, 200}, {300, 260}, World.Settings);
        auto part = [&root](const char* name) -> GameObject& { return RectTransform::Create(name, root).GetGameObject(); };
        parts.Name = part("Name").AddComponent<Text>();
        parts.Power = part("Power").AddComponent<Text>();
        parts.Blast = part("Blast").AddComponent<Image>();
        parts.Box = part("Box").AddComponent<Image>();
        parts.Info = part("Info").AddComponent<Image>();
        auto& tile = root.GetGameObject().AddComponent<DeckSelectionWidget>();
        tile.SetParts(std::move(parts));
        return tile;
    }
    // An empty showcase leaves ShowcaseCard unset; the element is FIRE unless a test resets it.
    static DeckDisplayModel Deck(std::string showcase = "1020110001001") {
        DeckDisplayModel deck;
        deck.Uuid = "deck-1";
        deck.Name = "Embers";
        deck.Power = 241;
        deck.Element = CardElement::FIRE;
        if (!showcase.empty()) deck.ShowcaseCard = Tests::MakeCard(std::move(showcase));
        return deck;
    }
    // Reads the texture from the first artwork layer. Null means that the layer has no material or
    // its material has no main texture.
    std::shared_ptr<Texture> ShownArtwork(DeckSelectionWidget& tile) {
        const auto* material = tile.Artwork()->GetParts().Layers[0]->GetMaterial();
        return material ? material->GetTexture("_MainTex") : nullptr;
    }
    // Needs an ian whose small sprite is in the extras, because the result is dereferenced
    // directly. Tests compare texture pointers, so a match means the same texture object.
    std::shared_ptr<Texture> SmallArtwork(const std::string& ian) {
        return World.Extras->Extras().GetSmallArtworkSprite(ian)->GetTexture();
    }

    // Order matters: World is constructed from Loop, and reverse destruction drops the painter
    // before the libraries and the world it was built with.
    TestLoop Loop;
    Tests::DisplayWorld World{Loop};
    Core::Services::Addressables::DeckExtrasLibrary _decks;
    DisplayDecksService::BlastsLibrary _blasts;
    std::unique_ptr<DisplayDecksService> _painter;
};

TEST_F(DeckPainterTest, TwoBlastsShowTheFirstAtItsLevelBesideTheElementsPicturesAndTheShowcase) {
    auto& tile = Tile();
    auto deck = Deck();
    // Two entries with different levels show which one is picked: fireball at level 2 gives
    // "blast-fireball-2", and the hack at level 3 is not shown.
    deck.SpecialAttacks = {{SpecialAttack::SA_FIREBALL, 2}, {SpecialAttack::SA_HACK, 3}};
    auto paint = _painter->DisplayDeckAsync(deck, tile);
    ASSERT_TRUE(World.Finish(paint));
    EXPECT_TRUE(paint.IsSucceeded());
    const auto& parts = tile.GetParts();
    EXPECT_EQ(parts.Name->GetText(), "Embers");
    EXPECT_EQ(parts.Power->GetText(), "241");
    EXPECT_EQ(parts.Blast->SpriteName(), "blast-fireball-2");
    EXPECT_TRUE(parts.Blast->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.Box->SpriteName(), "deck-fire");
    EXPECT_EQ(parts.Info->SpriteName(), _decks.GetDeckBackground(CardElement::FIRE)->Name);
    // The static small artwork, flat, without foil.
    EXPECT_EQ(ShownArtwork(tile), SmallArtwork("1020110001001"));
    for (const auto& layer : tile.Artwork()->GetParts().Layers) {
        EXPECT_EQ(layer->GetMaterial()->GetInt("_FoilOn"), 0);
        EXPECT_EQ(layer->GetTransform().LocalPosition().z, 0.0f);
    }
    EXPECT_FALSE(tile.Artwork()->GetParts().VideoRenderer->GetGameObject().ActiveSelf());
}

TEST_F(DeckPainterTest, NoElementGivesTheDefaultPicturesAndNoBlastLeavesTheIcon) {
    auto& tile = Tile();
    // Gives the tile an icon beforehand, so finding "blast-hack-1" after the paint proves that a
    // deck without blasts left it untouched.
    tile.SetBlast(_blasts.GetIcon(SpecialAttack::SA_HACK, 1));
    auto deck = Deck("");
    deck.Element.reset();
    auto paint = _painter->DisplayDeckAsync(deck, tile);
    // Without a showcase there is nothing to wait for.
    EXPECT_TRUE(paint.IsSucceeded());
    EXPECT_EQ(tile.GetParts().Box->GetSprite(), _decks.GetDeckBox(std::nullopt));
    EXPECT_EQ(tile.GetParts().Info->GetSprite(), _decks.GetDeckBackground(std::nullopt));
    // Without this check, the box comparison above would also pass if both sprites were null.
    EXPECT_NE(tile.GetParts().Box->GetSprite(), nullptr);
    EXPECT_EQ(tile.GetParts().Blast->SpriteName(), "blast-hack-1");
    EXPECT_EQ(ShownArtwork(tile), nullptr);
}

TEST_F(DeckPainterTest, ASecondDeckPaintedWhileTheFirstShowcaseLoadsCancelsIt) {
    auto& tile = Tile();
    auto first = _painter->DisplayDeckAsync(Deck("1020110001001"), tile);
    // No frame has run yet, so the first showcase is still loading when the second paint starts on
    // the same tile.
    EXPECT_FALSE(first.IsCompleted());
    auto second = _painter->DisplayDeckAsync(Deck("1020110003001"), tile);
    ASSERT_TRUE(World.Finish(second));
    // Finish only waits for completion, which cancellation also satisfies; the outcome of each
    // task is checked separately below.
    ASSERT_TRUE(World.Finish(first));
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_EQ(ShownArtwork(tile), SmallArtwork("1020110003001"));
    EXPECT_EQ(World.Display().PendingDisplays(), 0u);
}

}  // namespace
