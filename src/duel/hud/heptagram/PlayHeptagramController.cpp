/*
 * Shows the element wheel and turns taps on it into events. SetParts must come first: it stores
 * the handles, hides the template and wires the quit tap. Fill then clones the template once per
 * entry and records each clone by element, and the setters for advantage and affinity find their
 * widget through that map, doing nothing for an element that is not in it. Taps flow the other
 * way, from a widget's click through PublishSelection to whoever subscribed to SelectionEvent.
 */
#include "duel/hud/heptagram/PlayHeptagramController.h"

#include <algorithm>

#include "contracts/helpers/ColorUtils.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

PlayHeptagramController::PlayHeptagramController() = default;
// A clone takes over the parts only; its widget map, subscriptions and subjects start empty.
PlayHeptagramController::PlayHeptagramController(const PlayHeptagramController& other) : Platform::Behaviour(other), _parts(other._parts) {}
PlayHeptagramController::~PlayHeptagramController() = default;

void PlayHeptagramController::SetParts(Parts parts) {
    _parts = std::move(parts);
    // The template serves only as the source for Fill's copies, so it is switched off itself.
    if (auto* source = _parts.Template.Get()) source->GetGameObject().SetActive(false);
    if (auto* quit = _parts.QuitClickable.Get()) _disposables.Add(quit->ObservableClickEvent().Subscribe([this](const Platform::Unit&) { PublishQuit(); }));
}

void PlayHeptagramController::RemapReferences(const Platform::ReferenceMap& map) {
    // Names every handle in Parts, so a handle added there belongs here too. Sprites, colours and
    // curves are not scene references and stay out.
    map.RemapAll(_parts.Group, _parts.QuitClickable, _parts.Container, _parts.Border, _parts.Template, _parts.Elements,
                 _parts.StrongerArrow, _parts.WeakerArrow, _parts.AffinityLine);
}

// Ends the quit and widget subscriptions, whose callbacks hold a raw this.
void PlayHeptagramController::OnDestroy() { _disposables.Dispose(); }

PlayHeptagramWidget* PlayHeptagramController::Widget(CardElement element) const {
    const auto found = _widgets.find(element);
    return found == _widgets.end() ? nullptr : found->second.Get();
}

void PlayHeptagramController::Fill(const std::vector<Entry>& entries) {
    auto* source = _parts.Template.Get();
    auto* parent = _parts.Elements.Get();
    if (!source || !parent) return;
    // Seven entries give a step of about 51.4 degrees, so entry 2 stands at about 102.9. The empty
    // case avoids dividing by zero.
    const float step = entries.empty() ? 0.0f : 360.0f / static_cast<float>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        PlayHeptagramWidget& widget = Platform::Instantiate(*source, &parent->GetTransform());
        widget.SetOrientation(step * static_cast<float>(i));
        widget.SetElement(entries[i].second, entries[i].first);
        widget.SetAffinity(_parts.AffinityDefaultColor);
        _disposables.Add(widget.ClickEvent().Subscribe([this](const CardElement& element) { PublishSelection(element); }));
        // Switched on last, when orientation, icon, colour and click are all set.
        widget.GetGameObject().SetActive(true);
        _widgets[entries[i].first] = Platform::Handle<PlayHeptagramWidget>(&widget);
    }
}

void PlayHeptagramController::SetAdvantage(CardElement element, std::optional<bool> isAdvantage) {
    auto* widget = Widget(element);
    if (!widget) return;
    widget->SetAdvantage(!isAdvantage ? _parts.DefaultArrow : (*isAdvantage ? _parts.AdvantageArrow : _parts.DisadvantageArrow));
}

void PlayHeptagramController::SetAffinity(CardElement element, std::optional<CardElement> selected) {
    auto* widget = Widget(element);
    if (!widget) return;
    // The colour comes from the selected element, not from the widget's own, so a selection and
    // its partner share one tint.
    widget->SetAffinity(selected ? Core::Utils::ColorUtils::GetColorFromElement(*selected) : _parts.AffinityDefaultColor);
}

void PlayHeptagramController::SetSelected(std::optional<CardElement> selected) {
    // For the two legend arrows only the presence of a selection counts; its value matters just
    // for the line's colour below.
    if (auto* stronger = _parts.StrongerArrow.Get()) stronger->SetSprite(selected ? _parts.AdvantageArrow : _parts.DefaultArrow);
    if (auto* weaker = _parts.WeakerArrow.Get()) weaker->SetSprite(selected ? _parts.DisadvantageArrow : _parts.DefaultArrow);
    if (auto* line = _parts.AffinityLine.Get())
        line->SetColor(selected ? Core::Utils::ColorUtils::GetColorFromElement(*selected) : _parts.AffinityDefaultColor);
}

void PlayHeptagramController::SetScale(float scale) {
    if (auto* container = _parts.Container.Get()) container->SetLocalScale({scale, scale, scale});
}

Platform::Task<> PlayHeptagramController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto* group = _parts.Group.Get();
    if (!group) co_return;
    // Both directions fade, but only showing adds the opening motion. The fade is awaited last, so
    // the task does not finish before it.
    auto fade = Core::Utils::Extensions::CanvasGroupExtensions::ShowAsync(*group, isVisible, token);
    if (isVisible) {
        // The motion can outlive this component, so each step looks it up through a handle and
        // does nothing once it is gone.
        Platform::Handle<PlayHeptagramController> self(this);
        auto progress = [self](float p) {
            auto* view = self.Get();
            if (!view) return;
            // Clamped, so the elements never grow past full size: a = 0.5 means half size and -180
            // degrees, a = 1 full size after one whole turn. The border's curve below is not
            // clamped and may overshoot.
            const float a = std::clamp(view->_parts.AnimationEasing.Evaluate(p), 0.0f, 1.0f);
            if (auto* elements = view->_parts.Elements.Get()) {
                elements->SetLocalScale({a, a, a});
                elements->SetLocalEulerAngles({0.0f, 0.0f, -360.0f * a});
            }
            if (auto* border = view->_parts.Border.Get()) {
                const float b = view->_parts.BorderEasing.Evaluate(p);
                border->SetLocalScale({b, b, b});
            }
        };
        auto opening = Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, _parts.AnimationDuration,
                                                         Core::Utils::Easing::EasingFunction::Linear, token);
        co_await std::move(opening);
    }
    co_await std::move(fade);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
