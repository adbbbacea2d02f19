/*
 * Builds the element wheel on first use, opens it, waits for a click and later closes it according
 * to the result. SelectElementAsync clears the old click, opens through SetVisibleAsync, polls
 * until OnElementClicked has stored a choice, then fades the other icons with ReduceAsync. The
 * clicked widget stays remembered so that HideAsync, called once the result is known, can join it
 * to the card or break it before folding the wheel. Hide is the immediate way out, without
 * animation.
 */
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"

#include <algorithm>

#include "assets/GlobalCardExtrasService.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramWidget.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

PlayDrawOfFateHeptagramController::~PlayDrawOfFateHeptagramController() = default;

void PlayDrawOfFateHeptagramController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Template, _parts.CardElement, _parts.Title);
}

// The template only serves as a source for copies, so it is hidden; Create activates each copy
// itself.
void PlayDrawOfFateHeptagramController::Start() {
    if (auto* source = _parts.Template.Get()) source->GetGameObject().SetActive(false);
}

void PlayDrawOfFateHeptagramController::OnDestroy() {
    if (_disposables) _disposables->Dispose();
}

// Adds one widget per element and does not look for existing ones, so it must run only while
// _widgets is empty, as SetVisibleAsync ensures. If the template or container is missing the list
// stays empty, and the next SetVisibleAsync tries again.
void PlayDrawOfFateHeptagramController::Create() {
    if (!_disposables) _disposables.emplace();
    auto* source = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    if (!source || !container) return;
    const auto& elements = Play::Utils::PlayElementsUtils::Elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        const CardElement element = elements[i];
        auto icon = _extras ? _extras->GetElementIconSprite(element) : nullptr;
        auto& widget = Platform::Instantiate(*source, container);
        widget.DupliaceMaterial();
        widget.SetSprite(std::move(icon));
        // Icons are spread evenly, starting at -90 degrees: index 0 gives -90, index 1 about
        // -38.57 and index 6 about 218.57.
        widget.SetAngle(AngleOf(static_cast<int>(i)));
        // Zero length and scale are the folded state, from which the first opening grows.
        widget.SetLength(0.0f);
        widget.SetScale(0.0f);
        widget.SetShift(0.0f);
        widget.SetTilt(0.0f);
        widget.GetGameObject().SetActive(true);
        // The click handler keeps a handle and its own copy of the element, so a click on a widget
        // already destroyed is ignored.
        Platform::Handle<PlayDrawOfFateHeptagramWidget> handle(widget);
        _disposables->Add(widget.ClickEvent().Subscribe([this, handle, element](const ::VMR::Core::UI::ClickEvent&) {
            if (auto* clicked = handle.Get()) OnElementClicked(*clicked, element);
        }));
        _widgets.push_back(handle);
    }
}

// Widget and element are stored together: the element ends the wait in SelectElementAsync, the
// widget is what the later animations act on.
void PlayDrawOfFateHeptagramController::OnElementClicked(PlayDrawOfFateHeptagramWidget& widget, CardElement element) {
    _clickedWidget = Platform::Handle<PlayDrawOfFateHeptagramWidget>(widget);
    _clickedElement = element;
}

void PlayDrawOfFateHeptagramController::ResetShifts() {
    for (const auto& handle : _widgets) {
        auto* widget = handle.Get();
        if (!widget) continue;
        widget->SetShift(0.0f);
        widget->SetTilt(0.0f);
        widget->ResetPosition();
    }
}

Platform::Task<> PlayDrawOfFateHeptagramController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    // The wheel is built once, and only after the extras report ready, because Create asks them
    // for the icon sprites.
    if (_widgets.empty()) {
        while (_extras && !_extras->IsReady()) co_await Platform::NextFrame(token);
        Create();
    }
    if (isVisible) {
        if (auto* title = _parts.Title.Get()) {
            if (_localization) title->SetText(_localization->Get(TITLE_KEY));
            title->GetGameObject().SetActive(true);
        }
        if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(true);
        // Needed on opening because the previous round may have ended with JoinAsync moving an
        // icon to the card.
        ResetShifts();
    }
    // The first widget gives the starting length and scale, which are then written to every live
    // widget. Without one, both start at zero.
    auto* first = _widgets.empty() ? nullptr : _widgets.front().Get();
    const float startLength = first ? first->GetLength() : 0.0f;
    const float startScale = first ? first->GetScale() : 0.0f;
    const float endLength = isVisible && _params ? _params->HeptagramLength : 0.0f;
    const float endScale = isVisible ? 1.0f : 0.0f;
    const Parameters* params = _params;
    // A copy of the handles, so the step does not reach into the controller while the tween runs.
    std::vector<Platform::Handle<PlayDrawOfFateHeptagramWidget>> widgets = _widgets;
    // Opening lets the curves overshoot; closing never passes the folded state.
    Core::Utils::Interpolation::Progress step = [=](float p) {
        // The tween below is linear, so these curves alone shape the motion. Take a length of 200
        // and a curve value of 1.1: opening reaches 220, while closing would give -20 without the
        // clamp and stops at 0 with it.
        float lengthEase = params ? params->HeptagramLengthEasing.Evaluate(p) : p;
        float scaleEase = params ? params->HeptagramScaleEasing.Evaluate(p) : p;
        if (!isVisible) {
            lengthEase = std::clamp(lengthEase, 0.0f, 1.0f);
            scaleEase = std::clamp(scaleEase, 0.0f, 1.0f);
        }
        const float l = startLength + (endLength - startLength) * lengthEase;
        const float s = startScale + (endScale - startScale) * scaleEase;
        for (const auto& handle : widgets) {
            auto* widget = handle.Get();
            if (!widget) continue;
            widget->SetLength(l);
            widget->SetScale(s);
            widget->SetMainAlpha(s);
            widget->SetElementAlpha(s);
        }
    };
    // Without parameters the duration is zero and the end length is 0.
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, params ? params->HeptagramDuration : 0.0f,
                                                   Core::Utils::Easing::EasingFunction::Linear, token);
    co_await tween;
    // A cancelled closing leaves the objects active; Hide is what puts them away then.
    if (!isVisible && !token.IsCancellationRequested()) {
        if (auto* title = _parts.Title.Get()) title->GetGameObject().SetActive(false);
        if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(false);
    }
}

Platform::Task<PlayDrawOfFateHeptagramController::CardElement> PlayDrawOfFateHeptagramController::SelectElementAsync(
    Platform::CancellationToken token) {
    // An earlier click must go first, or the wait below would end at once with the old element.
    _clickedWidget = {};
    _clickedElement.reset();
    // The icons already accept clicks while the wheel opens; such a click is kept and picked up as
    // soon as the opening is done.
    auto opening = SetVisibleAsync(true, token);
    co_await opening;
    while (!_clickedElement) co_await Platform::NextFrame(token);
    // If the click came during the opening, the loop never runs and never looks at the token, so a
    // cancellation is checked here before an element can be returned.
    token.ThrowIfCancellationRequested();
    auto reducing = ReduceAsync(token);
    co_await reducing;
    co_return *_clickedElement;
}

Platform::Task<> PlayDrawOfFateHeptagramController::ReduceAsync(Platform::CancellationToken token) {
    std::vector<Platform::Handle<PlayDrawOfFateHeptagramWidget>> others;
    // Every widget but the clicked one, which keeps its size and alpha.
    for (const auto& handle : _widgets)
        if (handle.Get() != _clickedWidget.Get()) others.push_back(handle);
    Core::Utils::Interpolation::Progress step = [others](float p) {
        for (const auto& handle : others) {
            auto* widget = handle.Get();
            if (!widget) continue;
            widget->SetElementAlpha(p);
            // Progress runs from 1 down to 0. The added 0.25 keeps full size until p falls to
            // 0.75, gives 0.75 at p 0.5 and leaves a quarter of the size at the end, when the
            // alpha is already 0.
            widget->SetScale(std::clamp(p + 0.25f, 0.0f, 1.0f));
        }
    };
    auto tween = Core::Utils::Interpolation::Async(step, 1.0f, 0.0f, REDUCE_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

// Returns at once without a clicked widget, a target or parameters, so HideAsync can go on to
// close the wheel.
Platform::Task<> PlayDrawOfFateHeptagramController::JoinAsync(Platform::CancellationToken token) {
    auto* clicked = _clickedWidget.Get();
    auto* target = _parts.CardElement.Get();
    if (!clicked || !target || !_params) co_return;
    const Platform::Vector3 start = clicked->GetPosition();
    // Both ends are read once, so the icon heads for where the target stood when the move began.
    const Platform::Vector3 end = target->Position();
    Platform::Handle<PlayDrawOfFateHeptagramWidget> handle = _clickedWidget;
    Core::Utils::Interpolation::Progress step = [handle, start, end](float p) {
        // The clamp stops an overshooting easing from carrying the icon past the card.
        if (auto* widget = handle.Get()) widget->SetPosition(start + (end - start) * std::clamp(p, 0.0f, 1.0f));
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->HeptagramJoinDuration, _params->HeptagramJoinEasing, token);
    co_await tween;
}

// With no clicked widget there is nothing to join or break, and the wheel simply folds. The
// closing waits for the first animation, since it writes scale and alpha to the clicked icon as
// well.
Platform::Task<> PlayDrawOfFateHeptagramController::HideAsync(bool isSuccess, Platform::CancellationToken token) {
    if (auto* clicked = _clickedWidget.Get()) {
        if (isSuccess) {
            auto joining = JoinAsync(token);
            co_await joining;
        } else if (_params) {
            auto breaking = clicked->BreakAsync(*_params, token);
            co_await breaking;
        }
    }
    auto closing = SetVisibleAsync(false, token);
    co_await closing;
}

void PlayDrawOfFateHeptagramController::Hide() {
    // A wheel that was never built has nothing to put away.
    if (_widgets.empty()) return;
    if (auto* title = _parts.Title.Get()) title->GetGameObject().SetActive(false);
    if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(false);
    for (const auto& handle : _widgets) {
        if (auto* widget = handle.Get()) {
            // Back to the folded state, because the next opening starts from the values it finds
            // on the first widget.
            widget->SetLength(0.0f);
            widget->SetScale(0.0f);
        }
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
