/*
 * Builds the inbox scene in code. Register stores a builder under the scene's path; when it runs,
 * Build creates the canvas, then the list, the single mail view and the spinner, and hands these
 * three to the installer. The larger build functions share one order: create the rects, collect
 * handles to them in a Parts struct, add the behaviour and move the Parts into it. Later siblings
 * are drawn over earlier ones, so the order of creation is also the order of layers.
 */
#include "missions/inbox/NewInboxScene.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/inbox/NewInboxInstaller.h"
#include "missions/inbox/NewInboxMailPreviewPoolEntry.h"
#include "missions/inbox/NewInboxMailPreviewsPoolContainer.h"
#include "missions/inbox/NewInboxPreviewsController.h"
#include "missions/inbox/NewInboxRewardPreviewWidget.h"
#include "missions/inbox/NewInboxSingleMailController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "ui/pointer/Hoverable.h"
#include "ui/pooling/PoolScrollRect.h"
#include "ui/widgets/LoadingSpinnerWidget.h"
#include "ui/widgets/Tooltip.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

namespace NewInboxSceneLayout {

using namespace Platform;
using E = Context::OverlayElements;

// Colours are red, green, blue and alpha, from 0 to 1.
constexpr Color BACKGROUND{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color PANEL{0.12f, 0.15f, 0.21f, 1.0f};
constexpr Color LINE{0.20f, 0.26f, 0.38f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color DANGER{0.62f, 0.22f, 0.22f, 1.0f};
constexpr Color GIFT{0.96f, 0.80f, 0.35f, 1.0f};
// Lets 30 percent of what lies behind show through; it serves both as the backdrop of the open
// mail and as the cover of a claimed reward.
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.7f};
// Over a read line: darkens it a little more, on top of the faded parts.
constexpr Color READ_COVER{0.0f, 0.0f, 0.0f, 0.25f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color TILE{0.17f, 0.20f, 0.28f, 1.0f};
// Sets the line template and the list's viewport alike, so both stay equally wide. A new width
// also moves the columns in BuildLine, which are counted from the line's left edge.
constexpr Vector2 LINE_SIZE{1240, 110};
constexpr float LINE_SPACING = 10;

Text& Caption(std::string name, Transform& parent, Vector2 position, Vector2 size, float fontSize, Color color) {
    Text& text = E::Label(std::move(name), parent, position, size, fontSize, color);
    // Text would otherwise catch the taps and hovers meant for the button, line or tile it lies
    // on.
    text.SetRaycastTarget(false);
    return text;
}

// A fixed text of the scene, shown in the current language.
Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

Button& Key(std::string name, Transform& parent, Vector2 position, Vector2 size, std::string labelKey, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    Authored(Caption("Label", rect, {0, 0}, size, 30, INK), std::move(labelKey));
    // The button goes on the object that was painted, whose image takes the taps; the label over
    // it ignores them.
    return rect.GetGameObject().AddComponent<Button>();
}

Image& Picture(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    // Keeps a picture that is not square from being stretched to the box.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// The sheet's envelope, or a picture of that name without pixels when no sheet is loaded.
std::shared_ptr<Sprite> Envelope(SceneManager& scenes, std::string_view name) {
    // Stays null when there is no application container or when the container has no asset
    // library; a sheet without this name ends in the same fallback.
    const Services::Addressables::EditorAssets* assets = nullptr;
    if (auto* container = scenes.ApplicationContainer()) assets = container->TryResolve<Services::Addressables::EditorAssets>();
    if (assets)
        if (auto sprite = assets->FindSprite(name)) return sprite;
    // The caller gets a sprite object in each case, never null; this one has the name but no
    // texture and an empty rect.
    return std::make_shared<Sprite>(std::string(name), nullptr, Rect{});
}

// Builds the one line that the pool is given as its template. Texts are left empty here, since
// they belong to the mail a line is bound to.
NewInboxMailPreviewPoolEntry& BuildLine(SceneManager& scenes, RectTransform& content) {
    RectTransform& line = E::Box("LineTemplate", content, {0, 0}, LINE_SIZE);
    // Both anchors sit at the top left corner of the content, so the line is placed from there and
    // keeps its own width instead of stretching with its parent.
    line.SetAnchors({0, 1}, {0, 1});
    // The panel takes the line's taps.
    Image& panel = line.GetGameObject().AddComponent<Image>();
    panel.SetColor(LINE);
    NewInboxMailPreviewPoolEntry::Parts parts;
    parts.MessageSprite = Envelope(scenes, NewInboxScene::CLOSED_ENVELOPE);
    parts.MessageOpenSprite = Envelope(scenes, NewInboxScene::OPEN_ENVELOPE);
    // Child positions count from the line's centre, so the left edge is -620. The columns then
    // meet without overlap: the icon covers -590 to -510, the title -460 to 160, the expiry 160 to
    // 530 and the gift mark 530 to 590. Widening one of them means moving its neighbours.
    const float left = -LINE_SIZE.x * 0.5f;
    Image& icon = Picture("MessageIcon", line, {left + 70, 0}, {80, 80}, Color::White());
    parts.MessageIconImage = &icon;
    Text& title = Caption("Title", line, {left + 470, 20}, {620, 50}, 34, INK);
    title.SetAlignment(TextAnchor::MiddleLeft);
    Text& from = Caption("From", line, {left + 470, -28}, {620, 40}, 26, SOFT);
    from.SetAlignment(TextAnchor::MiddleLeft);
    // Wide enough for the longest expiry form on one line ("… 59 minutes : 59 s").
    Text& expire = Caption("ExpireTime", line, {left + 965, 20}, {370, 44}, 22, SOFT);
    Text& created = Caption("CreatedAt", line, {left + 965, -28}, {370, 40}, 22, SOFT);
    parts.TitleText = &title;
    parts.FromText = &from;
    parts.ExpireTimeText = &expire;
    parts.CreatedAtText = &created;
    RectTransform& gift = E::Box("GiftIndicator", line, {-left - 60, 0}, {60, 60});
    E::Paint(gift, GIFT);
    gift.GetComponent<Image>()->SetRaycastTarget(false);
    parts.GiftIndicator = &gift.GetGameObject();
    // The gift mark is not in this list, so it is not faded with the other parts of a read line.
    parts.ElementsToFadeOnRead = {&panel, &icon, &title, &from, &expire, &created};
    // Created after the other children so that it lies over them. It ignores raycasts, because a
    // read line must still open when tapped, and it starts hidden.
    RectTransform& overlay = E::Stretch("ReadOverlay", line);
    E::Paint(overlay, READ_COVER);
    overlay.GetComponent<Image>()->SetRaycastTarget(false);
    overlay.GetGameObject().SetActive(false);
    parts.ReadOverlay = &overlay.GetGameObject();
    parts.WidgetButton = &line.GetGameObject().AddComponent<Button>();
    auto& entry = line.GetGameObject().AddComponent<NewInboxMailPreviewPoolEntry>();
    // The parts are moved in, so the handles have to be complete by now; later changes to the
    // local struct would not reach the entry.
    entry.SetParts(std::move(parts));
    return entry;
}

NewInboxPreviewsController& BuildList(SceneManager& scenes, RectTransform& canvas) {
    RectTransform& root = E::Stretch("Previews", canvas);
    NewInboxPreviewsController::Parts parts;
    RectTransform& view = E::Box("MailList", root, {-200, 20}, {LINE_SIZE.x, 620});
    auto [scroll, content] = Core::UI::PoolScrollRect::BuildVertical(view, {LINE_SIZE.x, 620});
    auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(LINE_SPACING);
    // With height control and forced expansion off, the layout only places the lines and leaves
    // them at their built height of 110.
    list.SetChildControlHeight(false);
    list.SetChildForceExpandHeight(false);
    // The template is a child of the scrolled content, the place where its anchors and size make
    // sense.
    NewInboxMailPreviewPoolEntry& line = BuildLine(scenes, content);
    auto& pool = view.GetGameObject().AddComponent<NewInboxPreviewsController::MailPool>();
    pool.SetTemplate(&line);
    parts.PoolContainer = &pool;
    // Has the same centre as the list, so the notice appears in the middle of the empty area. It
    // starts hidden and is switched by EnableNoMessage.
    RectTransform& notice = E::Box("NoMessage", root, {-200, 20}, {900, 160});
    E::Paint(notice, PANEL);
    notice.GetComponent<Image>()->SetRaycastTarget(false);
    Text& noticeText = Caption("Label", notice, {0, 0}, {860, 140}, 36, SOFT);
    noticeText.SetWrapText(true);
    Authored(noticeText, "inbox/no-message");
    notice.GetGameObject().SetActive(false);
    parts.NoMessageContainer = &notice.GetGameObject();
    // The list ends at x 420 (-200 plus 620) and the buttons cover 520 to 880, which leaves a gap
    // of 100 and stays inside the half width of 960. Between the two buttons 40 units remain free.
    parts.ReadAllButton = &Key("ReadAllButton", root, {700, 120}, {360, 90}, "inbox/claim-all", KEY);
    parts.TrashButton = &Key("TrashButton", root, {700, -10}, {360, 90}, "inbox/delete-read", DANGER);
    auto& controller = root.GetGameObject().AddComponent<NewInboxPreviewsController>();
    controller.SetParts(std::move(parts));
    return controller;
}

NewInboxRewardPreviewWidget& BuildRewardTemplate(RectTransform& container) {
    // The displayers of the reward library are up to 150 units: the tile holds one above its name.
    constexpr Vector2 SIZE{170, 220};
    RectTransform& root = E::Box("RewardPreviewTemplate", container, {0, 0}, SIZE);
    NewInboxRewardPreviewWidget::Parts parts;
    // Stretched over the root, so the tile has the full 170 x 220 and the offsets below count from
    // its centre, with the edges at 85 and 110.
    RectTransform& tile = E::Stretch("RewardDisplayer", root);
    tile.GetGameObject().AddComponent<Image>().SetColor(TILE);
    NewReward::UI::NewRewardWidget::Parts tileParts;
    // Covers y from -50 to 100. The title below reaches from -105 to -57, so 7 units stay free
    // between them, while the amount and the badge overlap the upper corners on purpose of their
    // later creation.
    tileParts.DisplayerContainer = &E::Box("DisplayerContainer", tile, {0, 25}, {150, 150});
    RectTransform& amount = E::Box("AmountContainer", tile, {48, 86}, {64, 34});
    tileParts.AmountContainer = &amount;
    tileParts.Amount = &Caption("Amount", amount, {0, 0}, {64, 34}, 22, INK);
    RectTransform& badge = E::Box("BlockchainStateContainer", tile, {-58, 86}, {36, 36});
    tileParts.BlockchainStateContainer = &badge;
    tileParts.BlockchainState = &Picture("BlockchainState", badge, {0, 0}, {36, 36}, Color::White());
    Text& name = Caption("Title", tile, {0, -81}, {160, 48}, 19, INK);
    name.SetWrapText(true);
    tileParts.Title = &name;
    auto& rewardTile = tile.GetGameObject().AddComponent<NewReward::UI::NewRewardWidget>();
    rewardTile.SetParts(std::move(tileParts));
    parts.RewardDisplayer = &rewardTile;
    // Made after the tile so that it covers it. It ignores raycasts, so the pointer still finds
    // the tile and the tooltip works on a claimed reward too.
    RectTransform& claimed = E::Stretch("ClaimedPanel", root);
    E::Paint(claimed, SHADE);
    claimed.GetComponent<Image>()->SetRaycastTarget(false);
    Caption("Check", claimed, {0, 0}, {120, 80}, 48, GIFT).SetText("OK");
    claimed.GetGameObject().SetActive(false);
    parts.ClaimedPanel = &claimed.GetGameObject();
    // The name above the tile while it is hovered.
    RectTransform& tooltipBox = E::Box("Tooltip", root, {0, 145}, {340, 56});
    E::Paint(tooltipBox, PANEL);
    tooltipBox.GetComponent<Image>()->SetRaycastTarget(false);
    Text& tooltipText = Caption("Text", tooltipBox, {0, 0}, {330, 50}, 20, INK);
    parts.TooltipText = &tooltipText;
    auto& group = tooltipBox.GetGameObject().AddComponent<CanvasGroup>();
    // Hidden by alpha and not by deactivating the box; the same group is handed to the Tooltip
    // below.
    group.SetAlpha(0.0f);
    auto& hoverable = root.GetGameObject().AddComponent<Core::UI::Hoverable>();
    auto& tooltip = root.GetGameObject().AddComponent<Common::Tooltip>();
    Common::Tooltip::Parts tooltipParts;
    tooltipParts.MainParent = &root;
    tooltipParts.Container = &tooltipBox.GetTransform();
    tooltipParts.TooltipGroup = &group;
    // The hover area is the whole reward and not the tooltip box, which ignores the pointer.
    tooltipParts.ExternalHoverable = &hoverable;
    tooltip.SetParts(tooltipParts);
    tooltip.InitAtStart = true;
    parts.Tooltip = &tooltip;
    auto& widget = root.GetGameObject().AddComponent<NewInboxRewardPreviewWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

NewInboxSingleMailController& BuildSingleMail(RectTransform& canvas) {
    RectTransform& root = E::Stretch("SingleMail", canvas);
    NewInboxSingleMailController::Parts parts;
    RectTransform& container = E::Stretch("Container", root);
    // The controller sits on the root and switches only this container, so hiding the mail does
    // not deactivate the controller itself.
    parts.Container = &container.GetGameObject();
    RectTransform& backdrop = E::Stretch("Backdrop", container);
    E::Paint(backdrop, SHADE);
    // The button lies behind the panel. The panel's own image catches the taps that land on it, so
    // only taps beside the panel reach the backdrop.
    parts.BgButton = &backdrop.GetGameObject().AddComponent<Button>();
    RectTransform& panel = E::Box("Panel", container, {0, 10}, {1200, 700});
    E::Paint(panel, PANEL);
    Text& title = Caption("Title", panel, {-120, 300}, {900, 60}, 40, INK);
    title.SetAlignment(TextAnchor::MiddleLeft);
    parts.TitleText = &title;
    parts.CreatedAtText = &Caption("CreatedAt", panel, {440, 310}, {280, 40}, 24, SOFT);
    parts.ExpirationText = &Caption("Expiration", panel, {440, 270}, {280, 40}, 24, SOFT);
    Text& body = Caption("Body", panel, {0, 150}, {1120, 180}, 28, INK);
    body.SetWrapText(true);
    body.SetAlignment(TextAnchor::UpperLeft);
    // The body may carry formatting tags. The title label gets its text escaped by the controller
    // instead.
    body.SetSupportRichText(true);
    parts.BodyMessageText = &body;
    RectTransform& strip = E::Box("RewardPreviewPanel", panel, {0, -115}, {1120, 290});
    parts.RewardPreviewPanel = &strip.GetGameObject();
    parts.RewardTitle = &Caption("RewardTitle", strip, {0, 125}, {1100, 40}, 28, SOFT);
    RectTransform& rewards = E::Box("RewardPreviews", strip, {0, -20}, {1100, 220});
    auto& row = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Six tiles fill the row exactly: 6 x 170 plus 5 x 16 is 1100. A seventh would reach beyond
    // it.
    row.SetSpacing(16);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    parts.RewardPreviewsContainer = &rewards;
    // The template lives in the same container as its copies, so the controller has to leave it
    // out when it clears the row.
    parts.RewardPreviewWidgetTemplate = &BuildRewardTemplate(rewards);
    // Collect and Delete share one place, because SetModel shows exactly one of them. Recap starts
    // at x 220, 60 units to the right of their edge, and can stand beside either.
    parts.CollectButton = &Key("CollectButton", panel, {0, -295}, {320, 80}, "inbox/collect", KEY);
    parts.DeleteButton = &Key("DeleteButton", panel, {0, -295}, {320, 80}, "inbox/delete", DANGER);
    parts.RecapButton = &Key("RecapButton", panel, {380, -295}, {320, 80}, "inbox/see-cards", TILE);
    // The view stays closed until SetModel receives a mail.
    container.GetGameObject().SetActive(false);
    auto& controller = root.GetGameObject().AddComponent<NewInboxSingleMailController>();
    controller.SetParts(std::move(parts));
    return controller;
}

Common::UI::LoadingSpinnerWidget& BuildSpinner(RectTransform& canvas) {
    RectTransform& root = E::Box("LoadingSpinner", canvas, {0, 0}, {140, 140});
    RectTransform& anchor = E::Box("Anchor", root, {0, 0}, {120, 120});
    Image& main = Picture("Main", anchor, {0, 0}, {120, 120}, KEY);
    // White with alpha 0, so this second picture is invisible as built.
    Image& sub = Picture("Sub", anchor, {0, 0}, {120, 120}, Color{1, 1, 1, 0});
    auto& spinner = root.GetGameObject().AddComponent<Common::UI::LoadingSpinnerWidget>();
    spinner.SetParts(&anchor, &main, &sub, {}, 1.0f);
    root.GetGameObject().SetActive(false);
    return spinner;
}

// Creates the views before the installer, which takes handles to all three. The mail view comes
// after the list and the spinner after both, so each lies over what was made before it.
void Build(SceneManager& scenes, SceneBuildContext& context) {
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewInboxScene::CANVAS), Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    RectTransform& background = E::Stretch("Background", canvas);
    E::Paint(background, BACKGROUND);
    background.GetComponent<Image>()->SetRaycastTarget(false);
    NewInboxInstaller::Views views;
    views.PreviewsController = &BuildList(scenes, canvas);
    views.SingleMailController = &BuildSingleMail(canvas);
    views.LoadingSpinner = &BuildSpinner(canvas);
    // Main scenes bring their own: the scene before this one took its event system with it.
    context.CreateRoot("EventSystem").AddComponent<EventSystem>();
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<NewInboxInstaller>(std::move(views))));
}

}  // namespace NewInboxSceneLayout

void NewInboxScene::Register(Platform::SceneManager& scenes) {
    // A repeated call leaves the first registration in place. The stored lambda keeps a reference
    // to the manager, which therefore has to be alive whenever the scene is built.
    if (!scenes.IsRegistered(NAME))
        scenes.Register(std::string(PATH), [&scenes](Platform::SceneBuildContext& context) { NewInboxSceneLayout::Build(scenes, context); });
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
