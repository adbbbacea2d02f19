#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/display/CardColorWidget.h"
#include "cards/display/CardMaterials.h"
#include "cards/display/CardSprites.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/NewCollectionBoxLibrary.h"
#include "cards/display/ProductUIDisplayer.h"
#include "cards/display/RunesDisplayerUI.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "cards/rewards/RewardDisplayerTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Cards;
using Core::Scenes::Main::NewCollection::CardMaterials;
using Core::Scenes::Main::NewCollection::CardSprites;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardElement;

std::shared_ptr<Sprite> Named(const std::string& name) { return Sprite::Create(name, Texture2D::Create(name, 2, 2)); }

CardSprites WithRunes(size_t count) {
    CardSprites sprites;
    std::vector<std::shared_ptr<Sprite>> runes;
    for (size_t i = 0; i < count; ++i) runes.push_back(Named("rune-" + std::to_string(i)));
    sprites.RunesSprites = runes;
    sprites.RunesContainerSprite = std::make_shared<CardSprites::Sizes>(CardSprites::Sizes{Named("small"), Named("medium"), Named("big")});
    return sprites;
}

std::shared_ptr<CardModel> Card(size_t runes = 0) {
    auto card = std::make_shared<CardModel>();
    card->IAN = "1020110001001";
    card->Runes = std::make_shared<std::vector<RuneModel>>(runes);
    return card;
}

bool Shown(const Handle<GameObject>& object) { return object->ActiveSelf(); }
template <class T>
bool Shown(const Handle<T>& part) {
    return part->GetGameObject().ActiveSelf();
}

// The screen rectangle of a part: {left, bottom, right, top}.
std::array<float, 4> Extent(const GameObject& object) {
    const auto corners = static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}
bool Inside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

class CardViewsTest : public ::testing::Test {
protected:
    Transform& Root() { return RectTransform::Create("Root"); }
    TestLoop Loop;
    Engine engine{Loop.Loop()};
    CardMaterials Materials;
};

TEST_F(CardViewsTest, ALockedSquareCardIsNeverMarkedUsedInADeck) {
    auto& square = CardViewTemplates::BuildSquare("Square", Root());
    struct Case {
        bool Locked, InDeck, LockedShown, UsedShown;
    };
    for (const Case& c : {Case{false, false, false, false}, Case{false, true, false, true}, Case{true, false, true, false},
                          Case{true, true, true, false}}) {
        auto model = Card();
        model->IsLocked = c.Locked;
        model->IsInDeck = c.InDeck;
        const CardSprites sprites;
        square.DisplayModel(model, &sprites, Materials, false, false);
        EXPECT_EQ(Shown(square.GetParts().LockedContainer), c.LockedShown) << c.Locked << c.InDeck;
        EXPECT_EQ(Shown(square.GetParts().UsedInDeckContainer), c.UsedShown) << c.Locked << c.InDeck;
    }
}

// A square is drawn at a third of its size in the deck strips: its power and rank stay on one line inside
// their boxes, four digits included, at a size that still reads there.
TEST_F(CardViewsTest, ASquaresPowerAndRankFitTheirBoxesOnOneLine) {
    auto& square = CardViewTemplates::BuildSquare("Square", Root());
    for (const char* value : {"7", "103", "1000"}) {
        SCOPED_TRACE(value);
        for (Text* label : {square.GetParts().Power.Get(), square.GetParts().RankValue.Get()}) {
            ASSERT_NE(label, nullptr);
            label->SetText(value);
            const Vector2 box = label->RectRef().SizeDelta();
            EXPECT_LE(label->PreferredWidth(), box.x) << label->GetGameObject().Name();
            EXPECT_LE(label->PreferredHeight(), box.y) << label->GetGameObject().Name() << " wraps or is too tall";
            EXPECT_GE(label->FontSize() / 3.0f, 12.0f) << "drawn at a third";
        }
    }
}

