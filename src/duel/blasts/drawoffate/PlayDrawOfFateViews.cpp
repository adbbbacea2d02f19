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

constexpr Platform::Color DRAW_OF_FATE_INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Platform::Color DRAW_OF_FATE_KEY{0.16f, 0.45f, 0.78f, 1.0f};
constexpr Platform::Color DRAW_OF_FATE_SHADE{0.04f, 0.03f, 0.08f, 0.7f};
constexpr Platform::Vector2 DRAW_OF_FATE_CARD_SIZE{300.0f, 420.0f};
constexpr Platform::Vector2 DRAW_OF_FATE_ICON_SIZE{120.0f, 120.0f};
constexpr Platform::Vector2 DRAW_OF_FATE_BUTTON_SIZE{320.0f, 90.0f};
// The icon material whose split and alphas the wheel animates.
constexpr const char* DRAW_OF_FATE_ICON_SHADER = "UI/Default";

Platform::Image& DrawOfFatePicture(Platform::RectTransform& rect, Platform::Color color, bool isRaycastTarget) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

Platform::Button& DrawOfFateButton(const std::string& name, Platform::RectTransform& parent, Platform::Vector2 position, std::string key) {
    Platform::RectTransform& rect = E::Box(name, parent, position, DRAW_OF_FATE_BUTTON_SIZE);
    DrawOfFatePicture(rect, DRAW_OF_FATE_KEY, true);
    Platform::Text& label = E::Label("Label", rect, {0.0f, 0.0f}, {300.0f, 80.0f}, 32.0f, DRAW_OF_FATE_INK);
    auto& localizable = label.GetGameObject().AddComponent<Core::Services::Localization::Localizable>();
    localizable.SetAuthoredKey(std::move(key));
    localizable.SetTextElement(&label);
    return rect.GetGameObject().AddComponent<Platform::Button>();
}

