/*
 * Animates one card of the fan: its place on the arc, its turn from back to face, its growth under
 * emphasis and the spinning icon that marks it as selected. Each animation captures handles and
 * looks them up again at each step, so it stops touching a part that has been destroyed. Emphasis
 * and icon spin run unawaited under tokens the widget owns, and a new call replaces the old run.
 * The fan rotation and the reveal are awaited by the caller, under the caller's token.
 */
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"

#include <algorithm>
#include <utility>

#include "cards/display/NewCardUIDisplayer.h"
#include "duel/scene/parameters/PlayCardSelectionParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// Holds eased progress to 0..1, so positions computed from it cannot overshoot.
float CardSelectionClamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A widget missing a pointer part reports nothing.
template <class T>
Platform::Observable<T> CardSelectionSilence() {
    // Emits nothing and never completes, so callers can subscribe without checking whether the
    // part exists.
    return Platform::Observable<T>([](Platform::Observer<T>) { return Platform::Disposable(); });
}

}  // namespace

// The two token sources are left out: a copy starts with no animation running and cannot cancel
// the source's. The copied handles are passed to the map in RemapReferences.
PlayCardSelectionWidget::PlayCardSelectionWidget(const PlayCardSelectionWidget& other)
    : Behaviour(other),
      IsRotatingIconAtSelection(other.IsRotatingIconAtSelection),
      _parts(other._parts),
      _parameters(other._parameters) {}

// Covers a widget destroyed without OnDestroy; after OnDestroy both pointers are already null.
PlayCardSelectionWidget::~PlayCardSelectionWidget() {
    CancellationTokenSourceExtensions::CancelAndDispose(_emphasizeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_iconRotationToken);
}

void PlayCardSelectionWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Card, _parts.Overlay, _parts.Outline, _parts.Icon, _parts.CardBackMask, _parts.CardBackArt,
                 _parts.Hover, _parts.Click, _parts.Drag, _parts.RotationAnchor, _parts.ScaleAnchor);
}

void PlayCardSelectionWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_emphasizeToken);
    _emphasizeToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_iconRotationToken);
    _iconRotationToken.reset();
}

Services::Cards::ICardDisplayer* PlayCardSelectionWidget::GetDisplayer() const { return _parts.Card.Get(); }

// Turns the anchor about z, so the card swings around the anchor's pivot.
void PlayCardSelectionWidget::SetRotation(float degreeAngle) {
    if (auto* anchor = _parts.RotationAnchor.Get()) anchor->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, degreeAngle));
}

void PlayCardSelectionWidget::SetCardBack(std::shared_ptr<Platform::Sprite> sprite) {
    // Read before the sprite is moved from, after which the pointer would be null.
    const bool hasBack = sprite != nullptr;
    if (auto* art = _parts.CardBackArt.Get()) art->SetSprite(std::move(sprite));
    // Without a back the mask is switched off, or it would cover the face.
    if (auto* mask = _parts.CardBackMask.Get()) mask->GetGameObject().SetActive(hasBack);
}

void PlayCardSelectionWidget::SetIcon(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(std::move(sprite));
}

void PlayCardSelectionWidget::SetOutlineColor(Platform::Color color) {
    if (auto* outline = _parts.Outline.Get()) outline->SetColor(color);
}

void PlayCardSelectionWidget::SetSelected(bool isSelected) {
    if (auto* overlay = _parts.Overlay.Get()) overlay->GetGameObject().SetActive(isSelected);
    if (auto* outline = _parts.Outline.Get()) outline->GetGameObject().SetActive(isSelected);
    // Stops the previous spin in either case, so marking a selected card again does not leave two
    // loops turning one icon at double speed.
    CancellationTokenSourceExtensions::CancelAndDispose(_iconRotationToken);
    _iconRotationToken.reset();
    if (isSelected && IsRotatingIconAtSelection) {
        _iconRotationToken = std::make_unique<Platform::CancellationTokenSource>();
        SpinIconAsync(_iconRotationToken->Token()).Forget();
    }
}

// Turns the icon a little each frame until cancelled. The angle is speed times frame time, so the
// pace does not depend on the frame rate: a speed of 90 and a frame of 0.02 s give 1.8 degrees.
Platform::Task<> PlayCardSelectionWidget::SpinIconAsync(Platform::CancellationToken token) {
    const Platform::Handle<Platform::Image> icon = _parts.Icon;
    // Without parameters the speed is 0 and the icon stands still.
    const float speed = _parameters ? _parameters->CardSelectionIconRotationSpeed : 0.0f;
    while (!token.IsCancellationRequested()) {
        // Looked up anew each frame, as the image may be destroyed during the wait.
        auto* image = icon.Get();
        if (!image) co_return;
        auto& transform = image->GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() *
                                   Platform::Quaternion::Euler(0.0f, 0.0f, speed * static_cast<float>(Platform::Time::DeltaTime())));
        auto frame = Platform::NextFrame(token);
        co_await std::move(frame);
    }
}