// A tile's marks shown together stay clear of each other at each size the screens draw it (a third, the
// deck strip's half, the deck page's and the automatic deck's slots, the pool's cells, full size): the rank
// box covered the corner icons and the rune row, and the frame piece behind the element the grade box.
TEST_F(CardViewsTest, ASquaresMarksShownTogetherStayClearOfEachOther) {
    auto& square = CardViewTemplates::BuildSquare("Square", Root());
    const auto& parts = square.GetParts();
    struct Case {
        const GameObject* First;
        const GameObject* Second;
    };
    const GameObject& rank = *parts.RankContainer;
    const GameObject& grade = *parts.GradeContainer;
    const GameObject& runes = *parts.RuneContainer;
    const GameObject& frame = parts.TopRightBorder->GetGameObject();
    const GameObject& rarity = parts.RarityIcon->GetGameObject();
    const GameObject& chain = parts.BlockchainStateIcon->GetGameObject();
    const GameObject& power = parts.PowerBg->GetGameObject();
    const Case cases[] = {{&rank, &rarity},  {&rank, &chain},   {&rank, &runes},  {&runes, &power},  {&runes, &grade},
                          {&frame, &grade},  {&frame, &rarity}, {&frame, &power}, {&grade, &rarity}, {&grade, &chain},
                          {&runes, &rarity}, {&runes, &chain},  {&power, &chain}};
    for (const float scale : {1.0f / 3.0f, 0.5f, 0.55f, 0.65f, 0.75f, 150.0f / 160.0f, 1.0f}) {
        square.GetTransform().SetLocalScale({scale, scale, 1.0f});
        const auto card = Extent(square.GetGameObject());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.First->Name() + " / " + c.Second->Name() + " at " + std::to_string(scale));
            EXPECT_FALSE(Overlap(Extent(*c.First), Extent(*c.Second)));
            for (const GameObject* part : {c.First, c.Second}) {
                const auto box = Extent(*part);
                EXPECT_TRUE(box[0] >= card[0] && box[1] >= card[1] && box[2] <= card[2] && box[3] <= card[3]) << part->Name() << " runs off the tile";
            }
        }
    }
}

TEST_F(CardViewsTest, StandardCardsShowTheirRankGaugeOthersTheirGrade) {
    auto& square = CardViewTemplates::BuildSquare("Square", Root());
    struct Case {
        CardAdvancement Advancement;
        int Rank;
        float Fill;
    };
    for (const Case& c : {Case{CardAdvancement::STANDARD, 1, 0.0f}, Case{CardAdvancement::STANDARD, 3, 0.5f},
                          Case{CardAdvancement::STANDARD, 5, 1.0f}, Case{CardAdvancement::ALTERNATIVE, 5, 0.25f}}) {
        SCOPED_TRACE(c.Rank);
        auto model = Card();
        model->Advancement = c.Advancement;
        model->Rank = c.Rank;
        const CardSprites sprites;
        // Left as it was when the grade shows.
        square.GetParts().RankFill->SetFillAmount(0.25f);
        square.DisplayModel(model, &sprites, Materials, false, false);
        const bool standard = c.Advancement == CardAdvancement::STANDARD;
        EXPECT_EQ(Shown(square.GetParts().RankContainer), standard);
        EXPECT_EQ(Shown(square.GetParts().GradeContainer), !standard);
        if (standard) {
            EXPECT_EQ(square.GetParts().RankValue->GetText(), std::to_string(c.Rank));
        }
        EXPECT_FLOAT_EQ(square.GetParts().RankFill->FillAmount(), c.Fill);
    }
    // The gauge is no white bar over the white rank digits: it is coloured, over a dark track.
    const Color fill = square.GetParts().RankFill->GetColor();
    EXPECT_LT(fill.r + fill.g + fill.b, 2.0f);
    const auto* track = square.GetParts().RankContainer->GetTransform().GetChild(0).GetGameObject().GetComponent<Image>();
    ASSERT_NE(track, nullptr);
    EXPECT_LT(track->GetColor().r + track->GetColor().g + track->GetColor().b, 0.6f);
    EXPECT_GT(track->GetColor().a, 0.5f);
}

// A card shrunk to a reward tile's thumbnail keeps only what reads at that size: its power, drawn large.
TEST_F(CardViewsTest, ACardThumbnailHidesItsSmallPrintAndDrawsItsPowerLarge) {
    // A reward tile's, a reward page's (some 0.57 of the card), and one that holds the card at full size.
    for (const float side : {150.0f, 240.0f, 450.0f}) {
        SCOPED_TRACE(side);
        auto& area = RectTransform::Create("Area");
        area.SetSizeDelta({side, side});
        const auto made = RewardDisplayerTemplates::Find("CardRewardDisplayer", std::make_shared<CardViewSettings>());
        ASSERT_TRUE(made);
        GameObject& root = made->Build(area);
        auto* card = root.GetComponentInChildren<NewCardUIDisplayer>(true);
        ASSERT_NE(card, nullptr);
        const float scale = card->GetTransform().LocalScale().x;
        const auto& parts = card->GetParts();
        // Under 420 the card is drawn below its full size.
        const bool thumbnail = side < 420.0f;
        for (const auto* label : {&parts.Name, &parts.ArtistName, &parts.SeasonName, &parts.Web3Infos, &parts.Copyright})
            EXPECT_EQ(label->Get()->GetGameObject().ActiveSelf(), !thumbnail) << label->Get()->GetGameObject().Name();
        // In reference pixels: 24 x 0.36 gave under 9 before, under 6 at 1280 x 720.
        if (thumbnail) {
            EXPECT_GE(parts.Power->FontSize() * scale, 20.0f);
        }
    }
}

// A thumbnail that keeps its name lays it across its whole plate, on up to two lines, once painted too:
// "Kindle Sentinel" at a thumbnail's size does not fit the middle share a full card's name takes. The
// runes stay clear of the plate, which a thumbnail grows over their place (they hid a name's first line).
TEST_F(CardViewsTest, AThumbnailsNameStaysAcrossItsPlateWhenPainted_AFullCardsTakesItsMiddleShare) {
    const CardSprites sprites = WithRunes(3);
    for (const bool thumbnail : {true, false}) {
        SCOPED_TRACE(thumbnail);
        auto& card = CardViewTemplates::BuildNewCard("Card", Root(), CardViewSettings{});
        if (thumbnail) CardViewTemplates::ShowAsThumbnail(card, 0.4f, true);
        auto model = Card();
        model->Name = "Kindle Sentinel";
        card.DisplayModel(model, &sprites, Materials, false, false);
        auto* name = card.GetParts().Name.Get();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetText(), "Kindle Sentinel");
        const GameObject& runes = card.GetParts().Runes->GetGameObject();
        ASSERT_TRUE(runes.ActiveInHierarchy());
        EXPECT_FALSE(Overlap(Extent(runes), Extent(card.GetParts().NameBackground->GetGameObject()))) << "the runes lie over the plate";
        EXPECT_TRUE(Inside(Extent(runes), Extent(card.GetGameObject()))) << "the runes run off the card";
        const auto& rect = name->RectRef();
        if (thumbnail) {
            EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.0f);
            EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1.0f);
            EXPECT_TRUE(name->WrapText());
            // Two lines of its size fit the plate.
            const float plate = card.GetParts().NameBackground.Get()->RectRef().Size().y;
            EXPECT_GE(plate, name->FontSize() * 2.4f);
            // The grade drawn over the plate's right end hid the name's last letters.
            EXPECT_LE(Extent(name->GetGameObject())[2], Extent(card.GetParts().GradeContainer->GetGameObject())[0]);
        } else {
            EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.2f);
            EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.8f);
            // Two words stay on one line in that share, a little smaller.
            EXPECT_FALSE(name->WrapText());
            EXPECT_LE(name->PreferredWidth(), rect.Size().x);
            EXPECT_GE(name->FontSize(), 16.0f);
        }
    }
}

// The power and the grade lie on the name plate's ends, drawn over it and clear of the name however long.
TEST_F(CardViewsTest, AFullCardsPowerAndGradeLieOnThePlatesEndsClearOfTheName) {
    const CardSprites sprites = WithRunes(0);
    auto& card = CardViewTemplates::BuildNewCard("Card", Root(), CardViewSettings{});
    const auto& parts = card.GetParts();
    const GameObject& plate = parts.NameBackground->GetGameObject();
    for (const char* shown : {"Ash", "Warden of the Long Southern Gate"}) {
        SCOPED_TRACE(shown);
        auto model = Card();
        model->Name = shown;
        card.DisplayModel(model, &sprites, Materials, false, false);
        const auto name = Extent(parts.Name->GetGameObject());
        const auto end = Extent(plate);
        for (const GameObject* mark : {&parts.Power->GetGameObject(), &parts.GradeContainer->GetGameObject()}) {
            const auto box = Extent(*mark);
            EXPECT_FALSE(Overlap(box, name)) << mark->Name();
            EXPECT_TRUE(box[0] >= end[0] && box[1] >= end[1] && box[2] <= end[2] && box[3] <= end[3]) << mark->Name() << " straddles the plate";
            EXPECT_GT(mark->GetTransform().GetSiblingIndex(), plate.GetTransform().GetSiblingIndex()) << mark->Name() << " is under the plate";
        }
    }
}

// The element and rarity marks lie on the frame's band above the art, inside the card, at the sizes the
// screens draw it (a reward tile's thumbnail, the opening result's grid, built size, the details' big
// view): both overlapped the art's top edge.
TEST_F(CardViewsTest, AFullCardsTopMarksLieOnTheFrameClearOfTheArt) {
    auto& card = CardViewTemplates::BuildNewCard("Card", Root(), CardViewSettings{});
    const auto& parts = card.GetParts();
    for (const float scale : {0.36f, 0.48f, 1.0f, 2.0f}) {
        card.GetTransform().SetLocalScale({scale, scale, 1.0f});
        const auto whole = Extent(card.GetGameObject());
        const auto art = Extent(parts.Art->GetGameObject());
        for (const GameObject* mark : {&parts.Element->GetGameObject(), &parts.Rarity->GetGameObject()}) {
            SCOPED_TRACE(mark->Name() + " at " + std::to_string(scale));
            const auto box = Extent(*mark);
            EXPECT_FALSE(Overlap(box, art)) << "over the art";
            EXPECT_GE(box[1], art[3]) << "below the art's top edge";
            EXPECT_TRUE(box[0] >= whole[0] && box[1] >= whole[1] && box[2] <= whole[2] && box[3] <= whole[3]) << "runs off the card";
        }
    }
}

// A thumbnail copied into a big view (a tapped card of the opening summary, the details' big view) reads as a
// card never made a thumbnail: its small print shows again, and the name plate grown for two large lines
// covered the first of them. Compared painted as a thumbnail and repainted after.
TEST_F(CardViewsTest, AThumbnailGrownToFullSizeLaysOutAsAFullCard) {
    const CardSprites sprites = WithRunes(0);
    auto model = Card();
    model->Name = "Kindle Sentinel";
    auto& full = CardViewTemplates::BuildNewCard("Full", Root(), CardViewSettings{});
    full.DisplayModel(model, &sprites, Materials, false, false);
    struct Case {
        float Scale;
        bool KeepName;
        bool Repainted;
    };
    for (const Case& c : {Case{0.36f, false, false}, Case{0.48f, true, false}, Case{0.48f, true, true}, Case{0.6f, true, true}}) {
        SCOPED_TRACE(std::to_string(c.Scale) + (c.KeepName ? " with its name" : "") + (c.Repainted ? ", repainted" : ""));
        auto& card = CardViewTemplates::BuildNewCard("Card", Root(), CardViewSettings{});
        CardViewTemplates::ShowAsThumbnail(card, c.Scale, c.KeepName);
        card.DisplayModel(model, &sprites, Materials, false, false);
        CardViewTemplates::ShowAtFullSize(card);
        if (c.Repainted) card.DisplayModel(model, &sprites, Materials, false, false);
        const auto& parts = card.GetParts();
        const auto& want = full.GetParts();
        for (const auto* label : {&parts.Name, &parts.Power, &parts.ArtistName, &parts.SeasonName, &parts.Web3Infos, &parts.Copyright})
            EXPECT_TRUE(label->Get()->GetGameObject().ActiveSelf()) << label->Get()->GetGameObject().Name();
        const Transform* shade = parts.DataContainer->GetTransform().Find("SmallPrint");
        ASSERT_NE(shade, nullptr);
        EXPECT_TRUE(shade->GetGameObject().ActiveSelf());
        for (const auto& [got, expected] : {std::pair{&parts.Name, &want.Name}, std::pair{&parts.Power, &want.Power}}) {
            SCOPED_TRACE(got->Get()->GetGameObject().Name());
            EXPECT_FLOAT_EQ(got->Get()->FontSize(), expected->Get()->FontSize());
            EXPECT_EQ(Extent(got->Get()->GetGameObject()), Extent(expected->Get()->GetGameObject()));
        }
        EXPECT_EQ(parts.Name->WrapText(), want.Name->WrapText());
        EXPECT_EQ(Extent(parts.NameBackground->GetGameObject()), Extent(want.NameBackground->GetGameObject()));
        EXPECT_EQ(Extent(parts.Runes->GetGameObject()), Extent(want.Runes->GetGameObject()));
        EXPECT_GE(Extent(parts.NameBackground->GetGameObject())[1], Extent(shade->GetGameObject())[3]) << "the plate covers the small print";
    }
}

// A full card's name keeps its built size when it fits, shrinks by up to a fifth to keep one line, and
// wraps past that; a pooled card shown again starts from its built size.
TEST_F(CardViewsTest, AFullCardsNameKeepsOneLineShrinkingAFifthAtMostThenWraps) {
    const CardSprites sprites = WithRunes(0);
    auto& card = CardViewTemplates::BuildNewCard("Card", Root(), CardViewSettings{});
    const float built = card.GetParts().Name.Get()->FontSize();
    const float least = std::ceil(built * 0.8f);
    for (const char* shown : {"Warden of the Long Southern Gate", "Amber Warden", "Kindle Sentinel", "Ash"}) {
        SCOPED_TRACE(shown);
        auto model = Card();
        model->Name = shown;
        card.DisplayModel(model, &sprites, Materials, false, false);
        auto* name = card.GetParts().Name.Get();
        const float room = name->RectRef().Size().x;
        EXPECT_GE(name->FontSize(), least);
        if (name->WrapText()) {
            EXPECT_FLOAT_EQ(name->FontSize(), least) << "wrapped before shrinking";
        } else {
            EXPECT_LE(name->PreferredWidth(), room);
        }
        if (std::string_view(shown) == "Ash") EXPECT_FLOAT_EQ(name->FontSize(), built);
        // Twelve letters, a short name's share, too narrow for them at the built size.
        if (std::string_view(shown) == "Amber Warden") {
            EXPECT_FALSE(name->WrapText());
            EXPECT_FLOAT_EQ(name->RectRef().AnchorMin().x, 0.2f);
        }
        if (std::string_view(shown).size() > 30) EXPECT_TRUE(name->WrapText());
        if (name->FontSize() < built) {
            name->SetFontSize(built);
            name->SetWrapText(false);
            EXPECT_GT(name->PreferredWidth(), room) << "shrunk though it fitted";
        }
    }
}

TEST_F(CardViewsTest, RuneBadgeShowsOneTwoOrThreeRunesAndNoneBeyond) {
    auto& runes = CardViewTemplates::BuildRunes("Runes", Root(), {0, 0});
    auto& square = CardViewTemplates::BuildSquare("Square", Root());
    const auto& parts = runes.GetParts();
    struct Case {
        size_t Count;
        bool Small, Medium, Big;
        int SquareSlots;
    };
    for (const Case& c : {Case{0, false, false, false, 0}, Case{1, true, false, false, 1}, Case{2, false, true, false, 2},
                          Case{3, false, false, true, 3}, Case{4, false, false, false, 3}}) {
        SCOPED_TRACE(c.Count);
        const CardSprites sprites = WithRunes(c.Count);
        runes.Display(&sprites);
        EXPECT_EQ(Shown(parts.SmallContainer), c.Small);
        EXPECT_EQ(Shown(parts.MediumContainer), c.Medium);
        EXPECT_EQ(Shown(parts.BigContainer), c.Big);
        square.DisplayModel(Card(c.Count), &sprites, Materials, false, false);
        int slots = 0;
        for (const auto& slot : square.GetParts().RuneIcon) slots += Shown(slot) ? 1 : 0;
        EXPECT_EQ(slots, c.SquareSlots);
        EXPECT_EQ(Shown(square.GetParts().RuneContainer), c.Count > 0);
    }
    const CardSprites three = WithRunes(3);
    runes.Display(&three);
    EXPECT_EQ(parts.BigBackground->SpriteName(), "big");
    EXPECT_EQ(parts.BigIcon3->SpriteName(), "rune-2");
    const CardSprites two = WithRunes(2);
    runes.Display(&two);
    EXPECT_EQ(parts.MediumBackground->SpriteName(), "medium");
    runes.Display(nullptr);
    EXPECT_FALSE(Shown(parts.MediumContainer));
}

TEST_F(CardViewsTest, ColourBadgeSplitsTheCircleBetweenDistinctElements) {
    auto& widget = CardViewTemplates::BuildColorWidget("Colors", Root());
    const auto& parts = widget.GetParts();
    auto angle = [](const Handle<Image>& slice) {
        const float z = slice->GetTransform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    const std::vector<CardElement> twice{CardElement::FIRE, CardElement::FIRE};
    widget.EnableColors(&twice);
    EXPECT_TRUE(Shown(parts.RedColor));
    EXPECT_FLOAT_EQ(parts.RedColor->FillAmount(), 1.0f);
    EXPECT_NEAR(angle(parts.RedColor), -160.0f, 1e-2f);  // 200 degrees
    EXPECT_FALSE(Shown(parts.BlueColor));

    const std::vector<CardElement> three{CardElement::WATER, CardElement::LIFE, CardElement::FIRE};
    widget.EnableColors(&three);
    for (const auto* slice : {&parts.BlueColor, &parts.GreenColor, &parts.RedColor}) EXPECT_FLOAT_EQ((*slice)->FillAmount(), 0.34f);
    EXPECT_NEAR(angle(parts.BlueColor), -160.0f, 1e-2f);
    EXPECT_NEAR(angle(parts.GreenColor), 80.0f, 1e-2f);
    EXPECT_NEAR(angle(parts.RedColor), -40.0f, 1e-2f);
    EXPECT_FALSE(Shown(parts.YellowColor));

    // Nothing to show changes nothing.
    const std::vector<CardElement> none;
    widget.EnableColors(&none);
    widget.EnableColors(nullptr);
    EXPECT_TRUE(Shown(parts.GreenColor));
}

TEST_F(CardViewsTest, BoxSpritesBySeasonSetAndPrestige) {
    NewCollectionBoxLibrary boxes;
    boxes._solvaneBoxSprite = Named("solvane");
    boxes._solvanePrestigeBoxSprite = Named("solvane-prestige");
    boxes._korvellBoxSprite = Named("korvell");
    boxes._korvellPrestigeBoxSprite = Named("korvell-prestige");
    boxes._varrowBoxSprite = Named("varrow");
    boxes._varrowPrestigeBoxSprite = Named("varrow-prestige");
    boxes._ironDuskBoxSprite = Named("iron-dusk");
    boxes._ironDuskPrestigeBoxSprite = Named("iron-dusk-prestige");
    boxes._gsBoxSprite = Named("gs");
    struct Case {
        int Season, Set;
        bool Prestige;
        const char* Expected;
    };
    for (const Case& c : {Case{1, 7, false, "solvane"}, Case{1, 1, true, "solvane-prestige"}, Case{2, 1, false, "korvell"},
                          Case{2, 1, true, "korvell-prestige"}, Case{2, 2, false, "gs"}, Case{2, 2, true, "gs"},
                          Case{2, 3, true, "solvane"}, Case{3, 1, true, "varrow-prestige"}, Case{4, 2, false, "iron-dusk"},
                          Case{9, 1, true, "solvane"}}) {
        EXPECT_EQ(boxes.GetBoxSprite(c.Season, c.Set, c.Prestige)->Name, c.Expected) << c.Season << "/" << c.Set << "/" << c.Prestige;
    }
}

TEST_F(CardViewsTest, ProductFrameAndTags) {
    CardViewSettings settings;
    auto& product = CardViewTemplates::BuildProduct("Product", Root(), settings);
    const auto& parts = product.GetParts();
    product.SetFrameDisplaySimplified();
    EXPECT_FALSE(Shown(parts.BorderContainer));
    EXPECT_FALSE(Shown(parts.GradeContainer));
    product.SetFrameDisplayFull();
    EXPECT_TRUE(Shown(parts.ColorContainer));
    product.EnableShop(false);
    EXPECT_FALSE(Shown(parts.ShopTag));
    EXPECT_TRUE(Shown(parts.LoreTag));
    // A tag is no bare white box: each has its own colour and its initial to read.
    std::vector<Color> colors;
    for (const auto* tag : {&parts.LoreTag, &parts.ShopTag, &parts.CraftTag, &parts.MergeTag}) {
        const Color color = tag->Get()->GetComponent<Image>()->GetColor();
        EXPECT_NE(color, Color::White()) << tag->Get()->Name();
        EXPECT_EQ(std::count(colors.begin(), colors.end(), color), 0) << tag->Get()->Name();
        colors.push_back(color);
        const Text* label = tag->Get()->GetComponentInChildren<Text>(true);
        ASSERT_NE(label, nullptr) << tag->Get()->Name();
        EXPECT_EQ(label->GetText(), tag->Get()->Name().substr(0, 1));
        EXPECT_GE(label->FontSize(), 36.0f);
    }
    int lore = 0;
    auto subscription = product.LoreEvent().Subscribe([&](Unit) { ++lore; });
    parts.LoreBtn->OnClick().Invoke();
    EXPECT_EQ(lore, 1);
    subscription.Dispose();
    EXPECT_NE(product.CardDisplayer(), nullptr);
}

}  // namespace
