/*
 * Shows text notices one at a time. Alert filters out blank texts and puts the rest in a queue,
 * which runs ToastAsync for each; that coroutine sets the label, animates pivot and alpha, and
 * hides the group at the end.
 */
#include "duel/hud/ui/toasts/PlayToastController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/AsyncQueue.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts {

// Defined here, where the queue type held by the unique_ptr is complete.
PlayToastController::PlayToastController() = default;
PlayToastController::~PlayToastController() = default;

void PlayToastController::Alert(std::string text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // The queue is created by the first text that is not blank, so other methods must allow for a
    // null one.
    if (!_queue)
        _queue = std::make_unique<Core::Utils::AsyncQueue<std::string>>(
            [this](std::string item, Platform::CancellationToken token) { return ToastAsync(std::move(item), std::move(token)); });
    _queue->Enqueue(std::move(text));
}

int PlayToastController::Waiting() const { return _queue ? _queue->Count() : 0; }

Platform::Task<> PlayToastController::ToastAsync(std::string text, Platform::CancellationToken token) {
    if (auto* label = _parts.Text.Get()) label->SetText(std::move(text));
    if (auto* group = _parts.Group.Get()) group->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress slide = [this](float t) {
        if (auto* rect = _parts.Rect.Get()) {
            const float move = std::clamp(_look.MoveEasing.Evaluate(t), 0.0f, 1.0f);
            // Only the vertical pivot moves: from 0 to 1, a move of 0.25 sets it to 0.25.
            rect->SetPivot({rect->Pivot().x, _look.PivotStart + (_look.PivotEnd - _look.PivotStart) * move});
        }
        if (auto* group = _parts.Group.Get()) group->SetAlpha(_look.AlphaEasing.Evaluate(t));
    };
    // Progress is linear so that the two curves in the look alone shape the motion.
    co_await Core::Utils::Interpolation::Async(slide, 0.0f, 1.0f, _look.Duration, Core::Utils::Easing::EasingFunction::Linear, token);
    // A cancelled toast leaves the group as it is.
    if (token.IsCancellationRequested()) co_return;
    if (auto* group = _parts.Group.Get()) group->GetGameObject().SetActive(false);
}

void PlayToastController::OnDestroy() {
    if (_queue) _queue->Dispose();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts
