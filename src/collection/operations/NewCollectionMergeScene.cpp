/*
 * Builds the merge scene in code: the ring of slots, the price area, the target card, the info
 * panel and two popups. The helpers create the objects and record them in one shared Parts value,
 * which Build moves into the main controller once the last helper has filled it. The card sits on
 * a canvas and layer of its own, which the exporter is given. Build ends by passing handles to the
 * four controllers to the scene's installer, and Register makes all this available to the scene
 * manager under the scene's path.
 */
#include "collection/operations/NewCollectionMergeScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardColorWidget.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "collection/operations/MergeExporterController.h"
#include "collection/operations/MergeRingPictures.h"
#include "collection/operations/MergeUIController.h"
#include "collection/operations/MergeWidgets.h"
#include "collection/operations/NewCollectionMergeInstaller.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/widgets/SlideSelector.h"
#include "utils/Layers.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;
namespace MergeUI = NewCollection::Merge::UI;

namespace MergeSceneLayout {

using namespace NewCollection::PageElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color RING{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color GOLD{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color GREEN{0.30f, 0.80f, 0.40f, 1.0f};
constexpr Color ORANGE{0.95f, 0.60f, 0.20f, 1.0f};
constexpr Color RED{0.90f, 0.30f, 0.30f, 1.0f};
constexpr Color SHADE{0.02f, 0.02f, 0.05f, 0.85f};
constexpr Color EFFECT{1.0f, 1.0f, 1.0f, 0.25f};
// The border circles of the slots' three states.
constexpr Color CIRCLE_GREEN{60 / 255.0f, 200 / 255.0f, 90 / 255.0f, 1.0f};
constexpr Color CIRCLE_ORANGE{240 / 255.0f, 150 / 255.0f, 40 / 255.0f, 1.0f};
constexpr Color CIRCLE_RED{220 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f};
// In the ring's own units, before scaling. Half of it, 460, is the outer radius that the separator
// bar spells out as a number, so the two have to change together. Drawn at 0.72 the ring takes 920
// × 0.72 = 662.4 units of the reference.
constexpr float RING_SIZE = 920.0f;
// Drawn so that the ring and the element markers at its foot stay between the header and the footer,
// which leave the middle 840 of the 1080 reference.
constexpr float RING_SCALE = 0.72f;
// The ring sits left of the price area, its centre where the target card is.
constexpr Vector2 RING_AT{-300, 0};
// Width and height of the card in canvas units. The card is on its own canvas, so RING_SCALE does
// not shrink it.
constexpr Vector2 TARGET{270, 380};
// The price area, drawn smaller for the same reason.
constexpr float PRICE_SCALE = 0.92f;

// Ties a label to a localization key and returns the same label, so that calls can be nested, as
// in Still(Authored(E::Label(...), key)).
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

// Makes a sprite with no texture, so two of them differ only by name and identity. Passed to
// Filled, such a sprite would be ignored and the plain colour kept.
std::shared_ptr<Sprite> Flat(const std::string& name) { return std::make_shared<Sprite>(name, nullptr, Rect(0, 0, 1, 1)); }

// Built once, on the first call, and kept until the program ends, so a displayer may hold on to
// the reference. Building on demand also keeps the transparent sprite from being created during
// static initialization.
const Services::Cards::CardViewSettings& CardSettings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

// Makes one full-ring image that can be cut down to a wedge by its fill amount. The box covers the
// whole ring whatever the number of slots, so a slot is placed by turning it about the centre, not
// by moving it.
Image& Filled(const std::string& name, Transform& parent, Color color, std::shared_ptr<Sprite> sprite = nullptr) {
    RectTransform& rect = E::Box(name, parent, {0, 0}, {RING_SIZE, RING_SIZE});
    E::Paint(rect, color);
    Image& image = *rect.GetComponent<Image>();
    // A missing sprite, or one without a texture, leaves the flat colour set above, so the wedge
    // is still drawn, only without its picture.
    if (sprite && sprite->GetTexture()) image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    // Fills from the top, clockwise: at rotation 0 the wedge covers slot 0.
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillOrigin(2);
    image.SetFillClockwise(true);
    return image;
}

// Builds the pattern for one slot. Art and information are children of the mask and are cut to the
// wedge; the border is a sibling added after it, so it is neither cut nor covered by the art.
MergeUI::FooderWidget& FooderTemplate(Transform& parent) {
    RectTransform& root = E::Box("FooderTemplate", parent, {0, 0}, {RING_SIZE, RING_SIZE});
    MergeUI::FooderWidget::Parts parts;
    // The ring's pictures at the size it is drawn on this screen, shared by every slot.
    using Pictures = NewCollection::Merge::Logic::MergeRingPictures;
    // The side follows from the drawn size, 920 × 0.72 = 662.4 reference units, together with the
    // actual screen size. Passing RING_SIZE alone would ask for pictures larger than the ring is
    // ever drawn here.
    const int side = Pictures::SideFor(RING_SIZE * RING_SCALE, Screen::Width(), Screen::Height());
    Image& mask = Filled("Mask", root, RING, Pictures::Band("merge-ring-mask", side));
    // The copy's art shows through the ring's wedge only, not as a square over the whole ring.
    mask.GetGameObject().AddComponent<Mask>();
    parts.Mask = &mask;
    parts.Art = &Services::Cards::CardViewTemplates::BuildArtworkDisplayerUI("Art", mask.GetTransform(), {0, 0}, {RING_SIZE, RING_SIZE},
                                                                               {RING_SIZE, RING_SIZE}, CardSettings());
    RectTransform& info = E::Box("InfoContainer", mask.GetTransform(), {0, 0}, {RING_SIZE, RING_SIZE});
    parts.InfoContainer = &info;
    parts.CenterContainer = &E::Box("CenterContainer", info, {0, 0}, {10, 10});
    // In the middle of the wedge's box, upright, small enough to stay inside the wedge from four slots on.
    RectTransform& avatar = E::Box("Avatar", *parts.CenterContainer.Get(), {0, 0}, {120, 120});
    E::Paint(avatar, Color{1, 1, 1, 1});
    avatar.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Avatar = avatar.GetComponent<Image>();
    parts.CraftIcon = &Mark("CraftIcon", info, {0, 0}, {64, 64}, ORANGE);
    parts.SeeIcon = &Mark("SeeIcon", info, {0, 0}, {64, 64}, RED);
    // The border circle, filled as the wedge is: only its own arc shows the slot's colour.
    parts.GreenCircle = Pictures::Border("merge-circle-green", side, CIRCLE_GREEN);
    parts.OrangeCircle = Pictures::Border("merge-circle-orange", side, CIRCLE_ORANGE);
    parts.RedCircle = Pictures::Border("merge-circle-red", side, CIRCLE_RED);
    // Painted white because the image colour multiplies the sprite: the green, orange or red of
    // the circle then shows unchanged when the sprite is swapped. Green is only the starting
    // picture.
    Image& border = Filled("Border", root, Color{1, 1, 1, 1}, parts.GreenCircle);
    // One image plays both roles, so its fill amount and its state picture always apply to the
    // same arc.
    parts.BorderMask = parts.Border = &border;
    // Switched off before the widget is added, so the widget cannot become active until SetParts
    // has given it its parts. It also keeps the pattern itself from showing on the ring.
    root.GetGameObject().SetActive(false);
    auto& widget = root.GetGameObject().AddComponent<MergeUI::FooderWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

MergeUI::GradeWidget& GradeTemplate(Transform& parent) {
    RectTransform& root = E::Box("GradeTemplate", parent, {0, 0}, {RING_SIZE, RING_SIZE});
    MergeUI::GradeWidget::Parts parts;
    RectTransform& grade = E::Box("GradeContainer", root, {0, 0}, {110, 110});
    parts.GradeContainer = &grade;
    RectTransform& vfx = E::Box("Vfx", grade, {0, 0}, {110, 110});
    E::Paint(vfx, EFFECT);
    vfx.GetComponent<Image>()->SetRaycastTarget(false);
    vfx.GetComponent<Image>()->SetMaterial(Material::Create("UI/MergeGrade"));
    parts.Vfx = vfx.GetComponent<Image>();
    RectTransform& data = E::Box("DataContainer", grade, {0, 0}, {110, 110});
    parts.DataContainer = &data;
    // Centred 14 up and 40 high, the gems cover -6 to 34; the name below, centred at -26 and 36
    // high, covers -44 to -8. The two stay apart inside the 110 box, with 2 units between them.
    RectTransform& gems = E::Box("Gems", data, {0, 14}, {60, 40});
    E::Paint(gems, GOLD);
    gems.GetComponent<Image>()->SetRaycastTarget(false);
    parts.Gems = gems.GetComponent<Image>();
    parts.GradeName = &Still(E::Label("GradeName", data, {0, -26}, {100, 36}, 26, INK));
    root.GetGameObject().SetActive(false);
    auto& widget = root.GetGameObject().AddComponent<MergeUI::GradeWidget>();
    widget.SetParts(std::move(parts));
    // Turned on and off once now that the parts are set: the widget goes through an activation
    // with its parts in place, and the pattern ends hidden again. Done before SetParts, that
    // activation would find no parts.
    root.GetGameObject().SetActive(true);
    root.GetGameObject().SetActive(false);
    return widget;
}

// Builds a two-way switch whose item order is its index: 0 is the off choice, 1 the on choice.
// Callers therefore pass normal before foil and standard before eternal, and swapping the keys
// would reverse what an index means.
Common::UI::SlideSelector& Selector(const std::string& name, Transform& parent, Vector2 at, const char* off, const char* on) {
    RectTransform& row = Painted(name, parent, at, {420, 64}, FIELD);
    row.GetComponent<Image>()->SetRaycastTarget(false);
    // Each item is 200 wide and centred 105 from the middle, so they cover -205 to -5 and 5 to
    // 205: a gap of 10 between them and 5 at each end of the 420 row.
    std::vector<Button*> items{&KeyButton("Item0", row, {-105, 0}, {200, 56}, off, 24), &KeyButton("Item1", row, {105, 0}, {200, 56}, on, 24)};
    RectTransform& marker = Mark("SelectIcon", row, {-105, 0}, {200, 56}, Color{1, 1, 1, 0.2f});
    // This marker has to show from the start, on item 0, whose place and size it shares. The other
    // shapes made with Mark are left in the state Mark gives them.
    marker.GetGameObject().SetActive(true);
    auto& slide = row.GetGameObject().AddComponent<Common::UI::SlideSelector>();
    slide.SetParts(&marker, items);
    return slide;
}

// Called for the hole and again for its particles, so both share one size, half the ring's, and
// one material name. They are sprite renderers, not UI images, and get no sprite here.
SpriteRenderer& BlackHolePart(const std::string& name, Transform& parent) {
    RectTransform& rect = E::Box(name, parent, {0, 0}, {RING_SIZE * 0.5f, RING_SIZE * 0.5f});
    auto& renderer = rect.GetGameObject().AddComponent<SpriteRenderer>();
    renderer.SetSharedMaterial(Material::Create("Sprites/BlackHole"));
    return renderer;
}

// The full-screen shade is both the container to show or hide and the background button, so the
// panel and everything on it appear and vanish with it.
MergeUI::MergeCostPopupUIController& CostPopup(Transform& canvas) {
    RectTransform& shade = E::Stretch("CostPopup", canvas);
    E::Paint(shade, SHADE);
    MergeUI::MergeCostPopupUIController::Parts parts;
    parts.Container = &shade;
    parts.Background = &shade.GetGameObject().AddComponent<Button>();
    RectTransform& panel = Painted("Panel", shade, {0, 0}, {700, 460}, PANEL);
    Still(Authored(E::Label("Title", panel, {0, 180}, {640, 56}, 34, INK), "collection/crafting/merge/cost"));
    const char* keys[] = {"collection/crafting/merge/power-up-cost", "collection/crafting/merge/awaken-cost", "collection/crafting/merge/merge-cost"};
    // Runs parallel to keys: entry i pairs a caption with the field that receives its cost label.
    // A further row needs an entry in both arrays, in the same place, and a higher loop bound.
    Handle<Text>* texts[] = {&parts.PowerUpCost, &parts.AwakenCost, &parts.MergeCost};
    for (int i = 0; i < 3; ++i) {
        // Rows are 100 apart and 80 high: y is 90, -10 and -110, so the last one ends at -150,
        // above the panel's lower edge at -230.
        const float y = 90.0f - static_cast<float>(i) * 100.0f;
        Still(Authored(E::Label("Caption" + std::to_string(i), panel, {-170, y}, {300, 80}, 26, SOFT), keys[i]));
        *texts[i] = &Still(E::Label("Cost" + std::to_string(i), panel, {170, y}, {300, 80}, 26, GOLD));
    }
    parts.Quit = &SignButton("QuitButton", panel, {310, 190}, {56, 56}, "X");
    shade.GetGameObject().SetActive(false);
    // The controller goes on the canvas and not on the shade, which was just switched off; on the
    // shade it would be inactive together with what it has to open.
    auto& popup = canvas.GetGameObject().AddComponent<MergeUI::MergeCostPopupUIController>();
    popup.SetParts(std::move(parts));
    return popup;
}

MergeUI::MergeGradePopupUIController& GradePopup(Transform& canvas) {
    RectTransform& shade = E::Stretch("GradePopup", canvas);
    E::Paint(shade, SHADE);
    MergeUI::MergeGradePopupUIController::Parts parts;
    parts.Container = &shade;
    parts.Background = &shade.GetGameObject().AddComponent<Button>();
    RectTransform& panel = Painted("Panel", shade, {0, 0}, {640, 520}, PANEL);
    Still(Authored(E::Label("Title", panel, {0, 210}, {580, 56}, 34, INK), "collection/crafting/merge/odds"));
    // The rows point into parts, so the loop has to finish before parts is moved into the popup.
    // Their order is the order on screen, from the top down.
    const std::pair<const char*, MergeUI::MergeGradePopupUIController::Row*> rows[] = {{"C", &parts.C}, {"B", &parts.B}, {"A", &parts.A}, {"S", &parts.S}};
    float y = 120.0f;
    for (const auto& [name, row] : rows) {
        RectTransform& gems = E::Box(std::string("Gems") + name, panel, {-150, y}, {70, 50});
        E::Paint(gems, GOLD);
        gems.GetComponent<Image>()->SetRaycastTarget(false);
        row->Gems = gems.GetComponent<Image>();
        row->Percentage = &Still(E::Label(std::string("Percentage") + name, panel, {80, y}, {300, 60}, 30, INK));
        // Starting at 120, the four rows land at 120, 30, -60 and -150, inside a panel that
        // reaches down to -260.
        y -= 90.0f;
    }
    parts.Quit = &SignButton("QuitButton", panel, {280, 220}, {56, 56}, "X");
    shade.GetGameObject().SetActive(false);
    auto& popup = canvas.GetGameObject().AddComponent<MergeUI::MergeGradePopupUIController>();
    popup.SetParts(std::move(parts));
    return popup;
}

// The target card alone on the "Card" layer, so the exporter's passes draw nothing else.
RectTransform& CardCanvas(SceneBuildContext& context, MergeUI::MergeUIController::Parts& parts) {
    // One order above the canvas that carries the ring, so the card is drawn over the ring's
    // centre.
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionMergeScene::CARD_CANVAS), Context::CanvasOrder::MAIN_SCENES + 2);
    E::ScaleWithScreen(canvas);
    // Has to come before NameToLayer, which looks the layer up by a name that must be registered
    // by then.
    Utils::Layers::RegisterNames();
    canvas.GetGameObject().SetLayer(LayerMask::NameToLayer(Utils::Layers::CARD));
    RectTransform& target = E::Box("Target", canvas, RING_AT, TARGET);
    target.GetGameObject().SetLayer(canvas.GetGameObject().Layer());
    // One group over the whole card, so its art, border and power can be faded together through a
    // single alpha.
    parts.TargetGroup = &target.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& background = E::Box("TargetBackground", target, {0, 0}, TARGET);
    E::Paint(background, FIELD);
    parts.TargetBackground = background.GetComponent<Image>();
    parts.ArtworkdTarget = &Services::Cards::CardViewTemplates::BuildArtworkDisplayerUI("ArtworkdTarget", target, {0, 0}, TARGET,
                                                                                          {TARGET.x * 1.2f, TARGET.y * 1.2f}, CardSettings());
    // Centred at 190 - 30 = 160 and 80 high, the border covers 120 to 200 and so rises 10 above
    // the card's top edge. It follows TARGET if the card's height changes.
    RectTransform& border = E::Box("RarityBorder", target, {0, TARGET.y * 0.5f - 30}, {80, 80});
    E::Paint(border, GOLD);
    border.GetComponent<Image>()->SetRaycastTarget(false);
    parts.RarityBorder = border.GetComponent<Image>();
    parts.RarityName = &Still(E::Label("RarityName", border, {0, 0}, {80, 40}, 24, FIELD));
    parts.TargetPower = &Still(E::Label("TargetPower", target, {0, -TARGET.y * 0.5f + 40}, {200, 50}, 36, GOLD));
    return canvas;
}

// Fills the ring part of the screen. Children are added from back to front, since later UI
// siblings draw over earlier ones: slots, then separators, then grades, with the twirl and the
// flash after them.
void BuildRing(RectTransform& global, MergeUI::MergeUIController::Parts& parts) {
    RectTransform& ring = E::Box("Ring", global, RING_AT, {RING_SIZE, RING_SIZE});
    // Drawn smaller, so the whole ring shows between the header and the footer; clicks are read in the
    // ring's own units, which the scale leaves as they are.
    ring.SetLocalScale({RING_SCALE, RING_SCALE, 1.0f});
    // Almost invisible, but it gives the ring an image for pointer hits. The images of the slots
    // have their own raycasts off, so a tap on a wedge reaches the Clickable on this object.
    E::Paint(ring, Color{0, 0, 0, 0.01f});
    parts.RingImage = ring.GetComponent<Image>();
    parts.FooderClickable = &ring.GetGameObject().AddComponent<Core::UI::Clickable>();
    ring.GetGameObject().AddComponent<MergeUI::MergeRingHitArea>();
    RectTransform& blackHole = E::Box("BlackHole", ring, {0, 0}, {RING_SIZE, RING_SIZE});
    parts.BlackHole = &BlackHolePart("Hole", blackHole);
    parts.BlackHoleParticles = &BlackHolePart("HoleParticles", blackHole);
    // Slots, separators and grades get a container each, so their layering holds whatever the
    // order in which single widgets are created or replaced.
    parts.FooderContainer = &E::Box("FooderContainer", ring, {0, 0}, {RING_SIZE, RING_SIZE});
    parts.SeparatorContainer = &E::Box("SeparatorContainer", ring, {0, 0}, {RING_SIZE, RING_SIZE});
    parts.GradeContainer = &E::Box("GradeContainer", ring, {0, 0}, {RING_SIZE, RING_SIZE});
    RectTransform& templates = E::Box("Templates", ring, {0, 0}, {RING_SIZE, RING_SIZE});
    parts.FooderTemplate = &FooderTemplate(templates);
    parts.GradeTemplate = &GradeTemplate(templates);
    // A thin bar on the top ray, between the rings' radii, turning about the ring's centre.
    RectTransform& separator = E::Box("SeparatorTemplate", templates, {0, 0}, {RING_SIZE, RING_SIZE});
    // The inner radius is 267.5 and the outer 460, so the bar is 192.5 long and centred at 363.75.
    // Its parent is the full ring box with its pivot in the middle, so turning the parent swings
    // the bar around the ring.
    RectTransform& bar = E::Box("Bar", separator, {0, (460.0f + 267.5f) * 0.5f}, {6, 460.0f - 267.5f});
    E::Paint(bar, INK);
    bar.GetComponent<Image>()->SetRaycastTarget(false);
    parts.SeparatorTemplate = &separator;
    // A RawImage because it displays a texture directly, with no sprite around it. At 1024 it
    // reaches 52 beyond the 920 ring on each side, and it stays hidden until the effect is wanted.
    RawImage& vfx = E::Box("Vfx", ring, {0, 0}, {1024, 1024}).GetGameObject().AddComponent<RawImage>();
    vfx.SetRaycastTarget(false);
    vfx.SetMaterial(Material::Create("UI/MergeTwirl"));
    vfx.GetGameObject().SetActive(false);
    parts.Vfx = &vfx;
    parts.StartParticles = &Mark("StartParticles", ring, {0, 0}, {RING_SIZE, RING_SIZE}, EFFECT);
    parts.IdleParticles = &Mark("IdleParticles", ring, {0, 0}, {RING_SIZE, RING_SIZE}, EFFECT);
    // 1.4 times the ring, 1288 units, so the flash spills past the ring's edge; being the last
    // child, it covers the rest.
    parts.FlashParticles = &Mark("FlashParticles", ring, {0, 0}, {RING_SIZE * 1.4f, RING_SIZE * 1.4f}, Color{1, 1, 1, 0.6f});
}

void BuildPrice(RectTransform& ui, MergeUI::MergeUIController::Parts& parts) {
    // Scaled by 0.92, the panel is 570.4 wide and 809.6 high: it stays within the middle 840 and
    // starts at about x = 275, clear of the ring, whose right edge is at -300 + 331.2 = 31.2.
    RectTransform& side = Painted("PriceArea", ui, {560, 0}, {620, 880}, PANEL);
    side.SetLocalScale({PRICE_SCALE, PRICE_SCALE, 1.0f});
    side.GetComponent<Image>()->SetRaycastTarget(false);
    parts.TargetTitle = &Still(E::Label("TargetTitle", side, {0, 390}, {580, 60}, 40, INK));
    parts.TargetDescription = &Still(E::Label("TargetDescription", side, {0, 335}, {580, 44}, 26, SOFT));
    RectTransform& trait = E::Box("TraitIcon", side, {-240, 270}, {56, 56});
    E::Paint(trait, INK);
    trait.GetComponent<Image>()->SetRaycastTarget(false);
    parts.TraitIcon = trait.GetComponent<Image>();
    parts.CardColor = &Services::Cards::CardViewTemplates::BuildColorWidget("CardColor", side);
    // The builder takes no position, so the widget is moved afterwards. Without a RectTransform it
    // simply stays where it was built.
    if (auto* rect = RectTransform::Of(&parts.CardColor.Get()->GetTransform())) rect->SetAnchoredPosition({60, 270});
    parts.FoilSlide = &Selector("FoilSlide", side, {0, 180}, "collection/crafting/merge/normal", "collection/crafting/merge/foil");
    parts.StateSlide = &Selector("StateSlide", side, {0, 100}, "collection/crafting/merge/standard", "collection/crafting/merge/eternal");
    parts.PowerGain = &Still(E::Label("PowerGain", side, {0, 10}, {580, 60}, 36, GOLD));
    parts.Stat = &KeyButton("StatButton", side, {-150, -70}, {260, 60}, "collection/crafting/merge/odds", 24);
    parts.Cost = &KeyButton("CostButton", side, {150, -70}, {260, 60}, "collection/crafting/merge/cost", 24);
    parts.PriceTitle = &Still(E::Label("PriceTitle", side, {0, -160}, {580, 50}, 30, INK));
    parts.PriceCost = &Still(E::Label("PriceCost", side, {0, -215}, {580, 50}, 30, INK));
    parts.Feedback = &Still(E::Label("Feedback", side, {0, -270}, {580, 50}, 24, SOFT));
    Button& action = KeyButton("ActionButton", side, {0, -360}, {420, 90}, "collection/crafting/merge/merge", 34);
    parts.Action = &action;
    // The image on the button itself, so swapping in one of the two sprites below changes the
    // button's own look.
    parts.ActionImage = action.GetComponent<Image>();
    parts.EnableBtnSprite = Flat("EnableBtn");
    parts.DisableBtnSprite = Flat("DisableBtn");
}

// Runs the helpers in the order their results are needed: the views first, then the controllers
// that take them, and last the installer that takes the controllers.
void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    // Above the branch it may be added over (the craft view).
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionMergeScene::CANVAS), Context::CanvasOrder::MAIN_SCENES + 1);
    E::ScaleWithScreen(canvas);
    MergeUI::MergeUIController::Parts parts;
    RectTransform& global = E::Stretch("GlobalContainer", canvas);
    // The first of two groups. A group's alpha reaches only its own descendants, and the card is
    // on a separate canvas, so fading the whole screen means setting both.
    parts.GlobalGroups.emplace_back(&global.GetGameObject().AddComponent<CanvasGroup>());
    BuildRing(global, parts);
    RectTransform& ui = E::Stretch("UiContainer", global);
    parts.UiContainer = &ui;
    BuildPrice(ui, parts);
    // Below the header.
    parts.Back = &SignButton("BackButton", ui, {-880, 360}, {80, 80}, "<");
    parts.Info = &SignButton("InfoButton", ui, {-780, 360}, {80, 80}, "i");
    // A child of the canvas and not of the global container, so the fade of that container's group
    // does not touch it.
    RectTransform& info = E::Stretch("InfoContainer", canvas);
    E::Paint(info, SHADE);
    parts.InfoContainer = &info;
    parts.Background = &info.GetGameObject().AddComponent<Button>();
    RectTransform& infoPanel = Painted("Panel", info, {0, 0}, {900, 500}, PANEL);
    Still(Authored(E::Label("Text", infoPanel, {0, 20}, {840, 380}, 28, INK), "collection/crafting/merge/info"));
    parts.Quit = &SignButton("QuitButton", infoPanel, {410, 210}, {56, 56}, "X");
    info.GetGameObject().SetActive(false);

    RectTransform& cardCanvas = CardCanvas(context, parts);
    parts.GlobalGroups.emplace_back(&cardCanvas.GetGameObject().AddComponent<CanvasGroup>());
    auto& exporter = cardCanvas.GetGameObject().AddComponent<MergeUI::MergeExporterController>();
    // The exporter works on the card's canvas, not on the one that holds the ring and the prices.
    exporter.SetCanvas(cardCanvas.GetComponent<Canvas>());

    auto& controller = canvas.GetGameObject().AddComponent<MergeUI::MergeUIController>();
    // Hands the collected parts over by move, so nothing may be added to them after this line; the
    // card canvas and its group are therefore built earlier.
    controller.SetParts(std::move(parts));
    auto& cost = CostPopup(canvas);
    auto& grade = GradePopup(canvas);
    // Comes last because it needs all four controllers. It gets handles, as the components
    // themselves belong to the scene's objects.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewCollectionMergeInstaller>(
        Handle<MergeUI::MergeUIController>(&controller), Handle<MergeUI::MergeCostPopupUIController>(&cost),
        Handle<MergeUI::MergeGradePopupUIController>(&grade), Handle<MergeUI::MergeExporterController>(&exporter))));
}

}  // namespace MergeSceneLayout

// Safe to repeat: a second call finds the scene registered and does nothing. The check uses the
// scene's name and the registration its path, so the two constants have to keep naming the same
// scene. The lambda captures nothing, and no object is built until the manager runs it.
void NewCollectionMergeScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_MERGE_SCENE)) scenes.Register(std::string(PATH), [](SceneBuildContext& context) { MergeSceneLayout::Build(context); });
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge
