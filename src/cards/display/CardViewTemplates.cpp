#include "cards/display/CardViewTemplates.h"

#include <algorithm>
#include <cmath>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardColorWidget.h"
#include "cards/display/CardForSelectionUIDisplayer.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/ProductUIDisplayer.h"
#include "cards/display/RectCardUIDisplayer.h"
#include "cards/display/RunesDisplayerUI.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;

namespace {

RectTransform& Box(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(std::string name, Transform& parent) {
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size) {
    Image& image = Box(std::move(name), parent, position, size).GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

Image& StretchPicture(std::string name, Transform& parent) {
    Image& image = Stretch(std::move(name), parent).GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize) {
    Text& text = Box(std::move(name), parent, position, size).GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Color::White());
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// 12 screen pixels at the smallest window (1280 x 720 of the 1920 x 1080 reference).
constexpr float SMALL_PRINT_PIXELS = 19.0f;
// A thumbnail's power and name, in screen-reference pixels whatever its scale.
constexpr float THUMBNAIL_TEXT_PIXELS = 20.0f;
// A line of small print is a little taller than its letters, so the four lines do not touch.
constexpr float SMALL_PRINT_LINE = 22.0f;
// Under the small print, dark enough that white letters read on the lightest frame.
constexpr Color SMALL_PRINT_SHADE{0.05f, 0.06f, 0.09f, 0.75f};
// A full card's name plate and power as built, which a thumbnail grown to full size takes back.
constexpr float PLATE_ROW = -100.0f;
constexpr Vector2 NAME_PLATE{260.0f, 40.0f};
constexpr float NAME_PIXELS = 20.0f;
constexpr float NAME_ANCHOR_X = 0.3f;
constexpr Vector2 POWER_POSITION{-106.0f, PLATE_ROW};
constexpr Vector2 POWER_BOX{48.0f, 40.0f};
// The runes sit above the plate, on the art's bottom edge.
constexpr Vector2 RUNES_BOX{90.0f, 40.0f};
constexpr Vector2 RUNES_POSITION{0.0f, -55.0f};
constexpr float POWER_PIXELS = 24.0f;
// The grade's box, over the plate's right end.
constexpr float GRADE_X = 106.0f;
constexpr float GRADE_BOX = 40.0f;

GameObject& Container(std::string name, Transform& parent) { return Stretch(std::move(name), parent).GetGameObject(); }

// A hit target over the whole view that draws nothing.
UI::Clickable& ClickArea(RectTransform& rect) {
    Image& hit = rect.GetGameObject().AddComponent<Image>();
    hit.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    return rect.GetGameObject().AddComponent<UI::Clickable>();
}

}  // namespace

ArtworkDisplayerUI& CardViewTemplates::BuildArtworkDisplayerUI(std::string name, Transform& parent, Vector2 position, Vector2 frameSize,
                                                               Vector2 artSize, const CardViewSettings& settings) {
    RectTransform& frame = Box(std::move(name), parent, position, frameSize);
    // The frame shows only its own rectangle of the larger artwork and takes the drags.
    Image& viewport = frame.GetGameObject().AddComponent<Image>();
    viewport.SetColor(Color::White());
    frame.GetGameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    ArtworkDisplayerUI::Parts parts;
    parts.Draggable = frame.GetGameObject().AddComponent<UI::Draggable>();
    parts.Draggable->SetTransmitClick(true);
    parts.Draggable->SetEnabled(false);

    RectTransform& rotation = Stretch("Rotation", frame);
    parts.ParallaxRotationTransform = rotation;
    RectTransform& art = Box("ArtContainer", rotation, {0.0f, 0.0f}, artSize);
    parts.ArtContainer = art;

    RectTransform& classic = Stretch("Classic", art);
    parts.ClassicArtContainer = classic;
    parts.ClassicArt = StretchPicture("ClassicArt", classic);
    // Shown once their artwork comes: a picture without one draws a white box over the frame.
    parts.ClassicArt->GetGameObject().SetActive(false);

    RectTransform& layers = Stretch("Layers", art);
    parts.LayersArtContainer = layers;
    for (int i = 0; i < LAYER_COUNT; ++i) {
        parts.Layers.emplace_back(StretchPicture("Layer" + std::to_string(i), layers));
        parts.Layers.back()->GetGameObject().SetActive(false);
    }

    RectTransform& video = Stretch("Video", art);
    parts.VideoContainer = video;
    RawImage& videoImage = Stretch("VideoRenderer", video).GetGameObject().AddComponent<RawImage>();
    videoImage.SetRaycastTarget(false);
    videoImage.GetGameObject().SetActive(false);
    parts.VideoRenderer = videoImage;

    parts.Clamp = settings.Clamp;
    parts.Sensitivity = settings.Sensitivity;
    ArtworkDisplayerUI& displayer = frame.GetGameObject().AddComponent<ArtworkDisplayerUI>();
    displayer.SetParts(std::move(parts));
    return displayer;
}

RunesDisplayerUI& CardViewTemplates::BuildRunes(std::string name, Transform& parent, Vector2 position) {
    RectTransform& root = Box(std::move(name), parent, position, RUNES_BOX);
    RunesDisplayerUI::Parts parts;
    RectTransform& small = Stretch("Small", root);
    parts.SmallContainer = small.GetGameObject();
    parts.SmallBackground = StretchPicture("Background", small);
    parts.SmallIcon = Picture("Icon", small, {0.0f, 0.0f}, {28.0f, 28.0f});
    RectTransform& medium = Stretch("Medium", root);
    parts.MediumContainer = medium.GetGameObject();
    parts.MediumBackground = StretchPicture("Background", medium);
    parts.MediumIcon1 = Picture("Icon1", medium, {-15.0f, 0.0f}, {28.0f, 28.0f});
    parts.MediumIcon2 = Picture("Icon2", medium, {15.0f, 0.0f}, {28.0f, 28.0f});
    RectTransform& big = Stretch("Big", root);
    parts.BigContainer = big.GetGameObject();
    parts.BigBackground = StretchPicture("Background", big);
    parts.BigIcon1 = Picture("Icon1", big, {-30.0f, 0.0f}, {28.0f, 28.0f});
    parts.BigIcon2 = Picture("Icon2", big, {0.0f, 0.0f}, {28.0f, 28.0f});
    parts.BigIcon3 = Picture("Icon3", big, {30.0f, 0.0f}, {28.0f, 28.0f});
    for (auto* container : {&small, &medium, &big}) container->GetGameObject().SetActive(false);
    RunesDisplayerUI& runes = root.GetGameObject().AddComponent<RunesDisplayerUI>();
    runes.SetParts(std::move(parts));
    return runes;
}

namespace {

// The small print and the shade it lies on show or hide together.
void ShowSmallPrintLines(const NewCardUIDisplayer& card, bool show) {
    const auto& parts = card.GetParts();
    for (const auto* label : {&parts.ArtistName, &parts.SeasonName, &parts.Web3Infos, &parts.Copyright})
        if (Text* text = label->Get()) text->GetGameObject().SetActive(show);
    if (const Transform* data = parts.DataContainer ? &parts.DataContainer->GetTransform() : nullptr)
        if (Transform* shade = data->Find("SmallPrint")) shade->GetGameObject().SetActive(show);
}

}  // namespace

void CardViewTemplates::ShowAsThumbnail(NewCardUIDisplayer& card, float scale, bool keepName) {
    if (scale <= 0.0f) return;
    const auto& parts = card.GetParts();
    ShowSmallPrintLines(card, false);
    const float size = std::ceil(THUMBNAIL_TEXT_PIXELS / scale);
    const Vector2 cardSize = static_cast<const RectTransform&>(card.GetTransform()).Size();
    if (Text* name = parts.Name.Get()) {
        name->GetGameObject().SetActive(keepName);
        if (keepName) {
            // Across the plate, which grows to hold a name of two words on two lines, up to the grade drawn
            // over its right end.
            const float plateWidth = cardSize.x * 0.9f;
            name->SetFontSize(size);
            name->SetWrapText(true);
            name->RectRef().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            name->RectRef().SetOffsetMin({0.0f, 0.0f});
            name->RectRef().SetOffsetMax({std::min(0.0f, GRADE_X - GRADE_BOX * 0.5f - plateWidth * 0.5f), 0.0f});
            card.KeepNameAcrossPlate();
            if (Image* plate = parts.NameBackground.Get()) plate->RectRef().SetSizeDelta({plateWidth, size * 2.6f});
            // The grown plate reaches over the runes' place: they sit on its top edge instead, clear of the name.
            if (auto* runes = parts.Runes.Get())
                static_cast<RectTransform&>(runes->GetTransform()).SetAnchoredPosition({0.0f, PLATE_ROW + size * 1.3f + RUNES_BOX.y * 0.5f});
        }
    }
    if (Text* power = parts.Power.Get()) {
        power->SetFontSize(size);
        power->SetWrapText(false);
        power->RectRef().SetSizeDelta({size * 2.2f, size * 1.3f});
        power->RectRef().SetAnchoredPosition({-cardSize.x * 0.5f + size * 1.1f, -cardSize.y * 0.5f + size * 0.65f});
    }
}

void CardViewTemplates::ShowAtFullSize(NewCardUIDisplayer& card) {
    const auto& parts = card.GetParts();
    ShowSmallPrintLines(card, true);
    // A plate grown for a thumbnail's two lines would cover the small print.
    if (Image* plate = parts.NameBackground.Get()) plate->RectRef().SetSizeDelta(NAME_PLATE);
    if (auto* runes = parts.Runes.Get()) static_cast<RectTransform&>(runes->GetTransform()).SetAnchoredPosition(RUNES_POSITION);
    if (Text* name = parts.Name.Get()) {
        name->GetGameObject().SetActive(true);
        name->SetFontSize(NAME_PIXELS);
        name->RectRef().SetAnchors({NAME_ANCHOR_X, 0.0f}, {1.0f - NAME_ANCHOR_X, 1.0f});
        name->RectRef().SetOffsetMin({0.0f, 0.0f});
        name->RectRef().SetOffsetMax({0.0f, 0.0f});
    }
    card.KeepNameAcrossPlate(false);
    if (Text* power = parts.Power.Get()) {
        power->SetFontSize(POWER_PIXELS);
        power->RectRef().SetSizeDelta(POWER_BOX);
        power->RectRef().SetAnchoredPosition(POWER_POSITION);
    }
}

NewCardUIDisplayer& CardViewTemplates::BuildNewCard(std::string name, Transform& parent, const CardViewSettings& settings) {
    constexpr Vector2 cardSize{300.0f, 420.0f};
    RectTransform& root = Box(std::move(name), parent, {0.0f, 0.0f}, cardSize);
    NewCardUIDisplayer::Parts parts;
    parts.CGroup = root.GetGameObject().AddComponent<CanvasGroup>();
    parts.Clickable = ClickArea(root);

    RectTransform& data = Stretch("Data", root);
    parts.DataContainer = data.GetGameObject();
    // The border is the card's background: the artwork and the captions lie over it.
    Image& border = StretchPicture("Border", data);
    border.SetType(Image::Type::Sliced);
    parts.Border = border;
    // Down to the name plate, high enough to leave the small print four lines of room under it.
    constexpr float artCentre = 46.0f;
    constexpr Vector2 artFrame{260.0f, 250.0f};
    parts.Art = BuildArtworkDisplayerUI("Art", data, {0.0f, artCentre}, artFrame, {420.0f, 320.0f}, settings);
    // The top marks lie on the frame's band above the art, clear of its edge and of the card's.
    constexpr float markRow = (artCentre + artFrame.y * 0.5f + cardSize.y * 0.5f) * 0.5f;
    parts.Element = Picture("Element", data, {-120.0f, markRow}, {36.0f, 36.0f});
    parts.Rarity = Picture("Rarity", data, {120.0f, markRow}, {32.0f, 32.0f});
    Image& nameBackground = Picture("NameBackground", data, {0.0f, PLATE_ROW}, NAME_PLATE);
    parts.NameBackground = nameBackground;
    Text& nameLabel = Label("Name", nameBackground.GetTransform(), {0.0f, 0.0f}, {0.0f, 0.0f}, NAME_PIXELS);
    nameLabel.RectRef().SetAnchors({NAME_ANCHOR_X, 0.0f}, {1.0f - NAME_ANCHOR_X, 1.0f});
    parts.Name = nameLabel;
    // Drawn over the plate's right end, within its height.
    Image& gradeContainer = Picture("GradeContainer", data, {GRADE_X, PLATE_ROW}, {GRADE_BOX, GRADE_BOX});
    parts.GradeContainer = gradeContainer;
    parts.Grade = Picture("Grade", gradeContainer.GetTransform(), {0.0f, 0.0f}, {32.0f, 32.0f});
    Image& randomGrade = Picture("RandomGrade", gradeContainer.GetTransform(), {0.0f, 0.0f}, {32.0f, 32.0f});
    randomGrade.GetGameObject().SetActive(false);
    parts.RandomGrade = randomGrade;
    // The power and the grade lie on the plate's ends, beside the name's middle share.
    parts.Power = Label("Power", data, POWER_POSITION, POWER_BOX, POWER_PIXELS);
    // The small print reads at a card's full size in the smallest window; smaller cards hide it. Its four
    // lines lie on one shade between the name plate and the card's bottom edge, whatever the frame's colour.
    const float printTop = -120.0f;
    Picture("SmallPrint", data, {0.0f, printTop - 2.0f * SMALL_PRINT_LINE}, {280.0f, 4.0f * SMALL_PRINT_LINE}).SetColor(SMALL_PRINT_SHADE);
    auto line = [&data, printTop](std::string lineName, int index) {
        const float y = printTop - (static_cast<float>(index) + 0.5f) * SMALL_PRINT_LINE;
        return Handle<Text>(Label(std::move(lineName), data, {0.0f, y}, {270.0f, SMALL_PRINT_LINE}, SMALL_PRINT_PIXELS));
    };
    parts.ArtistName = line("ArtistName", 0);
    parts.SeasonName = line("SeasonName", 1);
    parts.Web3Infos = line("Web3Infos", 2);
    parts.Copyright = line("Copyright", 3);
    parts.Runes = BuildRunes("Runes", data, RUNES_POSITION);

    RectTransform& skeleton = Stretch("Skeleton", root);
    Image& placeholder = skeleton.GetGameObject().AddComponent<Image>();
    placeholder.SetColor(Color(0.2f, 0.2f, 0.24f, 1.0f));
    placeholder.SetRaycastTarget(false);
    skeleton.GetGameObject().SetActive(false);
    parts.SkeletonContainer = skeleton.GetGameObject();

    NewCardUIDisplayer& view = root.GetGameObject().AddComponent<NewCardUIDisplayer>();
    view.SetParts(std::move(parts));
    return view;
}

SquareCardUIDisplayer& CardViewTemplates::BuildSquare(std::string name, Transform& parent) {
    RectTransform& root = Box(std::move(name), parent, {0.0f, 0.0f}, {160.0f, 160.0f});
    SquareCardUIDisplayer::Parts parts;
    parts.Clickable = ClickArea(root);
    RectTransform& data = Stretch("Data", root);
    parts.DataContainer = data.GetGameObject();
    parts.Art = StretchPicture("Art", data);
    parts.Border = StretchPicture("Border", data);
    // The power and the rank are read on tiles drawn at a third of their size: their digits are large, on
    // one line, and a power of four digits still fits its box.
    parts.PowerBg = Picture("PowerBg", data, {-30.0f, 54.0f}, {100.0f, 52.0f});
    parts.Power = Label("Power", parts.PowerBg->GetTransform(), {0.0f, 0.0f}, {100.0f, 52.0f}, 38.0f);
    parts.Power->SetWrapText(false);
    parts.Color = Picture("Color", data, {60.0f, 60.0f}, {32.0f, 32.0f});
    // Either side of the rune row, above the rank box: the bottom corners beside that box are too narrow
    // for icons that still read on a deck strip's half-size tile.
    parts.RarityIcon = Picture("RarityIcon", data, {63.0f, -17.0f}, {30.0f, 30.0f});
    parts.BlockchainStateIcon = Picture("BlockchainStateIcon", data, {-63.0f, -17.0f}, {30.0f, 30.0f});
    parts.TopRightBorder = Picture("TopRightBorder", data, {55.0f, 55.0f}, {50.0f, 50.0f});
    // A card shows its grade or its rank, never both: the grade takes the rank box's place, clear of the
    // frame piece behind the element.
    constexpr Vector2 rankCentre{0.0f, -57.0f};
    RectTransform& grade = Box("GradeContainer", data, rankCentre, {40.0f, 40.0f});
    parts.GradeContainer = grade.GetGameObject();
    parts.GradeIcon = StretchPicture("GradeIcon", grade);
    RectTransform& rank = Box("RankContainer", data, rankCentre, {110.0f, 46.0f});
    parts.RankContainer = rank.GetGameObject();
    // A dark track under an amber gauge: the rank's white digits read over both.
    StretchPicture("RankTrack", rank).SetColor({0.08f, 0.09f, 0.12f, 0.85f});
    Image& fill = StretchPicture("RankFill", rank);
    fill.SetColor({0.62f, 0.40f, 0.10f, 0.95f});
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    parts.RankFill = fill;
    parts.RankValue = Label("RankValue", rank, {0.0f, 0.0f}, {110.0f, 46.0f}, 38.0f);
    parts.RankValue->SetWrapText(false);
    // Above the rank box, below the power and the element, between the two side icons.
    RectTransform& runes = Box("RuneContainer", data, {0.0f, -17.0f}, {92.0f, 30.0f});
    parts.RuneContainer = runes.GetGameObject();
    parts.RuneBg = StretchPicture("RuneBg", runes);
    for (int i = 0; i < RUNE_SLOTS; ++i)
        parts.RuneIcon.emplace_back(Picture("RuneIcon" + std::to_string(i), runes, {-30.0f + 30.0f * static_cast<float>(i), 0.0f}, {24.0f, 24.0f}));
    parts.Selected = Container("Selected", root);
    parts.LockedContainer = Container("Locked", root);
    parts.UsedInDeckContainer = Container("UsedInDeck", root);
    parts.SwapContainer = Container("Swap", root);
    parts.EmptyContainer = Container("Empty", root);
    parts.SkeletonContainer = Container("Skeleton", root);
    for (auto* mark : {&parts.Selected, &parts.LockedContainer, &parts.UsedInDeckContainer, &parts.SwapContainer, &parts.EmptyContainer,
                       &parts.SkeletonContainer})
        (*mark)->SetActive(false);
    SquareCardUIDisplayer& view = root.GetGameObject().AddComponent<SquareCardUIDisplayer>();
    view.SetParts(std::move(parts));
    return view;
}

RectCardUIDisplayer& CardViewTemplates::BuildRect(std::string name, Transform& parent) {
    RectTransform& root = Box(std::move(name), parent, {0.0f, 0.0f}, {320.0f, 80.0f});
    RectCardUIDisplayer::Parts parts;
    parts.Clickable = ClickArea(root);
    RectTransform& data = Stretch("Data", root);
    parts.DataContainer = data.GetGameObject();
    parts.Art = Picture("Art", data, {-110.0f, 0.0f}, {80.0f, 80.0f});
    parts.Border = StretchPicture("Border", data);
    parts.Color = Picture("Color", data, {130.0f, 0.0f}, {32.0f, 32.0f});
    parts.Power = Label("Power", data, {80.0f, 0.0f}, {48.0f, 40.0f}, 20.0f);
    RectTransform& empty = Stretch("Empty", root);
    parts.EmptyContainer = empty.GetGameObject();
    parts.Leader = Picture("Leader", empty, {0.0f, 0.0f}, {40.0f, 40.0f});
    parts.SkeletonContainer = Container("Skeleton", root);
    parts.EmptyContainer->SetActive(false);
    parts.SkeletonContainer->SetActive(false);
    RectCardUIDisplayer& view = root.GetGameObject().AddComponent<RectCardUIDisplayer>();
    view.SetParts(std::move(parts));
    return view;
}

CardForSelectionUIDisplayer& CardViewTemplates::BuildForSelection(std::string name, Transform& parent) {
    RectTransform& root = Box(std::move(name), parent, {0.0f, 0.0f}, {180.0f, 240.0f});
    CardForSelectionUIDisplayer::Parts parts;
    parts.Clickable = ClickArea(root);
    RectTransform& data = Stretch("Data", root);
    parts.DataContainer = data.GetGameObject();
    parts.Art = StretchPicture("Art", data);
    parts.Border = StretchPicture("Border", data);
    parts.Color = Picture("Color", data, {65.0f, 95.0f}, {32.0f, 32.0f});
    parts.PowerBorder = Picture("PowerBorder", data, {-65.0f, 95.0f}, {40.0f, 40.0f});
    parts.Power = Label("Power", parts.PowerBorder->GetTransform(), {0.0f, 0.0f}, {40.0f, 40.0f}, 18.0f);
    parts.Runes = BuildRunes("Runes", data, {0.0f, -95.0f});
    parts.SelectedContainer = Container("Selected", root);
    parts.SwapContainer = Container("Swap", root);
    parts.EmptyContainer = Container("Empty", root);
    parts.SkeletonContainer = Container("Skeleton", root);
    for (auto* mark : {&parts.SelectedContainer, &parts.SwapContainer, &parts.EmptyContainer, &parts.SkeletonContainer})
        (*mark)->SetActive(false);
    CardForSelectionUIDisplayer& view = root.GetGameObject().AddComponent<CardForSelectionUIDisplayer>();
    view.SetParts(std::move(parts));
    return view;
}

CardColorWidget& CardViewTemplates::BuildColorWidget(std::string name, Transform& parent) {
    RectTransform& root = Box(std::move(name), parent, {0.0f, 0.0f}, {40.0f, 40.0f});
    auto slice = [&root](std::string sliceName, Color color) {
        Image& image = StretchPicture(std::move(sliceName), root);
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(Image::FillMethod::Radial360);
        image.SetColor(color);
        image.GetGameObject().SetActive(false);
        return Handle<Image>(image);
    };
    CardColorWidget::Parts parts;
    parts.GreenColor = slice("Green", Color(0.3f, 0.8f, 0.3f, 1.0f));
    parts.BrownColor = slice("Brown", Color(0.55f, 0.4f, 0.25f, 1.0f));
    parts.PurpleColor = slice("Purple", Color(0.55f, 0.3f, 0.75f, 1.0f));
    parts.BlueColor = slice("Blue", Color(0.25f, 0.45f, 0.9f, 1.0f));
    parts.RedColor = slice("Red", Color(0.9f, 0.25f, 0.2f, 1.0f));
    parts.YellowColor = slice("Yellow", Color(0.95f, 0.85f, 0.3f, 1.0f));
    parts.WhiteColor = slice("White", Color(0.95f, 0.95f, 0.95f, 1.0f));
    CardColorWidget& widget = root.GetGameObject().AddComponent<CardColorWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

ProductUIDisplayer& CardViewTemplates::BuildProduct(std::string name, Transform& parent, const CardViewSettings& settings) {
    RectTransform& root = Box(std::move(name), parent, {0.0f, 0.0f}, {300.0f, 500.0f});
    ProductUIDisplayer::Parts parts;
    NewCardUIDisplayer& card = BuildNewCard("Card", root, settings);
    card.GetTransform().SetLocalPosition({0.0f, 40.0f, 0.0f});
    parts.CardDisplayer = card;
    RectTransform& frame = Stretch("Frame", root);
    parts.BorderContainer = Container("BorderContainer", frame);
    parts.ColorContainer = Container("ColorContainer", frame);
    parts.GradeContainer = Container("GradeContainer", frame);
    RectTransform& tags = Box("Tags", root, {0.0f, -215.0f}, {300.0f, 60.0f});
    // Each tag its own colour and initial, large enough to read on a scaled-down grid tile.
    auto tag = [&tags](std::string tagName, float x, Color color, Handle<GameObject>& container, Handle<Button>& button) {
        const std::string initial = tagName.substr(0, 1);
        RectTransform& rect = Box(std::move(tagName), tags, {x, 0.0f}, {70.0f, 50.0f});
        rect.GetGameObject().AddComponent<Image>().SetColor(color);
        Label("Label", rect, {0.0f, 0.0f}, {70.0f, 50.0f}, 36.0f).SetText(initial);
        button = rect.GetGameObject().AddComponent<Button>();
        container = rect.GetGameObject();
    };
    tag("Lore", -111.0f, {0.36f, 0.30f, 0.62f, 1.0f}, parts.LoreTag, parts.LoreBtn);
    tag("Shop", -37.0f, {0.16f, 0.50f, 0.30f, 1.0f}, parts.ShopTag, parts.ShopBtn);
    tag("Craft", 37.0f, {0.70f, 0.42f, 0.12f, 1.0f}, parts.CraftTag, parts.CraftBtn);
    tag("Merge", 111.0f, {0.20f, 0.40f, 0.70f, 1.0f}, parts.MergeTag, parts.MergeBtn);
    ProductUIDisplayer& product = root.GetGameObject().AddComponent<ProductUIDisplayer>();
    product.SetParts(std::move(parts));
    return product;
}

}  // namespace VMR::Core::Services::Cards
