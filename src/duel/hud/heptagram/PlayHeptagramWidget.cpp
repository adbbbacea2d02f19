/*
 * Drives one wheel element through handles to its parts: the setters push icon, angle, arrow and
 * colour, and a button press is published as the element currently held. Each use checks its
 * handle first, so a widget may lack some parts. A clone copies the handles and starts a click
 * stream of its own.
 */
#include "duel/hud/heptagram/PlayHeptagramWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

PlayHeptagramWidget::PlayHeptagramWidget() : _onClick(std::make_unique<Platform::Subject<CardElement>>()) {}
// _wired is not copied and stays false, so the clone's Awake adds a listener bound to the clone.
PlayHeptagramWidget::PlayHeptagramWidget(const PlayHeptagramWidget& other)
    : Platform::Behaviour(other), _parts(other._parts), _onClick(std::make_unique<Platform::Subject<CardElement>>()),
      _cardElement(other._cardElement) {}
PlayHeptagramWidget::~PlayHeptagramWidget() = default;

void PlayHeptagramWidget::Awake() {
    // The flag is set only once a button is found, so a call made without one leaves a later call
    // free to wire it, and a repeated call adds no second listener.
    if (_wired) return;
    if (auto* button = _parts.Button.Get()) {
        _wired = true;
        // The element is read at click time, so the same listener follows later SetElement calls.
        button->OnClick().AddListener([this] { _onClick->OnNext(_cardElement); });
    }
}

void PlayHeptagramWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Rect, _parts.Button, _parts.Compensated, _parts.Element, _parts.Arrow, _parts.Affinity);
}

// Tells subscribers that no more clicks will come.
void PlayHeptagramWidget::OnDestroy() { _onClick->OnCompleted(); }

Platform::Observable<PlayHeptagramWidget::CardElement> PlayHeptagramWidget::ClickEvent() const { return _onClick->AsObservable(); }

void PlayHeptagramWidget::SetElement(std::shared_ptr<Platform::Sprite> icon, CardElement cardElement) {
    _cardElement = cardElement;
    if (auto* image = _parts.Element.Get()) image->SetSprite(std::move(icon));
}

void PlayHeptagramWidget::SetOrientation(float angle) {
    // An angle of 90 gives no turn; 30 turns the rect by 60 degrees and the compensated part by
    // -60, which cancel out when that part sits under the rect.
    if (auto* rect = _parts.Rect.Get()) rect->SetLocalEulerAngles({0.0f, 0.0f, 90.0f - angle});
    if (auto* compensated = _parts.Compensated.Get()) compensated->SetLocalEulerAngles({0.0f, 0.0f, -(90.0f - angle)});
}

void PlayHeptagramWidget::SetAdvantage(std::shared_ptr<Platform::Sprite> arrow) {
    if (auto* image = _parts.Arrow.Get()) image->SetSprite(std::move(arrow));
}

void PlayHeptagramWidget::SetAffinity(Platform::Color color) {
    if (auto* image = _parts.Affinity.Get()) image->SetColor(color);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
