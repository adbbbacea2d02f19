/*
 * Builds the emote interface from code: a hidden row of controls for sending and one bubble per
 * side for receiving. The helpers create rectangles, add their images and widgets, and store
 * handles in the Parts structs or public fields that the controllers work from. Build runs them
 * under the given canvas and returns handles to the two controllers. Nothing is revealed here;
 * that is left to the controllers' ShowAsync methods.
 */
#include "duel/hud/ui/emotes/PlayEmotesViews.h"

#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionController.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingWidgets.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes {

namespace {

using E = Context::OverlayElements;
using Platform::Color;
using Platform::RectTransform;

using Look = PlayEmotesViews::Look;

constexpr Color EMOTE_INK{0.96f, 0.96f, 0.98f, 1.0f};

// Raycasts are off by default so that a picture laid over a button does not catch its taps.
Platform::Image& EmotePicture(RectTransform& rect, Color color, bool takesPointer = false) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

Sending::PlayEmoteSendingController& EmoteRow(RectTransform& canvas, float avatarX, const Look& look) {
    RectTransform& root = E::Stretch("EmoteSending", canvas);
    Sending::PlayEmoteSendingController::Parts parts;
    auto& group = root.GetGameObject().AddComponent<Platform::CanvasGroup>();
    // Invisible and deaf to input until ShowAsync raises the alpha and turns both flags on.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    parts.Group = group;
    // Starts folded into the bar: pivot Y 1 puts its top at its anchored Y.
    RectTransform& container = RectTransform::Create("Container", root);
    container.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    container.SetPivot({0.5f, 1.0f});
    container.SetSizeDelta(look.RowSize);
    // Puts the row's left edge on the bubble's right edge. With the default look the offset is 75
    // + 350 = 425, so the row runs from avatarX + 75 to avatarX + 775.
    container.SetAnchoredPosition({avatarX + look.BubbleSize / 2.0f + look.RowSize.x / 2.0f, 240.0f});
    EmotePicture(container, look.PanelColor, true);
    auto& layout = container.GetGameObject().AddComponent<Platform::HorizontalLayoutGroup>();
    // The padding leaves 150 - 2 * 15 = 120 of the default row's height, just the default slot
    // size. Child control and expansion are off so that each child keeps the size it was made
    // with.
    layout.SetPadding({15, 15, 15, 15});
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(Platform::TextAnchor::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    parts.Container = container;

    // Not a slot itself: the controller hides it in Awake and clones it for each slot.
    RectTransform& slot = E::Box("EmoteTemplate", container, {0.0f, 0.0f}, {look.SlotSize, look.SlotSize});
    EmotePicture(slot, look.SlotColor, true);
    Sending::PlayEmoteSendingWidget::Parts slotParts;
    slotParts.Button = slot.GetGameObject().AddComponent<Platform::Button>();
    slotParts.Bumper = slot.GetGameObject().AddComponent<Common::PlayBumper>();
    slotParts.Image = EmotePicture(E::Box("Image", slot, {0.0f, 0.0f}, {100.0f, 100.0f}), Color::White());
    auto& widget = slot.GetGameObject().AddComponent<Sending::PlayEmoteSendingWidget>();
    widget.SetParts(std::move(slotParts));
    parts.Template = widget;

    // Also a template; the controller places copies of it between filled slots.
    RectTransform& separator = E::Box("Separator", container, {0.0f, 0.0f}, {6.0f, 90.0f});
    EmotePicture(separator, {EMOTE_INK.r, EMOTE_INK.g, EMOTE_INK.b, 0.4f});
    parts.Separator = separator;

    // The page toggle: a track whose knob slides right on page 1 and left on page 2.
    RectTransform& toggle = E::Box("Toggle", container, {0.0f, 0.0f}, {90.0f, 50.0f});
    EmotePicture(toggle, look.SlotColor, true);
    Sending::PlayEmoteSendingToggleWidget::Parts toggleParts;
    toggleParts.Button = toggle.GetGameObject().AddComponent<Platform::Button>();
    RectTransform& track = E::Box("Track", toggle, {0.0f, 0.0f}, {50.0f, 40.0f});
    RectTransform& dot = E::Box("Dot", track, {0.0f, 0.0f}, {40.0f, 40.0f});
    dot.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Pivot X 1 puts the dot's right edge at its anchored X.
    dot.SetPivot({1.0f, 0.5f});
    EmotePicture(dot, EMOTE_INK);
    toggleParts.Dot = dot;
    auto& toggleWidget = toggle.GetGameObject().AddComponent<Sending::PlayEmoteSendingToggleWidget>();
    toggleWidget.SetParts(std::move(toggleParts));
    parts.Toggle = toggleWidget;

    auto& view = root.GetGameObject().AddComponent<Sending::PlayEmoteSendingController>();
    view.SetParts(std::move(parts));
    return view;
}

Reception::PlayEmoteReceptionWidget& EmoteBubble(const char* name, RectTransform& parent, float x, bool atTop, const Look& look) {
    RectTransform& bubble = RectTransform::Create(name, parent);
    // Anchor and pivot share an edge, so the offset runs from the screen's edge to the bubble's
    // nearest side: at the default offset 230 and size 150 the bubble covers 230 to 380 inward.
    // The sign flips at the top because Y grows upward.
    const float anchorY = atTop ? 1.0f : 0.0f;
    bubble.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    bubble.SetPivot({0.5f, atTop ? 1.0f : 0.0f});
    bubble.SetSizeDelta({look.BubbleSize, look.BubbleSize});
    bubble.SetAnchoredPosition({x, atTop ? -look.BubbleOffset : look.BubbleOffset});
    EmotePicture(bubble, look.PanelColor);
    auto& widget = bubble.GetGameObject().AddComponent<Reception::PlayEmoteReceptionWidget>();
    widget.Artwork = EmotePicture(E::Box("Artwork", bubble, {0.0f, 0.0f}, {120.0f, 120.0f}), Color::White());
    // ShowAsync grows from the present scale, so zero makes the first show start from nothing.
    bubble.SetLocalScale({0.0f, 0.0f, 0.0f});
    bubble.GetGameObject().SetActive(false);
    return widget;
}

}  // namespace

PlayEmotesViews::Built PlayEmotesViews::Build(RectTransform& canvas, float avatarX, const Look& look) {
    Built built;
    built.Sending = EmoteRow(canvas, avatarX, look);
    RectTransform& bubbles = E::Stretch("EmoteReception", canvas);
    auto& reception = bubbles.GetGameObject().AddComponent<Reception::PlayEmoteReceptionController>();
    // Both bubbles share one X; only the edge they are measured from differs.
    reception.Player = EmoteBubble("Player", bubbles, avatarX, false, look);
    reception.Opponent = EmoteBubble("Opponent", bubbles, avatarX, true, look);
    built.Reception = reception;
    return built;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes
