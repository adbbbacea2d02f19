/*
 * Drives the visible side of the duel menu: it exposes button clicks as observables and slides the
 * header and footer while fading the history between them. SetParts must come first, because the
 * other methods read the handles it stores and it puts the menu in its closed state.
 * SetVisibleAsync then animates from whatever state the parts are in to the open or closed one.
 * Missing parts are skipped throughout, so a partly built menu still works with what it has.
 */
#include "duel/hud/ui/logs/PlayLogsLayoutController.h"

#include <algorithm>

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View {

namespace {
// With no button it returns a default observable, so callers can subscribe without testing for
// one.
Platform::Observable<Platform::Unit> ClicksOf(const Platform::Handle<Platform::Button>& button) {
    if (auto* b = button.Get()) return b->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}
// Does not limit t; the caller clamps it. From 0.4 to 1.0 at t = 0.25 this gives 0.55.
float LerpLogs(float from, float to, float t) { return from + (to - from) * t; }
}  // namespace

void PlayLogsLayoutController::SetParts(Parts parts) {
    // Stored before anything else, as the lines below and SetContentAlpha work on _parts.
    _parts = std::move(parts);
    if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(false);
    // With the bar anchored to the top edge, pivot y 0 puts its bottom on that edge, so it sits
    // wholly above the screen. The footer mirrors this with pivot y 1.
    if (auto* header = _parts.Header.Get()) header->SetPivot({header->Pivot().x, 0.0f});
    if (auto* footer = _parts.Footer.Get()) footer->SetPivot({footer->Pivot().x, 1.0f});
    SetContentAlpha(0.0f);
}

Platform::Observable<Platform::Unit> PlayLogsLayoutController::QuitEvent() const {
    if (auto* quit = _parts.QuitClickable.Get()) return quit->ObservableClickEvent();
    return Platform::Observable<Platform::Unit>();
}
Platform::Observable<Platform::Unit> PlayLogsLayoutController::SettingsEvent() const { return ClicksOf(_parts.SettingsButton); }
Platform::Observable<Platform::Unit> PlayLogsLayoutController::SurrenderEvent() const { return ClicksOf(_parts.SurrenderButton); }

void PlayLogsLayoutController::SetContentAlpha(float alpha) {
    if (auto* group = _parts.ContentGroup.Get()) group->SetAlpha(alpha);
    for (const auto* shadow : {&_parts.HeaderShadow, &_parts.FooterShadow})
        if (auto* image = shadow->Get()) {
            // The colour is read back first so that the shadow keeps its tint and just the alpha
            // changes.
            auto color = image->GetColor();
            color.a = alpha;
            image->SetColor(color);
        }
}

void PlayLogsLayoutController::SetSurrenderButtonText(const std::string& text) {
    if (auto* label = _parts.SurrenderButtonText.Get()) label->SetText(Core::Utils::StringUtils::ToUpper(text));
}

Platform::Task<> PlayLogsLayoutController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto* header = _parts.Header.Get();
    auto* footer = _parts.Footer.Get();
    auto* group = _parts.ContentGroup.Get();
    // Starting from the current values lets a toggle in mid-slide turn round without a jump. The
    // fallbacks are the closed values.
    const float headerFrom = header ? header->Pivot().y : 0.0f;
    const float footerFrom = footer ? footer->Pivot().y : 1.0f;
    const float alphaFrom = group ? group->Alpha() : 0.0f;
    const float headerTo = isVisible ? 1.0f : 0.0f;
    const float footerTo = isVisible ? 0.0f : 1.0f;
    const float alphaTo = isVisible ? 1.0f : 0.0f;
    // Opening switches the container on before the animation, or the slide would not be seen;
    // closing switches it off at the end.
    if (isVisible)
        if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(true);
    // The coroutine can outlast the component, so the steps reach it through a handle and not
    // through this.
    Platform::Handle<PlayLogsLayoutController> self(this);
    auto progress = [self, headerFrom, footerFrom, alphaFrom, headerTo, footerTo, alphaTo](float p) {
        auto* view = self.Get();
        if (!view) return;
        const float t = std::clamp(p, 0.0f, 1.0f);
        if (auto* h = view->_parts.Header.Get()) h->SetPivot({h->Pivot().x, LerpLogs(headerFrom, headerTo, t)});
        if (auto* f = view->_parts.Footer.Get()) f->SetPivot({f->Pivot().x, LerpLogs(footerFrom, footerTo, t)});
        view->SetContentAlpha(LerpLogs(alphaFrom, alphaTo, t));
    };
    co_await Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    // A cancelled run must leave the container alone: a newer call may be opening the menu, and
    // hiding it here would undo that.
    if (token.IsCancellationRequested() || isVisible) co_return;
    if (auto* view = self.Get())
        if (auto* container = view->_parts.Container.Get()) container->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View
