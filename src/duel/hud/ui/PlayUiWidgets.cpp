/*
 * Builds the widgets that the HUD's bars are made of: avatar, attack, blast bar, blast button,
 * chrono and turn shadow. The builders share a pattern: create a root, add its child pictures and
 * labels, collect them in a Parts value, then add the widget component and give it the parts.
 * Children are created from back to front, since later siblings cover earlier ones. Elements that
 * appear during play are created transparent, empty or inactive, so a fresh widget shows its
 * resting state.
 */
#include "duel/hud/ui/PlayUiWidgets.h"

#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

namespace {

using E = Context::OverlayElements;
constexpr Platform::Color WIDGET_INK{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Platform::Color WIDGET_PANEL{0.10f, 0.09f, 0.18f, 0.92f};
// Also used with its alpha replaced by 0, for the attack widget's lit layers that start invisible.
constexpr Platform::Color WIDGET_LIT{0.98f, 0.74f, 0.20f, 1.0f};
constexpr Platform::Color WIDGET_UNLIT{0.32f, 0.32f, 0.40f, 1.0f};

// Pictures ignore the pointer unless asked otherwise, so a widget takes clicks just on the picture
// chosen for it.
Platform::Image& WidgetPicture(Platform::RectTransform& rect, Platform::Color color, bool isRaycastTarget = false) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

// A picture revealed by angle around its centre. The fill amount starts at 0, so nothing of it
// shows until a widget raises it.
Platform::Image& WidgetRadial(Platform::RectTransform& rect, Platform::Color color) {
    auto& image = WidgetPicture(rect, color);
    image.SetType(Platform::Image::Type::Filled);
    image.SetFillMethod(Platform::Image::FillMethod::Radial360);
    image.SetFillOrigin(0);
    image.SetFillAmount(0.0f);
    return image;
}

Common::PlayBumper& WidgetBumper(Platform::RectTransform& root) { return root.GetGameObject().AddComponent<Common::PlayBumper>(); }

// Builds one dot of the blast bar from three stacked pictures: disabled at the back, enabled over
// it, and a smaller lock in front.
Common::PlayBlastBarDotWidget& WidgetDot(Platform::Transform& parent, const char* name, float x) {
    Platform::RectTransform& root = E::Box(name, parent, {x, 0.0f}, {30.0f, 30.0f});
    Common::PlayBlastBarDotWidget::Parts parts;
    parts.Disabled = WidgetPicture(E::Stretch("Disabled", root), {0.45f, 0.45f, 0.50f, 1.0f});
    parts.Enabled = WidgetPicture(E::Stretch("Enabled", root), {0.35f, 0.85f, 1.0f, 1.0f});
    parts.Lock = WidgetPicture(E::Box("Lock", root, {0.0f, 0.0f}, {22.0f, 22.0f}), WIDGET_INK);
    auto& dot = root.GetGameObject().AddComponent<Common::PlayBlastBarDotWidget>();
    dot.SetParts(std::move(parts));
    // Starts the dot without a blast and with no enabled state, which nullopt keeps apart from
    // false. Both calls come after SetParts, when the dot has its pictures.
    dot.SetBlast(nullptr);
    dot.SetEnabled(std::nullopt);
    return dot;
}

}  // namespace

// Builds the avatar with two radial gauges behind a portrait. The gauges fill the 180-unit root
// and the portrait is 140 wide, so 20 units of gauge stay visible on each side.
Common::PlayAvatarWidget& PlayUiWidgets::BuildAvatar(Platform::Transform& parent, float x, float y) {
    Platform::RectTransform& root = E::Box("Avatar", parent, {x, y}, {180.0f, 180.0f});
    Common::PlayAvatarWidget::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    parts.Bumper = WidgetBumper(root);
    // Created before MainFill and so drawn under it: the sub fill shows just where it reaches
    // further than the main one.
    parts.SubFill = WidgetRadial(E::Stretch("SubFill", root), {0.85f, 0.22f, 0.20f, 1.0f});
    parts.MainFill = WidgetRadial(E::Stretch("MainFill", root), {0.30f, 0.86f, 0.45f, 1.0f});
    // The one picture of the avatar that takes the pointer; it gives the Clickable on the root
    // something to be hit through.
    parts.Avatar = WidgetPicture(E::Box("Portrait", root, {0.0f, 0.0f}, {140.0f, 140.0f}), WIDGET_PANEL, true);
    // The red is set but its alpha is 0, so raising the alpha alone makes the hit colour appear.
    parts.Hit = WidgetPicture(E::Stretch("Hit", root), {1.0f, 0.25f, 0.2f, 0.0f});
    Platform::RectTransform& cross = E::Box("Cross", root, {0.0f, 0.0f}, {120.0f, 120.0f});
    parts.CrossGroup = cross.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // The picture inside is opaque white, so the cross is hidden by its group alone and can be
    // faded in through that one alpha.
    parts.CrossGroup->SetAlpha(0.0f);
    WidgetPicture(E::Stretch("Picture", cross), Platform::Color::White());
    parts.ValueText = E::Label("Value", root, {0.0f, -78.0f}, {120.0f, 44.0f}, 36.0f, WIDGET_INK);
    parts.DamagesText = E::Label("Damages", root, {0.0f, 0.0f}, {160.0f, 60.0f}, 48.0f, {1.0f, 0.3f, 0.25f, 1.0f});
    parts.DamagesText->SetText("");
    // A box of no size that serves as a position, at the avatar's centre; it has no picture.
    parts.AttackTarget = E::Box("AttackTarget", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    parts.Clickable = root.GetGameObject().AddComponent<Core::UI::Clickable>();
    auto& widget = root.GetGameObject().AddComponent<Common::PlayAvatarWidget>();
    // Comes last, because Parts has to hold the Clickable and the bumper as well as the pictures.
    // After the move, parts is spent.
    widget.SetParts(std::move(parts));
    return widget;
}

// Builds the attack display from pairs of disabled and enabled layers with equal size and place.
// The enabled one lies in front with alpha 0, so raising its alpha covers the disabled one without
// moving anything.
Common::PlayAttackWidget& PlayUiWidgets::BuildAttack(Platform::Transform& parent, float x, float y) {
    Platform::RectTransform& root = E::Box("Attack", parent, {x, y}, {200.0f, 150.0f});
    Common::PlayAttackWidget::Parts parts;
    parts.Group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    parts.Bumper = WidgetBumper(root);
    // Takes the pointer for the Button on the root; the layers above it let clicks pass through.
    parts.DisabledBackground = WidgetPicture(E::Stretch("DisabledBackground", root), WIDGET_PANEL, true);
    parts.EnabledBackground = WidgetPicture(E::Stretch("EnabledBackground", root), {0.45f, 0.20f, 0.05f, 0.0f});
    parts.DisabledPanel = WidgetPicture(E::Box("DisabledPanel", root, {0.0f, 10.0f}, {170.0f, 100.0f}), WIDGET_UNLIT);
    // Keeps the lit colour's red, green and blue and sets just the alpha to 0, so a fade changes
    // one channel and ends on the exact lit colour.
    parts.EnabledPanel = WidgetPicture(E::Box("EnabledPanel", root, {0.0f, 10.0f}, {170.0f, 100.0f}), {WIDGET_LIT.r, WIDGET_LIT.g, WIDGET_LIT.b, 0.0f});
    parts.DisabledIcon = WidgetPicture(E::Box("DisabledIcon", root, {-45.0f, 10.0f}, {64.0f, 64.0f}), WIDGET_UNLIT);
    parts.EnabledIcon = WidgetPicture(E::Box("EnabledIcon", root, {-45.0f, 10.0f}, {64.0f, 64.0f}), {WIDGET_LIT.r, WIDGET_LIT.g, WIDGET_LIT.b, 0.0f});
    parts.AttackText = E::Label("AttackValue", root, {40.0f, 10.0f}, {90.0f, 64.0f}, 52.0f, WIDGET_INK);
    // Invisible at first through its colour's alpha, like the enabled layers.
    parts.TitleText = E::Label("Title", root, {0.0f, -55.0f}, {190.0f, 32.0f}, 24.0f, {WIDGET_INK.r, WIDGET_INK.g, WIDGET_INK.b, 0.0f});
    // A sizeless position marker at y 10, the height of the panel and the icon's centre.
    parts.AttackSource = E::Box("AttackSource", root, {0.0f, 10.0f}, {0.0f, 0.0f});
    parts.Button = root.GetGameObject().AddComponent<Platform::Button>();
    auto& widget = root.GetGameObject().AddComponent<Common::PlayAttackWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// Builds the gauge with its value, gain, dots and loot charges. The flag picks the side for the
// power difference and the dots: true above the gauge, as in the footer, false below, as in the
// header.
Common::PlayBlastBarWidget& PlayUiWidgets::BuildBlastBar(Platform::Transform& parent, float x, float y, bool isPowerDiffAscending) {
    Platform::RectTransform& root = E::Box("BlastBar", parent, {x, y}, {420.0f, 64.0f});
    Common::PlayBlastBarWidget::Parts parts;
    parts.Bumper = WidgetBumper(root);
    // White leaves a sprite's own colours untouched. The body is also the bar's pointer target,
    // for the Clickable on the root.
    parts.Body = WidgetPicture(E::Stretch("Body", root), Platform::Color::White(), true);
    Platform::RectTransform& fills = E::Stretch("Fills", root);
    // Insets the fills by 8 units on every side, so the 420 x 64 body keeps a rim around a fill
    // area of 404 x 48.
    fills.SetOffsetMin({8.0f, 8.0f});
    fills.SetOffsetMax({-8.0f, -8.0f});
    auto& sub = WidgetPicture(E::Stretch("SubFill", fills), {0.55f, 0.85f, 1.0f, 0.55f});
    // Each fill gets its own material, because the level is a material property: with a shared
    // one, the sub and main fills would move together.
    auto subMaterial = Platform::Material::Create(GAUGE_SHADER);
    subMaterial->SetFloat(Common::PlayBlastBarWidget::PROPERTY_FILL, 0.0f);
    sub.SetMaterial(subMaterial);
    auto& main = WidgetPicture(E::Stretch("MainFill", fills), {0.25f, 0.70f, 1.0f, 1.0f});
    auto mainMaterial = Platform::Material::Create(GAUGE_SHADER);
    // The main fill uses three more properties than the sub fill. Zeroing them here means the bar
    // doesn't start from whatever defaults the shader has.
    for (auto name : {Common::PlayBlastBarWidget::PROPERTY_FILL, Common::PlayBlastBarWidget::PROPERTY_PARTICLES,
                      Common::PlayBlastBarWidget::PROPERTY_BLAST, Common::PlayBlastBarWidget::PROPERTY_REFLECT})
        mainMaterial->SetFloat(name, 0.0f);
    main.SetMaterial(mainMaterial);
    parts.SubRenderer = sub;
    parts.MainRenderer = main;
    parts.ValueText = E::Label("Value", root, {0.0f, 0.0f}, {120.0f, 50.0f}, 40.0f, WIDGET_INK);
    parts.GainText = E::Label("Gain", root, {170.0f, 52.0f}, {120.0f, 34.0f}, 26.0f, WIDGET_INK);
    parts.GainText->SetText("");
    // With true the holder stands at y 40 and with false at -40. The label sits inside a holder,
    // so it can be moved on its own while the holder keeps the side.
    Platform::RectTransform& diffHolder = E::Box("PowerDiffHolder", root, {0.0f, isPowerDiffAscending ? 40.0f : -40.0f}, {120.0f, 50.0f});
    parts.PowerDiffText = E::Label("PowerDiff", diffHolder, {0.0f, 0.0f}, {120.0f, 50.0f}, 40.0f, Platform::Color::White());
    parts.PowerDiffText->SetText("");
    // The widget gets the same flag as the layout, so its idea of the direction agrees with where
    // the holder was placed.
    parts.IsPowerDiffAscending = isPowerDiffAscending;
    // On the same side as the power difference, but 150 units left of centre. Dots 30 wide at -40,
    // 0 and 40 leave gaps of 10 and span 110 of the 120 units.
    Platform::RectTransform& dots = E::Box("Dots", root, {-150.0f, isPowerDiffAscending ? 52.0f : -52.0f}, {120.0f, 34.0f});
    parts.FirstDot = WidgetDot(dots, "First", -40.0f);
    parts.SecondDot = WidgetDot(dots, "Second", 0.0f);
    parts.ThirdDot = WidgetDot(dots, "Third", 40.0f);
    Platform::RectTransform& loot = E::Box("LootCharges", root, {260.0f, 0.0f}, {90.0f, 44.0f});
    WidgetPicture(loot, WIDGET_PANEL);
    parts.LootChargesContainer = loot;
    parts.LootChargesText = E::Label("Value", loot, {0.0f, 0.0f}, {90.0f, 40.0f}, 28.0f, {0.75f, 0.75f, 0.8f, 1.0f});
    // Hidden until something activates it; the text inside goes with it, being its child.
    loot.GetGameObject().SetActive(false);
    parts.Clickable = root.GetGameObject().AddComponent<Core::UI::Clickable>();
    auto& widget = root.GetGameObject().AddComponent<Common::PlayBlastBarWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// Builds the button from two layers of the same blue: an opaque underlay that takes the pointer,
// and a transparent overlay in front of it.
Common::PlayBlastButtonWidget& PlayUiWidgets::BuildBlastButton(Platform::Transform& parent, float x, float y, const PlayUiSceneRecord& record) {
    Platform::RectTransform& root = E::Box("BlastButton", parent, {x, y}, {100.0f, 100.0f});
    Common::PlayBlastButtonWidget::Parts parts;
    parts.Bumper = WidgetBumper(root);
    parts.Underlay = WidgetPicture(E::Stretch("Underlay", root), {0.25f, 0.70f, 1.0f, 1.0f}, true);
    parts.Overlay = WidgetPicture(E::Stretch("Overlay", root), {0.25f, 0.70f, 1.0f, 0.0f});
    parts.Clickable = root.GetGameObject().AddComponent<Core::UI::Clickable>();
    // A record that came through PlayUiSceneRecord::Load has a duration above 0 here.
    parts.Duration = record.BlastButtonDuration;
    parts.Easing = record.BlastButtonEasing;
    auto& widget = root.GetGameObject().AddComponent<Common::PlayBlastButtonWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

// Builds the chrono as a root that carries the widget and an anchor that carries what is seen, the
// icon and the time.
Common::PlayChronoWidget& PlayUiWidgets::BuildChrono(Platform::Transform& parent, float x, float y, const PlayUiSceneRecord& record) {
    Platform::RectTransform& root = E::Box("Chrono", parent, {x, y}, {110.0f, 110.0f});
    Platform::RectTransform& anchor = E::Stretch("Anchor", root);
    Common::PlayChronoWidget::Parts parts;
    parts.Anchor = anchor;
    parts.Icon = WidgetPicture(E::Stretch("Icon", anchor), Platform::Color::White());
    parts.Text = E::Label("Time", anchor, {0.0f, 0.0f}, {100.0f, 50.0f}, 40.0f, record.ChronoDefaultColor);
    // Starts both shrunk to nothing and inactive, so a switch to active doesn't by itself make it
    // pop up at full size. The root stays active, and the widget's object with it.
    anchor.SetLocalScale({0.0f, 0.0f, 0.0f});
    anchor.GetGameObject().SetActive(false);
    auto& widget = root.GetGameObject().AddComponent<Common::PlayChronoWidget>();
    widget.SetParts(std::move(parts));
    Common::PlayChronoWidget::Look look;
    look.DefaultColor = record.ChronoDefaultColor;
    look.AfkColor = record.ChronoAfkColor;
    look.PulseEasing = record.ChronoPulseEasing;
    // Load refuses a pulse duration that isn't above 0, because a pulse without length would never
    // get past its first frame.
    look.PulseDuration = record.ChronoPulseDuration;
    widget.SetLook(std::move(look));
    return widget;
}

// Builds a shadow over the whole parent with a thin bright strip along one of its horizontal
// edges.
Common::PlayTurnShadowWidget& PlayUiWidgets::BuildTurnShadow(Platform::Transform& parent, bool edgeAtTop) {
    Platform::RectTransform& root = E::Stretch("TurnShadow", parent);
    Common::PlayTurnShadowWidget::Parts parts;
    // Fully transparent black at first, so a new bar shows no shadow.
    parts.Shadow = WidgetPicture(E::Stretch("Shadow", root), {0.0f, 0.0f, 0.0f, 0.0f});
    Platform::RectTransform& edge = Platform::RectTransform::Create("Edge", root);
    // Anchors and pivot take the same side, which keeps the strip inside the parent. With
    // edgeAtTop true both use y 1, and the 6 units reach downwards from the top edge; with false
    // they reach upwards from the bottom.
    edge.SetAnchors({0.0f, edgeAtTop ? 1.0f : 0.0f}, {1.0f, edgeAtTop ? 1.0f : 0.0f});
    edge.SetPivot({0.5f, edgeAtTop ? 1.0f : 0.0f});
    edge.SetSizeDelta({0.0f, 6.0f});
    edge.SetAnchoredPosition({0.0f, 0.0f});
    parts.Edge = WidgetPicture(edge, {0.98f, 0.74f, 0.20f, 1.0f});
    auto& widget = root.GetGameObject().AddComponent<Common::PlayTurnShadowWidget>();
    widget.SetParts(std::move(parts));
    return widget;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
