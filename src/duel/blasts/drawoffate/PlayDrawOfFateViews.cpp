/*
 * Builds the canvas for the draw of fate by hand and reads the settings that place its parts. Load
 * must succeed first, because Build uses the sizes without checking them again. Build then makes
 * the canvas, the drawn card, the wheel, the reorder row and the button panels, and returns
 * handles to their four controllers. Each helper creates its objects, adds the widgets, and last
 * of all passes the finished parts to a controller on the root object. The card comes before the
 * wheel because the wheel needs the card's element mark.
 */
#include "duel/blasts/drawoffate/PlayDrawOfFateViews.h"

#include <string>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramWidget.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderWidget.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"
#include "duel/scene/parameters/ParametersReader.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate {

namespace {

using E = Context::OverlayElements;
namespace DrawOfFateView = View;

using Settings = PlayDrawOfFateSceneSettings;
// The icon material whose split and alphas the wheel animates.
constexpr const char* DRAW_OF_FATE_ICON_SHADER = "UI/DrawOfFateElement";

// Adds an image to an object that already exists and leaves its layout alone. The raycast flag
// decides whether the pointer can hit the picture: buttons, the shade and the wheel's hit area
// pass true, mere decoration passes false so that it doesn't take clicks meant for something else.
// The game object owns the image; the reference is only borrowed.
Platform::Image& DrawOfFatePicture(Platform::RectTransform& rect, Platform::Color color, bool isRaycastTarget) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

// Builds box, background, label and button in that order, all buttons sharing one size and colour
// from the settings. The background is a raycast target because it is the surface the pointer
// hits. The key is taken by value and moved into the label, so callers can pass a literal.
Platform::Button& DrawOfFateButton(const std::string& name, Platform::RectTransform& parent, Platform::Vector2 position, std::string key,
                                   const Settings& settings) {
    Platform::RectTransform& rect = E::Box(name, parent, position, settings.ButtonSize);
    DrawOfFatePicture(rect, settings.ButtonColor, true);
    // The label is smaller than the button by 20 in width and 10 in height: a button of 320 by 90
    // gets a text area of 300 by 80. The size check in Load only asks for values above 0, so a
    // button under 20 by 10 would leave a negative text area.
    Platform::Text& label = E::Label("Label", rect, {0.0f, 0.0f}, settings.ButtonSize - Platform::Vector2(20.0f, 10.0f), 32.0f, settings.InkColor);
    // The label holds no literal text, only a key, and the component must be told which text
    // element it serves.
    auto& localizable = label.GetGameObject().AddComponent<Core::Services::Localization::Localizable>();
    localizable.SetAuthoredKey(std::move(key));
    localizable.SetTextElement(&label);
    return rect.GetGameObject().AddComponent<Platform::Button>();
}

// Two kinds of settings meet here: the local one tells the template builder how to make a card,
// while layout holds this scene's sizes. The transparent sprite is set before the build because
// the builder receives the settings at that point. Used for both the drawn card and the reorder
// template.
Core::Services::Cards::NewCardUIDisplayer& DrawOfFateCard(const std::string& name, Platform::Transform& parent, const Settings& layout) {
    Core::Services::Cards::CardViewSettings settings;
    settings.TransparentSprite = Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
    auto& card = Core::Services::Cards::CardViewTemplates::BuildNewCard(name, parent, settings);
    // An unchecked cast: it relies on the template giving the card a RectTransform. Anchoring both
    // corners to the parent's centre makes the size delta the card's real size.
    auto& rect = static_cast<Platform::RectTransform&>(card.GetTransform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(layout.CardSize);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return card;
}

// Makes a single element widget as a template and leaves it to the controller to produce the wheel
// from it. The controller sits on the root and not on the container, so hiding the container
// doesn't switch the controller's own object off. cardElement is the mark on the drawn card and
// must exist already.
DrawOfFateView::PlayDrawOfFateHeptagramController& DrawOfFateWheel(Platform::RectTransform& canvas, Platform::Transform& cardElement,
                                                                   const Settings& settings) {
    Platform::RectTransform& root = E::Stretch("DrawOfFateHeptagram", canvas);
    Platform::Text& title = E::Label("Title", root, {0.0f, settings.WheelTitleY}, {1400.0f, 70.0f}, 44.0f, settings.InkColor);
    title.GetGameObject().SetActive(false);
    // Zero size on purpose: the container is only a point, so the elements turn around WheelCentre
    // itself.
    Platform::RectTransform& container = E::Box("Container", root, settings.WheelCentre, {0.0f, 0.0f});

    // The template: a zero-size pivot turned to its place, the anchor held out along its X.
    Platform::RectTransform& widgetRect = E::Box("ElementTemplate", container, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The icon size is set only here. Icon and Hit both stretch over the anchor, so the picture
    // and its click area keep the same bounds when the setting changes.
    Platform::RectTransform& anchor = E::Box("Anchor", widgetRect, {0.0f, 0.0f}, settings.IconSize);
    Platform::RectTransform& icon = E::Stretch("Icon", anchor);
    Platform::Image& image = DrawOfFatePicture(icon, Platform::Color::White(), false);
    auto material = Platform::Material::Create(DRAW_OF_FATE_ICON_SHADER);
    // Both alphas start at 0, so the icon shows nothing until the widget raises them.
    material->SetFloat(DrawOfFateView::PlayDrawOfFateHeptagramWidget::MAIN_ALPHA, 0.0f);
    material->SetFloat(DrawOfFateView::PlayDrawOfFateHeptagramWidget::ELEMENT_ALPHA, 0.0f);
    image.SetMaterial(material);
    Platform::RectTransform& hit = E::Stretch("Hit", anchor);
    // Fully transparent yet a raycast target: this image catches the clicks, which lets the icon
    // above stay out of pointer handling and fade freely.
    DrawOfFatePicture(hit, Platform::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    auto& clickable = hit.GetGameObject().AddComponent<::VMR::Core::UI::Clickable>();
    auto& widget = widgetRect.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateHeptagramWidget>();
    widget.SetParts({.Anchor = anchor, .Renderer = image, .Clickable = clickable});
    // Hidden only after the template is complete; the container takes the template with it.
    container.GetGameObject().SetActive(false);

    auto& view = root.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateHeptagramController>();
    view.SetParts({.Container = container, .Template = widget, .CardElement = cardElement, .Title = title});
    return view;
}

// Lays out the shade, title, card row and confirm button in one container, with one card as the
// template for the row. The canvas passed in must carry a Canvas component on its own object,
// since the controller is given that component as one of its parts.
DrawOfFateView::PlayDrawOfFateReorderController& DrawOfFateReorder(Platform::RectTransform& canvas, const Settings& settings) {
    Platform::RectTransform& root = E::Stretch("DrawOfFateReorder", canvas);
    Platform::RectTransform& container = E::Stretch("Container", root);
    // Covers the whole container and takes raycasts, so pointer input stops at the shade and
    // doesn't reach what lies behind.
    DrawOfFatePicture(E::Stretch("Shade", container), settings.ShadeColor, true);
    Platform::Text& title = E::Label("Title", container, {0.0f, settings.ReorderTitleY}, {1400.0f, 70.0f}, 44.0f, settings.InkColor);
    // A zero-size row: cards placed in it are measured from its centre point.
    Platform::RectTransform& row = E::Box("Row", container, {0.0f, settings.ReorderRowY}, {0.0f, 0.0f});
    Platform::RectTransform& templateRect = E::Box("CardTemplate", row, {0.0f, 0.0f}, settings.CardSize);
    auto& card = DrawOfFateCard("Card", templateRect, settings);
    // Hover and drag go on the card's object, the one that is already clickable, while the widget
    // that gathers them sits on the template's root together with the rectangle.
    auto& hover = card.GetGameObject().AddComponent<::VMR::Core::UI::Hoverable>();
    auto& drag = card.GetGameObject().AddComponent<::VMR::Core::UI::Draggable>();
    auto& widget = templateRect.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateReorderWidget>();
    widget.SetParts({.Rectangle = templateRect, .Displayer = card, .Clickable = card.Clickable(), .Draggable = drag, .Hoverable = hover});
    Platform::Button& validate = DrawOfFateButton("ValidateButton", container, {0.0f, settings.ReorderValidateY}, "common/confirm", settings);

    auto& view = root.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateReorderController>();
    view.SetParts({.Template = widget,
                   .Container = container,
                   .Title = title,
                   .ValidateButton = validate,
                   .Canvas = canvas.GetGameObject().GetComponent<Platform::Canvas>()});
    return view;
}

// Stacks two panels in the same strip along the bottom edge: level 2 has a single confirm button,
// level 3 has the choice between free play and burn and retry. Both fill the full strip, so they
// are meant to be shown in turn, each moved by its own rectangle.
DrawOfFateView::PlayDrawOfFateUiController& DrawOfFateButtons(Platform::RectTransform& canvas, const Settings& settings) {
    Platform::RectTransform& root = E::Stretch("DrawOfFateUi", canvas);
    Platform::RectTransform& container = Platform::RectTransform::Create("Container", root);
    // Anchored to both bottom corners, the strip follows the canvas width: a width delta of 0
    // means exactly as wide as the parent, while the height is taken straight from ButtonsHeight.
    container.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    container.SetPivot({0.5f, 0.0f});
    container.SetSizeDelta({0.0f, settings.ButtonsHeight});
    container.SetAnchoredPosition({0.0f, 0.0f});
    Platform::RectTransform& background = E::Stretch("Background", container);
    Platform::Image& backgroundImage = DrawOfFatePicture(background, settings.ShadeColor, false);
    // Each panel hangs from the container's bottom: pivot Y 0 shows it, 1 hides it below.
    const auto panel = [&](const std::string& name) -> Platform::RectTransform& {
        Platform::RectTransform& rect = Platform::RectTransform::Create(name, container);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        // Panels start in the hidden position. With a height of 160 and the pivot at the top, a
        // panel spans from 160 below the container's bottom up to that edge.
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({0.0f, settings.ButtonsHeight});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.GetGameObject().SetActive(false);
        return rect;
    };
    Platform::RectTransform& level2 = panel("ValidatePanel");
    Platform::Button& validate = DrawOfFateButton("ValidateButton", level2, {0.0f, 0.0f}, "common/confirm", settings);
    Platform::RectTransform& level3 = panel("ChoicePanel");
    // Each choice sits half the spacing from the centre. With a spacing of 400 the centres are at
    // -200 and 200; buttons 320 wide then reach from -360 to -40 and from 40 to 360, which leaves
    // a gap of 80.
    const float half = settings.ChoiceSpacing * 0.5f;
    Platform::Button& freePlay =
        DrawOfFateButton("FreePlayButton", level3, {-half, 0.0f}, "play/hud/blasts/sa-draw-of-fate/free-play", settings);
    Platform::Button& burn =
        DrawOfFateButton("BurnAndRetryButton", level3, {half, 0.0f}, "play/hud/blasts/sa-draw-of-fate/burn-and-retry", settings);
    background.GetGameObject().SetActive(false);
    container.GetGameObject().SetActive(false);

    auto& view = root.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateUiController>();
    view.SetParts({.Container = container,
                   .Background = backgroundImage,
                   .Level2Rect = level2,
                   .Level3Rect = level3,
                   .ValidateButton = validate,
                   .FreePlayButton = freePlay,
                   .BurnAndRetryButton = burn});
    return view;
}

}  // namespace

// Reads each member into a record and returns it only if reading and both range rules succeed;
// otherwise the result is empty, as it is when the file can't be opened. The names in quotes are
// the keys of the scene's record, so renaming one here breaks existing data.
std::optional<PlayDrawOfFateSceneSettings> PlayDrawOfFateSceneSettings::Load(const std::string& path, std::string_view logTag) {
    auto reader = Root::Parameters::ParametersReader::Open(path, logTag);
    if (!reader) return std::nullopt;
    PlayDrawOfFateSceneSettings record;
    reader->Vector2("DrawOfFateCardSize", record.CardSize);
    reader->Float("DrawOfFateElementMarkInset", record.ElementMarkInset);
    reader->Vector2("DrawOfFateIconSize", record.IconSize);
    reader->Vector2("DrawOfFateWheelCentre", record.WheelCentre);
    reader->Float("DrawOfFateWheelTitleY", record.WheelTitleY);
    reader->Float("DrawOfFateReorderTitleY", record.ReorderTitleY);
    reader->Float("DrawOfFateReorderRowY", record.ReorderRowY);
    reader->Float("DrawOfFateReorderValidateY", record.ReorderValidateY);
    reader->Vector2("DrawOfFateButtonSize", record.ButtonSize);
    reader->Float("DrawOfFateButtonsHeight", record.ButtonsHeight);
    reader->Float("DrawOfFateChoiceSpacing", record.ChoiceSpacing);
    reader->Color("DrawOfFateInkColor", record.InkColor);
    reader->Color("DrawOfFateButtonColor", record.ButtonColor);
    reader->Color("DrawOfFateShadeColor", record.ShadeColor);
    const auto positive = [](Platform::Vector2 size) { return size.x > 0.0f && size.y > 0.0f; };
    // Rules run only while the reader is still Ok, so a failed read isn't followed by a second
    // complaint about values that were never filled in. Both axes count: an icon size of 120 by 0
    // is refused.
    if (reader->Ok() && (!positive(record.CardSize) || !positive(record.IconSize) || !positive(record.ButtonSize) || record.ButtonsHeight <= 0.0f))
        reader->Fail("DrawOfFateCardSize, DrawOfFateIconSize, DrawOfFateButtonSize and DrawOfFateButtonsHeight must be above 0");
    // Side by side, the two choices must not cover each other.
    if (reader->Ok() && record.ChoiceSpacing < record.ButtonSize.x)
        reader->Fail("DrawOfFateChoiceSpacing must be at least the width of DrawOfFateButtonSize");
    // One exit for failed reads and failed rules alike. With buttons 320 wide, a spacing of 300
    // ends here, while exactly 320 passes and lets the two choices touch.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Expects settings that came through Load. The returned handles refer to components owned by the
// scene's objects, not by the returned struct.
PlayDrawOfFateViews PlayDrawOfFateViews::Build(Platform::SceneBuildContext& context, const PlayDrawOfFateSceneSettings& settings) {
    Platform::RectTransform& canvas = E::CanvasRoot(context, "DrawOfFateCanvas", SORTING_ORDER);
    E::ScaleWithScreen(canvas);
    PlayDrawOfFateViews views;
    // The drawn card first: the wheel's picked icon joins its element mark.
    Platform::RectTransform& cardRoot = E::Stretch("DrawOfFateCard", canvas);
    auto& card = DrawOfFateCard("Card", cardRoot, settings);
    // The drawn card starts at scale 0 and, below, inactive, so both have to change before it can
    // be seen.
    card.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // Measured from the card's centre to its top left corner, then inward on both axes. For a card
    // of 300 by 420 and an inset of 40 that gives x = -150 + 40 = -110 and y = 210 - 40 = 170. The
    // mark has no size because only its position matters.
    Platform::RectTransform& mark = E::Box("ElementMark", card.GetTransform(),
                                           {-settings.CardSize.x * 0.5f + settings.ElementMarkInset, settings.CardSize.y * 0.5f - settings.ElementMarkInset},
                                           {0.0f, 0.0f});
    card.GetGameObject().SetActive(false);
    auto& cardView = cardRoot.GetGameObject().AddComponent<View::PlayDrawOfFateCardController>();
    cardView.SetCard(card);
    views.Card = cardView;
    views.Heptagram = DrawOfFateWheel(canvas, mark, settings);
    views.Reorder = DrawOfFateReorder(canvas, settings);
    views.Ui = DrawOfFateButtons(canvas, settings);
    return views;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate
