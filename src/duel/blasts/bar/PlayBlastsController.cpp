/*
 * Drives the three slot widgets of the blast bar and animates the bar as a whole. Widget events
 * flow up: a click or drag is tagged with its slot index and passed on through one of two
 * subjects. State flows down by index, and a widget whose handle is empty is skipped. ShowAsync
 * slides the bar by its pivot and fades it, and on hiding keeps the object active until an ongoing
 * blast input has ended.
 */
#include "duel/blasts/bar/PlayBlastsController.h"

#include <algorithm>

#include "cards/blasts/PlayBlastsLibrary.h"
#include "duel/blasts/bar/PlayBlastWidget.h"
#include "duel/scene/services/PlayBlastService.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {

namespace {
constexpr float BLASTS_BAR_DURATION = 0.25f;
}

PlayBlastsController::PlayBlastsController()
    : _clickEvent(std::make_unique<Platform::Subject<int>>()), _dragEvent(std::make_unique<Platform::Subject<Drag>>()) {}

PlayBlastsController::~PlayBlastsController() = default;

void PlayBlastsController::SetParts(Parts parts) {
    _parts = std::move(parts);
    const Platform::Handle<PlayBlastWidget> widgets[] = {_parts.First, _parts.Second, _parts.Third};
    for (int index = 0; index < 3; ++index) {
        auto* widget = widgets[index].Get();
        if (!widget) continue;
        // The index is captured by value, so each subscription reports its own slot. Capturing
        // this relies on OnDestroy disposing the subscriptions.
        _disposables.Add(widget->ClickEvent().Subscribe([this, index](const Platform::Unit&) { _clickEvent->OnNext(index); }));
        _disposables.Add(widget->DragEvent().Subscribe([this, index](const Core::UI::DragEvent& evt) { _dragEvent->OnNext({evt, index}); }));
    }
}

// Drops the widget subscriptions before completing the subjects, so no widget event is pushed into
// a completed stream.
void PlayBlastsController::OnDestroy() {
    _disposables.Dispose();
    _clickEvent->OnCompleted();
    _dragEvent->OnCompleted();
}

PlayBlastWidget* PlayBlastsController::GetWidget(int index) const {
    if (index == 0) return _parts.First.Get();
    if (index == 1) return _parts.Second.Get();
    if (index == 2) return _parts.Third.Get();
    Core::Utils::Logging::Log::Error("No widget found at index " + std::to_string(index), LOG);
    return nullptr;
}

void PlayBlastsController::SetInitialState(int index, DTO::TcgCommon::SpecialAttack blast, int level, int cost, bool isLocked) {
    auto* widget = GetWidget(index);
    if (!widget) return;
    if (_library) widget->SetBlast(_library->GetIcon(blast, level));
    widget->SetCost(cost);
    widget->SetLevel(level);
    widget->SetLocked(isLocked);
}

// isAvailable has three cases: true is usable, false is unusable but not locked, and none is
// unusable and locked. So (1, false, 2) leaves slot 1 without the lock, not interactable, with a
// count of 2.
void PlayBlastsController::SetState(int index, std::optional<bool> isAvailable, int count) {
    auto* widget = GetWidget(index);
    if (!widget) return;
    const bool usable = isAvailable.value_or(false);
    widget->SetMaterial(_library ? _library->GetMaterial(usable) : nullptr);
    widget->SetInteractable(usable);
    if (_library) widget->SetCostColor(_library->GetCostColor(usable));
    widget->SetLocked(!isAvailable.has_value());
    widget->SetCount(count);
}

void PlayBlastsController::SetPositionY(float y) {
    auto* container = _parts.Container.Get();
    if (!container) return;
    const auto position = container->AnchoredPosition();
    container->SetAnchoredPosition({position.x, y});
}

void PlayBlastsController::Bump(int index) {
    if (auto* widget = GetWidget(index)) widget->Bump();
}

Platform::Task<> PlayBlastsController::ShowAsync(bool isVisible, Platform::CancellationToken token) {
    const Platform::Handle<Platform::CanvasGroup> group = _parts.Group;
    const Platform::Handle<Platform::RectTransform> container = _parts.Container;
    if (!group || !container) co_return;
    // The slide starts from the current pivot and alpha, so a call made halfway through an earlier
    // one goes on from there without a jump. For a show from pivot 1, half progress gives 1 + 0.5
    // * (0 - 1) = 0.5.
    const float pivotStart = container->Pivot().y;
    const float pivotEnd = isVisible ? 0.0f : 1.0f;
    const float alphaStart = group->Alpha();
    const float alphaEnd = isVisible ? 1.0f : 0.0f;
    if (isVisible) {
        group->GetGameObject().SetActive(true);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    // Runs over several frames, so it captures handles by value and checks them on every step
    // instead of holding raw pointers.
    Core::Utils::Interpolation::Progress step = [group, container, pivotStart, pivotEnd, alphaStart, alphaEnd](float eased) {
        const float p = std::clamp(eased, 0.0f, 1.0f);
        if (container) {
            const auto pivot = container->Pivot();
            container->SetPivot({pivot.x, pivotStart + p * (pivotEnd - pivotStart)});
        }
        if (group) group->SetAlpha(alphaStart + p * (alphaEnd - alphaStart));
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, BLASTS_BAR_DURATION,
                                                   Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled hide ends here, so it can't deactivate a bar that a newer call is showing.
    if (isVisible || !group || token.IsCancellationRequested()) co_return;
    // The dragged blast still reports through its button until the aim ends.
    auto* blast = _blast;
    // PlayBlastsManager hides the bar at the start of a drag, so the slide can end while the drag
    // goes on.
    if (blast && blast->IsInputOngoing()) {
        auto ending = Platform::WaitWhile([blast] { return blast->IsInputOngoing(); }, token);
        co_await ending;
    }
    if (!group) co_return;
    group->GetGameObject().SetActive(false);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View
