/*
 * Drives panels between their StartState and EndState by easing a progress value or the panel's
 * own value over time. During a drag the follow methods bring ProgressNormalized up to the
 * gesture's progress and derive the position from it. On release the movement methods glide from
 * wherever the panel stands to its EndState. The caller sets both end states beforehand, since
 * nothing here changes them, and one token cancels all the tweens started from a call.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/WhenAll.h"
#include "ui/swipe/BasePanel.h"
#include "ui/swipe/SwipeResult.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Common::Swipe {

// Moves panels: a follow of the finger's progress while dragging, and a release that glides the rest of
// the way (or back) over the part of the full duration that is left. The same for every value type.
class SwipeAnimation {
public:
    // Kept very short, so that a follow tween ends almost at once and the panel stays close to the
    // finger.
    static constexpr float FOLLOW_DURATION = 0.01f;

    // The time left is proportional to the distance left. With a total of 1.5 and a progress of
    // 0.4, completing takes 0.6 x 1.5 = 0.9 and going back takes 0.4 x 1.5 = 0.6.
    static float CalculateMovementDuration(const Models::SwipeResult& evt, float totalDuration, bool completeAnimation) {
        const float progress = evt.ThresholdPercentNormalized;
        return completeAnimation ? (1.0f - progress) * totalDuration : progress * totalDuration;
    }

    // The terms cancel out, so the target is the gesture's own progress: a panel at 0.2 with a
    // gesture at 0.5 gives 0.5.
    template <class T>
    static float CalculateProgressFollow(const Models::SwipeResult& evt, const Panel::BasePanel<T>& panel) {
        return panel.ProgressNormalized + (evt.ThresholdPercentNormalized - panel.ProgressNormalized);
    }

    // Panels are held by the caller, which keeps them for as long as the token is not cancelled.
    template <class T>
    static Platform::Task<> MovementFollowAsync(Panel::BasePanel<T>& panel, float startProgress, float endProgress,
                                                Platform::CancellationToken token) {
        return Utils::Interpolation::Async(
            [&panel, startProgress, endProgress](float p) {
                // The clamp keeps the progress between its two ends. From 0.2 to 0.6, a p of 0.5
                // gives 0.4.
                panel.ProgressNormalized = startProgress + std::clamp(p, 0.0f, 1.0f) * (endProgress - startProgress);
                // The value is recomputed from the two end states on every step, so follow tweens
                // do not add up errors.
                panel.Set(panel.Lerp(panel.StartState, panel.EndState, panel.ProgressNormalized));
            },
            0.0f, 1.0f, FOLLOW_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, std::move(token));
    }

    template <class T>
    static Platform::Task<> MovementReleaseAsync(Panel::BasePanel<T>& panel, float duration,
                                                 Platform::CancellationToken token) {
        // The glide starts from the present value, not StartState, so the panel does not jump when
        // the finger lifts.
        const T start = panel.Get();
        // Started as a named task: temporaries inside an await expression are not safe with this compiler.
        Platform::Task<> tween = Utils::Interpolation::Async(
            [&panel, start](float p) { panel.Set(panel.Lerp(start, panel.EndState, p)); }, 0.0f, 1.0f,
            std::max(duration, 0.0f), Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await tween;
        // A finished glide leaves the panel at rest with no progress. A cancelled one keeps its
        // progress, and the next follow starts from there.
        if (!token.IsCancellationRequested()) panel.ProgressNormalized = 0.0f;
    }

    template <class T>
    static Platform::Task<> SwipeMovementFollowAsync(Models::SwipeResult evt, Panel::BasePanel<T>& panel,
                                                     Platform::CancellationToken token) {
        const float startProgress = panel.ProgressNormalized;
        const float endProgress = CalculateProgressFollow(evt, panel);
        if (token.IsCancellationRequested()) co_return;
        co_await MovementFollowAsync(panel, startProgress, endProgress, token);
    }

    // T cannot be deduced from a nested List type, so callers must name it explicitly. The event
    // is taken by value because the coroutine may outlive the caller's copy.
    template <class T>
    static Platform::Task<> SwipeMovementFollowAsync(Models::SwipeResult evt,
                                                     const typename Panel::BasePanel<T>::List& panels,
                                                     Platform::CancellationToken token) {
        std::vector<Platform::Task<>> tasks;
        tasks.reserve(panels.size());
        for (const auto& panel : panels) {
            const float startProgress = panel->ProgressNormalized;
            const float endProgress = CalculateProgressFollow(evt, *panel);
            tasks.push_back(MovementFollowAsync(*panel, startProgress, endProgress, token));
            if (token.IsCancellationRequested()) co_return;
        }
        co_await Platform::WhenAll(std::move(tasks));
    }

    template <class T>
    static Platform::Task<> SwipeMovementAsync(Models::SwipeResult evt, Panel::BasePanel<T>& panel, float totalDuration,
                                               bool completeAnimation, Platform::CancellationToken token) {
        const float duration = CalculateMovementDuration(evt, totalDuration, completeAnimation);
        if (token.IsCancellationRequested()) co_return;
        co_await MovementReleaseAsync(panel, duration, token);
    }

    template <class T>
    static Platform::Task<> SwipeMovementAsync(Models::SwipeResult evt, const typename Panel::BasePanel<T>::List& panels,
                                               float totalDuration, bool completeAnimation,
                                               Platform::CancellationToken token) {
        // One duration is shared by the whole list, so the panels arrive together.
        const float duration = CalculateMovementDuration(evt, totalDuration, completeAnimation);
        if (token.IsCancellationRequested()) co_return;
        std::vector<Platform::Task<>> tasks;
        tasks.reserve(panels.size());
        for (const auto& panel : panels) tasks.push_back(MovementReleaseAsync(*panel, duration, token));
        co_await Platform::WhenAll(std::move(tasks));
    }
};

}  // namespace VMR::Core::Scenes::Common::Swipe