Core::Services::Cards::NewCardUIDisplayer& DrawOfFateCard(const std::string& name, Platform::Transform& parent) {
    Core::Services::Cards::CardViewSettings settings;
    settings.TransparentSprite = Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
    auto& card = Core::Services::Cards::CardViewTemplates::BuildNewCard(name, parent, settings);
    auto& rect = static_cast<Platform::RectTransform&>(card.GetTransform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(DRAW_OF_FATE_CARD_SIZE);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return card;
}

DrawOfFateView::PlayDrawOfFateHeptagramController& DrawOfFateWheel(Platform::RectTransform& canvas, Platform::Transform& cardElement) {
    Platform::RectTransform& root = E::Stretch("DrawOfFateHeptagram", canvas);
    Platform::Text& title = E::Label("Title", root, {0.0f, 400.0f}, {1400.0f, 70.0f}, 44.0f, DRAW_OF_FATE_INK);
    title.GetGameObject().SetActive(false);
    Platform::RectTransform& container = E::Box("Container", root, {0.0f, 40.0f}, {0.0f, 0.0f});

    // The template: a zero-size pivot turned to its place, the anchor held out along its X.
    Platform::RectTransform& widgetRect = E::Box("ElementTemplate", container, {0.0f, 0.0f}, {0.0f, 0.0f});
    Platform::RectTransform& anchor = E::Box("Anchor", widgetRect, {0.0f, 0.0f}, DRAW_OF_FATE_ICON_SIZE);
    Platform::RectTransform& icon = E::Stretch("Icon", anchor);
    Platform::Image& image = DrawOfFatePicture(icon, Platform::Color::White(), false);
    auto material = Platform::Material::Create(DRAW_OF_FATE_ICON_SHADER);
    material->SetFloat(DrawOfFateView::PlayDrawOfFateHeptagramWidget::MAIN_ALPHA, 0.0f);
    material->SetFloat(DrawOfFateView::PlayDrawOfFateHeptagramWidget::ELEMENT_ALPHA, 0.0f);
    image.SetMaterial(material);
    Platform::RectTransform& hit = E::Stretch("Hit", anchor);
    DrawOfFatePicture(hit, Platform::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    auto& clickable = hit.GetGameObject().AddComponent<::VMR::Core::UI::Clickable>();
    auto& widget = widgetRect.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateHeptagramWidget>();
    widget.SetParts({.Anchor = anchor, .Renderer = image, .Clickable = clickable});
    container.GetGameObject().SetActive(false);

    auto& view = root.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateHeptagramController>();
    view.SetParts({.Container = container, .Template = widget, .CardElement = cardElement, .Title = title});
    return view;
}

DrawOfFateView::PlayDrawOfFateReorderController& DrawOfFateReorder(Platform::RectTransform& canvas) {
    Platform::RectTransform& root = E::Stretch("DrawOfFateReorder", canvas);
    Platform::RectTransform& container = E::Stretch("Container", root);
    DrawOfFatePicture(E::Stretch("Shade", container), DRAW_OF_FATE_SHADE, true);
    Platform::Text& title = E::Label("Title", container, {0.0f, 380.0f}, {1400.0f, 70.0f}, 44.0f, DRAW_OF_FATE_INK);
    Platform::RectTransform& row = E::Box("Row", container, {0.0f, 20.0f}, {0.0f, 0.0f});
    Platform::RectTransform& templateRect = E::Box("CardTemplate", row, {0.0f, 0.0f}, DRAW_OF_FATE_CARD_SIZE);
    auto& card = DrawOfFateCard("Card", templateRect);
    auto& hover = card.GetGameObject().AddComponent<::VMR::Core::UI::Hoverable>();
    auto& drag = card.GetGameObject().AddComponent<::VMR::Core::UI::Draggable>();
    auto& widget = templateRect.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateReorderWidget>();
    widget.SetParts({.Rectangle = templateRect, .Displayer = card, .Clickable = card.Clickable(), .Draggable = drag, .Hoverable = hover});
    Platform::Button& validate = DrawOfFateButton("ValidateButton", container, {0.0f, -380.0f}, "common/confirm");

    auto& view = root.GetGameObject().AddComponent<DrawOfFateView::PlayDrawOfFateReorderController>();
    view.SetParts({.Template = widget,
                   .Container = container,
                   .Title = title,
                   .ValidateButton = validate,
                   .Canvas = canvas.GetGameObject().GetComponent<Platform::Canvas>()});
    return view;
}

DrawOfFateView::PlayDrawOfFateUiController& DrawOfFateButtons(Platform::RectTransform& canvas) {
    Platform::RectTransform& root = E::Stretch("DrawOfFateUi", canvas);
    Platform::RectTransform& container = Platform::RectTransform::Create("Container", root);
    container.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    container.SetPivot({0.5f, 0.0f});
    container.SetSizeDelta({0.0f, 160.0f});
    container.SetAnchoredPosition({0.0f, 0.0f});
    Platform::RectTransform& background = E::Stretch("Background", container);
    Platform::Image& backgroundImage = DrawOfFatePicture(background, DRAW_OF_FATE_SHADE, false);
    // Each panel hangs from the container's bottom: pivot Y 0 shows it, 1 hides it below.
    const auto panel = [&](const std::string& name) -> Platform::RectTransform& {
        Platform::RectTransform& rect = Platform::RectTransform::Create(name, container);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({0.0f, 160.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.GetGameObject().SetActive(false);
        return rect;
    };
    Platform::RectTransform& level2 = panel("ValidatePanel");
    Platform::Button& validate = DrawOfFateButton("ValidateButton", level2, {0.0f, 0.0f}, "common/confirm");
    Platform::RectTransform& level3 = panel("ChoicePanel");
    Platform::Button& freePlay = DrawOfFateButton("FreePlayButton", level3, {-200.0f, 0.0f}, "play/hud/blasts/sa-draw-of-fate/free-play");
    Platform::Button& burn = DrawOfFateButton("BurnAndRetryButton", level3, {200.0f, 0.0f}, "play/hud/blasts/sa-draw-of-fate/burn-and-retry");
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

PlayDrawOfFateViews PlayDrawOfFateViews::Build(Platform::SceneBuildContext& context) {
    Platform::RectTransform& canvas = E::CanvasRoot(context, "DrawOfFateCanvas", SORTING_ORDER);
    E::ScaleWithScreen(canvas);
    PlayDrawOfFateViews views;
    // The drawn card first: the wheel's picked icon joins its element mark.
    Platform::RectTransform& cardRoot = E::Stretch("DrawOfFateCard", canvas);
    auto& card = DrawOfFateCard("Card", cardRoot);
    card.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Platform::RectTransform& mark = E::Box("ElementMark", card.GetTransform(), {-DRAW_OF_FATE_CARD_SIZE.x * 0.5f + 40.0f,
                                                                                 DRAW_OF_FATE_CARD_SIZE.y * 0.5f - 40.0f},
                                           {0.0f, 0.0f});
    card.GetGameObject().SetActive(false);
    auto& cardView = cardRoot.GetGameObject().AddComponent<View::PlayDrawOfFateCardController>();
    cardView.SetCard(card);
    views.Card = cardView;
    views.Heptagram = DrawOfFateWheel(canvas, mark);
    views.Reorder = DrawOfFateReorder(canvas);
    views.Ui = DrawOfFateButtons(canvas);
    return views;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate
