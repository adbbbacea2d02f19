/*
 * Runs a row of cards in which the order of _widgets is the order on screen and the order
 * returned. ReorderAsync builds the row, waits frame by frame until OnValidate sets a flag, then
 * reads the cards back and clears the row. Clicks and drags in between change nothing but that
 * vector and the dragged card's position; Update glides the other cards to the slots GetX gives
 * for their index. _order ties a widget to its card, so cards need no moving when widgets change
 * places.
 */
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"

#include <algorithm>
#include <cmath>

#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderWidget.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

// The paint tasks are started and forgotten, so cancelling their token is what stops them when the
// controller goes.
PlayDrawOfFateReorderController::~PlayDrawOfFateReorderController() { CancellationTokenSourceExtensions::CancelAndDispose(_paintToken); }

void PlayDrawOfFateReorderController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Template, _parts.Container, _parts.Title, _parts.ValidateButton, _parts.Canvas);
}

void PlayDrawOfFateReorderController::Start() {
    // The overlay stays hidden until ReorderAsync has filled it.
    if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(false);
    if (auto* source = _parts.Template.Get()) source->GetGameObject().SetActive(false);
    if (auto* button = _parts.ValidateButton.Get()) button->OnClick().AddListener([this] { OnValidate(); });
}

// Centres the row on 0. With a card 200 wide a slot is 300, so three cards stand at -300, 0 and
// 300, and two at -150 and 150. Without a template the slot is SPACING alone.
float PlayDrawOfFateReorderController::GetX(int index, int count) const {
    const auto* source = _parts.Template.Get();
    const auto* rect = source ? source->Rectangle() : nullptr;
    const float w = (rect ? rect->GetRect().width : 0.0f) + SPACING;
    return w * 0.5f - w * static_cast<float>(count) * 0.5f + w * static_cast<float>(index);
}

PlayDrawOfFateReorderController::Card PlayDrawOfFateReorderController::CardOf(const PlayDrawOfFateReorderWidget& widget) const {
    const auto found = _order.find(&widget);
    // Null for a widget that is not in the present row.
    return found == _order.end() ? nullptr : found->second;
}

int PlayDrawOfFateReorderController::IndexOf(const PlayDrawOfFateReorderWidget& widget) const {
    for (size_t i = 0; i < _widgets.size(); ++i)
        if (_widgets[i].Get() == &widget) return static_cast<int>(i);
    // Not in the row; the callers test for this before using the index.
    return -1;
}

// The cards and the title are taken by value, so they live in the coroutine and outlast its waits.
Platform::Task<std::vector<PlayDrawOfFateReorderController::Card>> PlayDrawOfFateReorderController::ReorderAsync(
    std::vector<Card> cards, std::string title, Platform::CancellationToken token) {
    if (auto* text = _parts.Title.Get()) text->SetText(std::move(title));
    _isReordering = true;
    // Reset before the wait, or a validate press left from an earlier run would end this one at
    // once.
    _isValidated = false;
    Clear();
    _paintToken = CancellationTokenSourceExtensions::Renew(_paintToken);
    auto* source = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    const int count = static_cast<int>(cards.size());
    // With no template or container nothing is built, and the wait below still lasts until
    // validate.
    for (int i = 0; source && container && i < count; ++i) {
        auto& widget = Platform::Instantiate(*source, container);
        // Set directly at its slot, so the row does not glide in from the template's position.
        if (auto* rect = widget.Rectangle()) rect->SetAnchoredPosition({GetX(i, count), 0.0f});
        Platform::Handle<PlayDrawOfFateReorderWidget> handle(widget);
        // Kept in no set: they end with the widget.
        widget.DragEvent().Subscribe([this, handle](const ::VMR::Core::UI::DragEvent& evt) {
            // The handle is resolved when the event comes, so an event for a destroyed widget is
            // dropped.
            if (auto* target = handle.Get()) OnDrag(*target, evt);
        });
        widget.ClickEvent().Subscribe([this, handle](const ::VMR::Core::UI::ClickEvent& evt) {
            if (auto* target = handle.Get()) OnClick(*target, evt);
        });
        // Start switched the template off; the copy is switched on once it is placed and
        // subscribed.
        widget.GetGameObject().SetActive(true);
        const Card& card = cards[static_cast<size_t>(i)];
        // A null card is not painted but keeps its widget, and comes back as null at its place in
        // the result.
        if (_display && card && widget.Displayer())
            _display
                ->DisplayCardAsync(card->Model(), widget.Displayer(), true, _paintToken->Token(), std::nullopt, std::nullopt, std::nullopt, true,
                                   false)
                .Forget();
        _widgets.push_back(handle);
        _order[&widget] = card;
    }
    if (container) container->GetGameObject().SetActive(true);
    while (!_isValidated) co_await Platform::NextFrame(token);
    // Read before Clear, which empties _order and destroys the widgets the order is taken from.
    std::vector<Card> result;
    for (const auto& handle : _widgets)
        if (const auto* widget = handle.Get()) result.push_back(CardOf(*widget));
    if (container) container->GetGameObject().SetActive(false);
    Clear();
    _isReordering = false;
    co_return result;
}

void PlayDrawOfFateReorderController::Clear() {
    // The keys are raw widget addresses, so they go before the widgets they point to.
    _order.clear();
    for (const auto& handle : _widgets)
        if (auto* widget = handle.Get()) Platform::Destroy(widget->GetGameObject());
    _widgets.clear();
    if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(false);
}

void PlayDrawOfFateReorderController::Update() {
    if (!_isReordering || _isValidated || _widgets.empty() || !_params) return;
    // The share of the remaining way covered this frame: 0.02 s at strength 10 gives 0.2, so a
    // card 300 from its slot moves 60. The clamp lets a long frame land on the slot instead of
    // passing it.
    const float t = std::clamp(static_cast<float>(Platform::Time::DeltaTime()) * _params->ReorderLerpStrength, 0.0f, 1.0f);
    const int count = static_cast<int>(_widgets.size());
    for (int i = 0; i < count; ++i) {
        auto* widget = _widgets[static_cast<size_t>(i)].Get();
        auto* rect = widget ? widget->Rectangle() : nullptr;
        // A dragged card is moved by OnDrag; gliding it as well would pull it back from the
        // pointer.
        if (!rect || widget->IsExcluded) continue;
        const Platform::Vector2 from = rect->AnchoredPosition();
        const Platform::Vector2 to{GetX(i, count), 0.0f};
        rect->SetAnchoredPosition(from + (to - from) * t);
    }
}

void PlayDrawOfFateReorderController::OnClick(PlayDrawOfFateReorderWidget& widget, const ::VMR::Core::UI::ClickEvent&) {
    const int index = IndexOf(widget);
    // 0 is already first and -1 is not in the row.
    if (index <= 0) return;
    // Moves the clicked card to the front and the ones before it one place on: clicking C in A B C
    // D gives C A B D.
    std::rotate(_widgets.begin(), _widgets.begin() + index, _widgets.begin() + index + 1);
}

void PlayDrawOfFateReorderController::OnDrag(PlayDrawOfFateReorderWidget& widget, const ::VMR::Core::UI::DragEvent& evt) {
    switch (evt.Phase) {
        case ::VMR::Core::UI::DragPhase::PointerDown:
            return;
        case ::VMR::Core::UI::DragPhase::Start:
            // As the last sibling it is drawn over the cards it passes.
            widget.GetTransform().SetAsLastSibling();
            widget.IsExcluded = true;
            return;
        case ::VMR::Core::UI::DragPhase::Dragging: {
            auto* rect = widget.Rectangle();
            if (!rect) return;
            const auto* canvas = _parts.Canvas.Get();
            const float s = canvas ? canvas->GetTransform().LocalScale().x : 1.0f;
            // A canvas scaled to zero would make the division below meaningless.
            if (s == 0.0f) return;
            // The pointer's step is brought to the canvas's units: 30 at a scale of 1.5 moves the
            // card 20.
            rect->SetAnchoredPosition(rect->AnchoredPosition() + evt.Step / s);
            const int index = IndexOf(widget);
            const int count = static_cast<int>(_widgets.size());
            const float x = rect->AnchoredPosition().x;
            // Without parameters the threshold is 0, which no distance is below, so the card moves
            // but no places change.
            const float threshold = _params ? _params->ReorderDistanceThreshold : 0.0f;
            for (int j = 0; index >= 0 && j < count; ++j) {
                if (j == index) continue;
                // With slots at -300, 0 and 300 and a threshold of 100, the middle card dragged to
                // 210 is 90 from the last slot and trades places with that card. It then owns that
                // slot, which the loop skips, so it does not swap back while it stays there.
                if (std::abs(GetX(j, count) - x) < threshold) {
                    std::swap(_widgets[static_cast<size_t>(j)], _widgets[static_cast<size_t>(index)]);
                    break;
                }
            }
            return;
        }
        case ::VMR::Core::UI::DragPhase::End:
            // From the next Update on, the card glides into the slot it now owns.
            widget.IsExcluded = false;
            return;
    }
}

// Sets the flag and no more; ReorderAsync sees it on its next pass and does the closing work.
void PlayDrawOfFateReorderController::OnValidate() { _isValidated = true; }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
