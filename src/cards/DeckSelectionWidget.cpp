/*
 * Fills in a deck tile through setters that skip a part the tile doesn't have, and scales the tile
 * while the pointer is over it. Start subscribes to the hover state; a change goes to SetHovered,
 * which renews the token source and starts SetScaleAsync with the new token. That single source
 * keeps two tweens from writing the scale at the same time. OnDestroy and the destructor both end
 * the subscription and the tween.
 */
#include "cards/DeckSelectionWidget.h"

#include <algorithm>

#include "cards/display/ArtworkDisplayerUI.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Matchmaking {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// Switches the whole game object, so whatever else sits on it goes with the element.
void SetTileElementActive(Component* element, bool active) {
    if (element) element->GetGameObject().SetActive(active);
}

}  // namespace

// Covers a widget that goes away without OnDestroy: the hover callback captures this and must not
// outlive it.
DeckSelectionWidget::~DeckSelectionWidget() {
    _sub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

// The copy constructor takes the handles over as they are, so a handle added to Parts has to be
// listed here too, or a copied tile keeps driving the original's element.
void DeckSelectionWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Artwork, _parts.Name, _parts.Power, _parts.Blast, _parts.Box, _parts.Info, _parts.Check, _parts.DeckRect,
                 _parts.Click, _parts.Hover);
}

void DeckSelectionWidget::Start() {
    auto* hover = _parts.Hover.Get();
    // Read once, at Start: a Hoverable enabled later gets no subscription here.
    if (!hover || !hover->Enabled()) return;
    // The current state comes at once, so a tile born under the pointer grows too.
    _sub = hover->IsHovered().Subscribe([this](bool isHovered) { SetHovered(isHovered); });
}

void DeckSelectionWidget::OnDestroy() {
    _sub.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Observable<Unit> DeckSelectionWidget::ClickEvent() const {
    if (auto* click = _parts.Click.Get()) return click->ObservableClickEvent();
    return Observable<Unit>();
}

Observable<UI::ClickEvent> DeckSelectionWidget::RightClickEvent() const {
    if (auto* click = _parts.Click.Get()) return click->RightClickEvent();
    return Observable<UI::ClickEvent>();
}

void DeckSelectionWidget::SetName(const std::string& name) {
    if (auto* label = _parts.Name.Get()) label->SetText(name);
}

void DeckSelectionWidget::ShowName(bool show) { SetTileElementActive(_parts.Name.Get(), show); }

void DeckSelectionWidget::SetPower(int power) {
    if (auto* label = _parts.Power.Get()) label->SetText(std::to_string(power));
}

void DeckSelectionWidget::ShowPower(bool show) { SetTileElementActive(_parts.Power.Get(), show); }

void DeckSelectionWidget::SetBlast(std::shared_ptr<Sprite> icon) {
    auto* image = _parts.Blast.Get();
    if (!image) return;
    // The null test must come before the move, which leaves icon empty.
    image->GetGameObject().SetActive(icon != nullptr);
    image->SetSprite(std::move(icon));
}

// Hidden without a picture: an image without a sprite draws a white block.
void DeckSelectionWidget::SetBox(std::shared_ptr<Sprite> sprite) {
    auto* image = _parts.Box.Get();
    if (!image) return;
    image->GetGameObject().SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

// Unlike SetBox, this leaves visibility alone; ShowInfo decides it.
void DeckSelectionWidget::SetInfo(std::shared_ptr<Sprite> sprite) {
    if (auto* image = _parts.Info.Get()) image->SetSprite(std::move(sprite));
}

void DeckSelectionWidget::ShowInfo(bool show) { SetTileElementActive(_parts.Info.Get(), show); }

void DeckSelectionWidget::SetSelected(bool isSelected) { SetTileElementActive(_parts.Check.Get(), isSelected); }

void DeckSelectionWidget::ShowArt(bool show) { SetTileElementActive(_parts.Artwork.Get(), show); }

void DeckSelectionWidget::SetHovered(bool isHovered) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetScaleAsync(isHovered, _token->Token()).Forget();
}

Task<> DeckSelectionWidget::SetScaleAsync(bool isHovered, CancellationToken token) {
    auto* rect = _parts.DeckRect.Get();
    if (!rect) co_return;
    // Starting from the present scale avoids a jump: interrupted at 1.05 on the way to 1.1, the
    // way back runs from 1.05 to 1. The x axis stands for all three, which are written alike
    // below.
    const float start = rect->LocalScale().x;
    const float end = isHovered ? _parts.HoverScale : 1.0f;
    // The tween runs over many frames, so it holds a handle and stops writing once the rect is
    // gone.
    Handle<RectTransform> target(rect);
    Utils::Interpolation::Progress progress = [target, start, end](float p) {
        if (auto* deck = target.Get()) {
            const float value = start + std::clamp(p, 0.0f, 1.0f) * (end - start);
            deck->SetLocalScale({value, value, value});
        }
    };
    // Named, not a temporary of the await: the tween outlives this frame's expression.
    Task<> tween = Utils::Interpolation::Async(std::move(progress), 0.0f, 1.0f, _parts.HoverDuration,
                                               Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

}  // namespace VMR::Core::Services::Matchmaking