void PlayCardSelectionWidget::SetEmphasized(bool isEmphasized) {
    // Cancels the tween under way, so two tweens never write the scale at once when the pointer
    // enters and leaves quickly.
    _emphasizeToken = CancellationTokenSourceExtensions::Renew(_emphasizeToken);
    // The last sibling is drawn over its neighbours, so the enlarged card is not covered by the
    // next one in the fan.
    if (isEmphasized) GetTransform().SetAsLastSibling();
    const Platform::Handle<Platform::RectTransform> anchor = _parts.ScaleAnchor;
    auto* rect = anchor.Get();
    if (!rect) return;
    // Starts from the present scale, so an interrupted tween goes on without a jump. One axis is
    // enough, as the tween sets all three alike.
    const float from = rect->LocalScale().x;
    const float to = isEmphasized && _parameters ? _parameters->CardSelectionEmphasizeScale : 1.0f;
    // Captures the handle and not the widget, since the tween is not awaited and may outlast it.
    auto progress = [anchor](float scale) {
        if (auto* target = anchor.Get()) target->SetLocalScale({scale, scale, scale});
    };
    Core::Utils::Interpolation::Async(progress, from, to, EMPHASIZE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                _emphasizeToken->Token())
        .Forget();
}

// Moves the card along the fan to an angle. With isReducing it also sinks to the bottom, and if
// selected it slides to the leaving column, which makes picked cards part from the rest.
Platform::Task<> PlayCardSelectionWidget::RotateToAsync(float duration, float targetAngle, bool isReducing, bool isSelected,
                                                        Platform::CancellationToken token) {
    const Platform::Handle<Platform::RectTransform> anchor = _parts.RotationAnchor;
    auto* rect = anchor.Get();
    if (!rect) co_return;
    const Platform::Quaternion start = rect->LocalRotation();
    const Platform::Quaternion target = Platform::Quaternion::Euler(0.0f, 0.0f, targetAngle);
    // Height and column are read once at the start; read at each step, the movement would build on
    // its own result.
    const float startHeight = rect->AnchorMax().y;
    constexpr float endHeight = 0.0f;
    const float startColumn = rect->AnchorMax().x;
    auto progress = [anchor, start, target, startHeight, startColumn, isReducing, isSelected](float p) {
        auto* moved = anchor.Get();
        if (!moved) return;
        moved->SetLocalRotation(Platform::Quaternion::Lerp(start, target, p));
        const float t = CardSelectionClamp01(p);
        // From a start height of 0.8, a progress of 0.25 gives 0.6 and a progress of 1 gives 0.
        if (isReducing) moved->SetAnchorMax({moved->AnchorMax().x, startHeight + t * (endHeight - startHeight)});
        if (isReducing && isSelected) {
            const float column = startColumn + t * (LEAVING_COLUMN - startColumn);
            // Both anchors get the same column, so the card shifts sideways without being
            // stretched. The y values are read back, which keeps the height set just above.
            moved->SetAnchorMin({column, moved->AnchorMin().y});
            moved->SetAnchorMax({column, moved->AnchorMax().y});
        }
    };
    auto tween = Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, duration, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await std::move(tween);
}

// Turns the card half a circle about its vertical axis and drops the back midway.
Platform::Task<> PlayCardSelectionWidget::RevealAsync(float duration, Platform::CancellationToken token) {
    auto* card = _parts.Card.Get();
    if (!card) co_return;
    const Platform::Handle<Platform::Transform> view(&card->GetTransform());
    const Platform::Handle<Platform::Image> mask = _parts.CardBackMask;
    const Platform::Quaternion start = card->GetTransform().LocalRotation();
    // Relative to the present rotation, so a card laid with its back to the player ends face up; a
    // second call would turn it away again.
    const Platform::Quaternion target = start * Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // Shared through a pointer because the lambda's own captures are constant; it makes the mask
    // go off only once.
    auto halfSeen = std::make_shared<bool>(false);
    auto progress = [view, mask, start, target, halfSeen](float p) {
        if (auto* turned = view.Get()) turned->SetLocalRotation(Platform::Quaternion::Lerp(start, target, p));
        // At a progress of 0.5 the card has turned 90 degrees of 180 and is seen from the side, so
        // the swap does not show.
        if (*halfSeen || p < 0.5f) return;
        // Edge-on: from here the face is the side the player sees.
        *halfSeen = true;
        if (auto* back = mask.Get()) back->GetGameObject().SetActive(false);
    };
    auto tween = Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, duration, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await std::move(tween);
}

// Left clicks only; other buttons are not reported.
Platform::Observable<Core::UI::ClickEvent> PlayCardSelectionWidget::ClickEvent() const {
    auto* click = _parts.Click.Get();
    return click ? click->LeftClickEvent() : CardSelectionSilence<Core::UI::ClickEvent>();
}

Platform::Observable<bool> PlayCardSelectionWidget::HoverEvent() const {
    auto* hover = _parts.Hover.Get();
    return hover ? hover->IsHovered().AsObservable() : CardSelectionSilence<bool>();
}

Platform::Observable<Core::UI::DragEvent> PlayCardSelectionWidget::DragEvent() const {
    auto* drag = _parts.Drag.Get();
    return drag ? drag->DragEvent() : CardSelectionSilence<Core::UI::DragEvent>();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection
