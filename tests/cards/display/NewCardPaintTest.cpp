/*
 * Paints cards through the world's display service and checks what lands on the view: sprites,
 * texts, layer materials and whether the card draws grey. Most tests build a model, paint it on a
 * view and wait for the task to finish, then read the result back by object path. Where the
 * question is which sprites a kind of view is given, a recording view stands in for the real one.
 * The last two tests call the service directly, because they look at absent arguments and a
 * cancelled token, which the shared paint helper does not cover.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardForSelectionUIDisplayer.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/DisplayWorld.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/RectCardUIDisplayer.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::ECardSkin;

// A null sprite becomes a fixed text, so a missing sprite shows up as a readable mismatch instead
// of a crash.
std::string NameOf(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->Name : "(none)"; }
// Keeps two failures apart: no image at the path gives "(no image)", an image without a sprite
// gives "(none)".
std::string NameOf(const Image* image) { return image ? NameOf(image->GetSprite()) : "(no image)"; }

// Any kind of view, recording what the painter hands it.
class RecordingDisplayer final : public Behaviour, public ICardDisplayer {
public:
    // The kind is a plain field, so one class can pose as any kind of view; set it before
    // painting.
    CardDisplayerType Type() const override { return Kind; }
    IArtDisplayer* ArtDisplayer() override { return nullptr; }
    Transform& DisplayerTransform() override { return GetTransform(); }
    Object& DisplayerObject() override { return *this; }
    void DisplayModel(const CardModelPtr&, const CardSprites* sprites, const CardMaterials&, bool, bool) override {
        // Copies the set, so the test can read it after the call without relying on the painter's
        // pointer. A null pointer leaves the earlier copy in place.
        if (sprites) Sprites = *sprites;
        // Counts calls without sprites too, so zero means the view was never painted at all.
        ++Paints;
    }
    CardDisplayerType Kind = CardDisplayerType::ThreeD;
    CardSprites Sprites;
    int Paints = 0;
};

class NewCardPaintTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a world that is
    // not ready.
    void SetUp() override { ASSERT_TRUE(World.Ready()); }

    // Builds the card on first use and hands back the same one afterwards. Tests that paint other
    // views never create it.
    NewCardUIDisplayer& Card() {
        if (!_card) _card = &CardViewTemplates::BuildNewCard("Card", World.Root(), World.Settings);
        return *_card;
    }
    // Paints and lets the depth and video step run.
    void Paint(const std::shared_ptr<CardModel>& model, ICardDisplayer* view, std::optional<bool> greyscale = std::nullopt) {
        auto paint = World.Display().DisplayCardAsync(model, view, false, {}, std::nullopt, greyscale, std::nullopt, false, true);
        // A fatal failure inside a helper leaves only the helper; the calling test carries on with
        // its own checks.
        ASSERT_TRUE(World.Finish(paint));
        EXPECT_TRUE(paint.IsSucceeded());
    }
    template <class T>
    T* Part(const std::string& path) {
        // The path is relative to the card's root. A path that leads nowhere gives null, which the
        // image form of NameOf turns into "(no image)".
        auto* found = Card().GetTransform().Find(path);
        return found ? found->GetGameObject().GetComponent<T>() : nullptr;
    }
    Material* LayerMaterial(int i) {
        auto* layer = Part<Image>("Data/Art/Rotation/ArtContainer/Layers/Layer" + std::to_string(i));
        return layer ? layer->GetMaterial() : nullptr;
    }

    // Must stay above the world, which takes a reference to it. Members are destroyed in reverse
    // order, so the world goes first and the loop outlives it.
    TestLoop Loop;
    Tests::DisplayWorld World{Loop};

private:
    // Not owned here: it points at the view built under the world's root.
    NewCardUIDisplayer* _card = nullptr;
};

TEST_F(NewCardPaintTest, UnownedFoilCardShowsItsSpritesGreyedWithTheLongNameLayoutAndItsDisplayData) {
    auto model = Tests::MakeCard("1020110001001", "Amber Wardens");  // 13 characters: the long-name layout
    // Foil on a card without an owner, so this one paint has to show foil layers and greyscale
    // together.
    model->IsFoil = true;
    Paint(model, &Card());
    const auto& extras = World.Extras->Extras();

    EXPECT_EQ(NameOf(Part<Image>("Data/Border")), "card-border-fire");
    EXPECT_EQ(NameOf(Part<Image>("Data/Element")), NameOf(extras.GetElementIconSprite(CardElement::FIRE)));
    // The name comparison above would also hold if both sides were "(none)", so this makes sure
    // there is a sprite.
    EXPECT_NE(Part<Image>("Data/Element")->GetSprite(), nullptr);
    EXPECT_EQ(NameOf(Part<Image>("Data/Rarity")), NameOf(extras.GetRaritySprite(model->Rarity)));
    EXPECT_EQ(NameOf(Part<Image>("Data/GradeContainer")), "card-grade-container-fire");
    EXPECT_EQ(NameOf(Part<Image>("Data/GradeContainer/Grade")), "card-grade-s");
    EXPECT_TRUE(Part<Image>("Data/GradeContainer")->GetGameObject().ActiveSelf());
    EXPECT_EQ(NameOf(Part<Image>("Data/NameBackground")), "card-title-container-fire-medium");
    auto* name = Part<Text>("Data/NameBackground/Name");
    EXPECT_EQ(name->GetText(), "Amber Wardens");
    // The long name's label spans 0.2 to 0.8, or 60% of the width. A short name starts at 0.3
    // instead.
    EXPECT_FLOAT_EQ(name->RectRef().AnchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(name->RectRef().AnchorMax().x, 0.8f);
    EXPECT_EQ(Part<Text>("Data/Power")->GetText(), "7");
    // The icon is an inline rich-text tag in the same string, so the tag is part of the expected
    // text.
    EXPECT_EQ(Part<Text>("Data/ArtistName")->GetText(), "<sprite name=\"artist\">Ilse Varn");
    EXPECT_EQ(Part<Text>("Data/Copyright")->GetText(), "<sprite name=\"copyright\">2024");

    // Nobody owns it: the element and the border draw greyed, and so does every art layer.
    EXPECT_EQ(Part<Image>("Data/Element")->SharedMaterial(), World.Materials.Greyscale);
    EXPECT_EQ(Part<Image>("Data/Border")->SharedMaterial(), World.Materials.Greyscale);
    // The display data: focus right and low, clamped to what the frame leaves of the artwork.
    auto* layers = Card().GetTransform().Find("Data/Art/Rotation/ArtContainer/Layers");
    ASSERT_NE(layers, nullptr);
    // The cast to a reference throws if the node is not a RectTransform, which fails the test.
    const Vector2 at = dynamic_cast<RectTransform&>(*layers).AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, -20.0f);
    EXPECT_FLOAT_EQ(at.y, 35.0f);
    std::vector<int> foil;
    for (int i = 0; i < CardViewTemplates::LAYER_COUNT; ++i) {
        // Fatal on purpose: the lines below dereference the material.
        ASSERT_NE(LayerMaterial(i), nullptr);
        foil.push_back(LayerMaterial(i)->GetInt("_FoilOn"));
        EXPECT_EQ(LayerMaterial(i)->GetFloat("_GreyscaleFactor"), 1.0f);
        EXPECT_FLOAT_EQ(LayerMaterial(i)->GetFloat("_Strength"), 0.6f);
        // The layers share one artwork texture and differ by their index, so every layer has to
        // carry its own number.
        EXPECT_EQ(LayerMaterial(i)->GetInt("_Index"), i);
        EXPECT_EQ(LayerMaterial(i)->GetTexture("_MainTex"), extras.GetSmallArtworkSprite("1020110001001")->GetTexture());
    }
    // Foil sits on layers 1 and 3 only. Comparing the whole list also fixes the number of layers
    // at four.
    EXPECT_EQ(foil, (std::vector<int>{0, 1, 0, 1}));
    // Each card has its own layer materials.
    EXPECT_NE(LayerMaterial(0), World.Materials.AtlasMaterial.get());
}

TEST_F(NewCardPaintTest, GreyscaleOverrideOfFalsePaintsAnUnownedCardInColour) {
    // A short name that fits its share: "Amber Warden", short by its letters, is too wide for it.
    Paint(Tests::MakeCard("1020110001001", "Ash Scout"), &Card(), false);
    // No material on the images and a factor of 0 on the layer: the override has to reach both
    // ways of drawing grey.
    EXPECT_EQ(Part<Image>("Data/Element")->SharedMaterial(), nullptr);
    EXPECT_EQ(Part<Image>("Data/Border")->SharedMaterial(), nullptr);
    EXPECT_EQ(LayerMaterial(0)->GetFloat("_GreyscaleFactor"), 0.0f);
    // A short name keeps the narrow label and the short title.
    EXPECT_FLOAT_EQ(Part<Text>("Data/NameBackground/Name")->RectRef().AnchorMin().x, 0.3f);
    EXPECT_EQ(NameOf(Part<Image>("Data/NameBackground")), "card-title-container-fire-small");
}

TEST_F(NewCardPaintTest, AnOwnedCardIsInColour) {
    auto model = Tests::MakeCard("1020110001001");
    // The owner alone decides here, since the helper passes no greyscale override; the outcome
    // matches an explicit false.
    model->OwnerUuid = "player-1";
    Paint(model, &Card());
    EXPECT_EQ(Part<Image>("Data/Border")->SharedMaterial(), nullptr);
    EXPECT_EQ(LayerMaterial(0)->GetFloat("_GreyscaleFactor"), 0.0f);
}

TEST_F(NewCardPaintTest, EachKindOfViewGetsItsOwnSprites) {
    const std::string ian = "1020110001001";
    const std::string avatar = "avatar-character-" + ian;
    const std::string small = ian + "-small";
    // The flags say whether that sprite must be present. An artwork of "(none)" means the kind
    // gets no artwork sprite.
    struct Case {
        CardDisplayerType Kind;
        std::string Artwork;
        bool Border, Element, Gem, Runes;
    };
    for (const Case& c : {
             Case{CardDisplayerType::Square, avatar, true, true, false, true},
             Case{CardDisplayerType::Rect, avatar, true, true, false, false},
             Case{CardDisplayerType::NewCard, avatar, true, true, false, true},
             Case{CardDisplayerType::Card, small, true, true, true, true},
             Case{CardDisplayerType::Product, small, false, false, true, false},
             Case{CardDisplayerType::ThreeD, "(none)", false, false, false, false},
         }) {
        // Traced as a number, because a scoped enum has no text form of its own to stream.
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // A fresh view per case, so the paint count starts at zero and no sprites linger from the
        // case before.
        auto& view = GameObject::Create("View").AddComponent<RecordingDisplayer>();
        view.Kind = c.Kind;
        auto model = Tests::MakeCard(ian);
        // Every case gets the same single rune, so a missing runes container comes from the kind
        // of view and not from the model.
        model->Runes = std::make_shared<std::vector<RuneModel>>(1);
        Paint(model, &view);
        // Needed before the null checks: a view that was never painted holds an empty set, which
        // would satisfy the whole ThreeD row.
        EXPECT_EQ(view.Paints, 1);
        const auto& sprites = view.Sprites;
        EXPECT_EQ(NameOf(sprites.ArtworkSprite), c.Artwork);
        EXPECT_EQ(sprites.BorderSprite != nullptr, c.Border);
        EXPECT_EQ(sprites.ElementSprite != nullptr, c.Element);
        EXPECT_EQ(sprites.GemSprite != nullptr, c.Gem);
        EXPECT_EQ(sprites.RunesContainerSprite != nullptr, c.Runes);
        EXPECT_EQ(sprites.RankBackgroundSprite, nullptr);
        // These two kinds go without the rest of the card's dressing as well. For the other four
        // kinds nothing is asserted about these sprites.
        if (c.Kind == CardDisplayerType::Product || c.Kind == CardDisplayerType::ThreeD) {
            EXPECT_EQ(sprites.FactionSprite, nullptr);
            EXPECT_EQ(sprites.RaritySprite, nullptr);
            EXPECT_EQ(sprites.GradeSprite, nullptr);
            EXPECT_EQ(sprites.PowerBackgroundSprite, nullptr);
            EXPECT_EQ(sprites.BlockchainStateSprite, nullptr);
            EXPECT_FALSE(sprites.RunesSprites.has_value());
            EXPECT_EQ(sprites.TitleContainer, nullptr);
        }
    }
}

TEST_F(NewCardPaintTest, PlainArtworkViewsShowTheAvatarWithFoilBeforeGreyscale) {
    const std::string avatar = "avatar-character-1020110001001";
    auto& square = CardViewTemplates::BuildSquare("Square", World.Root());
    auto& rect = CardViewTemplates::BuildRect("Rect", World.Root());
    auto& selection = CardViewTemplates::BuildForSelection("Selection", World.Root());
    // The order of the cases matters, since the three views are reused. The last one expects no
    // material right after a grey paint, so it also shows that an earlier material is cleared. The
    // first is foil and unowned, which would be grey if foil did not win.
    struct Case {
        bool Foil, Owned;
        std::shared_ptr<Material> Expected;
    };
    for (const Case& c : {Case{true, false, World.Materials.FoilInUI}, Case{false, false, World.Materials.Greyscale},
                          Case{false, true, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.Foil) + "/" + std::to_string(c.Owned));
        auto model = Tests::MakeCard("1020110001001");
        model->IsFoil = c.Foil;
        if (c.Owned) model->OwnerUuid = "player-1";
        // The list type is spelled out because the three pointers have different types and share
        // only the interface.
        for (ICardDisplayer* view : std::initializer_list<ICardDisplayer*>{&square, &rect, &selection}) {
            Paint(model, view);
            // The three views keep their picture at the same path, so one lookup serves them all.
            auto* art = view->DisplayerTransform().Find("Data/Art")->GetGameObject().GetComponent<Image>();
            EXPECT_EQ(NameOf(art), avatar);
            EXPECT_EQ(art->SharedMaterial(), c.Expected);
        }
    }
    EXPECT_EQ(NameOf(square.GetParts().Border.Get()), NameOf(World.Extras->Extras().GetFrameBorderSprite(CardElement::FIRE)));
}

// This entry names no foil layers and holds -1 for pivot and strength. The paint still puts foil
// on layer 0, while the strength of -1 reaches the material unchanged rather than being replaced
// by a default.
TEST_F(NewCardPaintTest, ResetEntryPutsFoilOnLayerZeroAndHandsItsStrengthOn) {
    auto model = Tests::MakeCard("1020110002001");
    model->IsFoil = true;
    Paint(model, &Card());
    EXPECT_EQ(LayerMaterial(0)->GetInt("_FoilOn"), 1);
    for (int i = 1; i < CardViewTemplates::LAYER_COUNT; ++i) EXPECT_EQ(LayerMaterial(i)->GetInt("_FoilOn"), 0);
    EXPECT_FLOAT_EQ(LayerMaterial(0)->GetFloat("_Strength"), -1.0f);
    const auto data = World.Display().GetArtDisplayData("1020110002001");
    EXPECT_FALSE(data.FoilLayers.has_value());
    EXPECT_FLOAT_EQ(data.PivotX, -1.0f);
    // Without an entry: centred, layer 0, full strength.
    const auto none = World.Display().GetArtDisplayData("1999990001001");
    EXPECT_FLOAT_EQ(none.PivotX, 0.5f);
    // Unlike the entry above, the fallback does name its layer: a list holding 0, not an absent
    // list.
    EXPECT_EQ(none.FoilLayers, (std::optional<std::vector<int32_t>>{{0}}));
    EXPECT_FLOAT_EQ(none.FoilStrength, 1.0f);
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // line to show.
    EXPECT_TRUE(World.Lines(LogLevel::Error).empty()) << World.Lines(LogLevel::Error).front();
}

TEST_F(NewCardPaintTest, AbsentViewOrModelPaintsNothingAndFinishesAtOnce) {
    auto& view = GameObject::Create("View").AddComponent<RecordingDisplayer>();
    auto noView = World.Display().DisplayCardAsync(Tests::MakeCard("1020110001001"), nullptr, false, {});
    auto noModel = World.Display().DisplayCardAsync(nullptr, &view, false, {});
    // Checked before any frame is stepped, so both tasks must already be complete when the call
    // returns.
    EXPECT_TRUE(noView.IsSucceeded());
    EXPECT_TRUE(noModel.IsSucceeded());
    // Gives a paint that was merely put off a few frames to show itself before the count is read.
    Loop.StepFrames(3);
    EXPECT_EQ(view.Paints, 0);
}

TEST_F(NewCardPaintTest, CancelledBeforeTheViewIsFilledLeavesItsPlaceholder) {
    CancellationTokenSource source;
    source.Cancel();
    // Called directly because the helper passes an empty token, expects success and gives false
    // for the eighth argument, which is true here.
    auto paint = World.Display().DisplayCardAsync(Tests::MakeCard("1020110001001"), &Card(), false, source.Token(), std::nullopt,
                                                  std::nullopt, std::nullopt, true, true);
    // Only asks that the paint ends, not whether it counts as succeeded.
    ASSERT_TRUE(World.Finish(paint));
    EXPECT_TRUE(Part<Image>("Skeleton")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Card().GetParts().DataContainer->ActiveSelf());
    // The skeleton still showing is not enough: the hidden data must be untouched too, so the
    // border has no sprite.
    EXPECT_EQ(NameOf(Part<Image>("Data/Border")), "(none)");
}

}  // namespace
