/*
 * Keeps a hidden mark widget for each registered cell, shows the marks whose cells appear in the
 * current capture sets, and moves this object up and down while a mark is visible. Awake reads the
 * template and altitude curve that SetParts stores, so SetParts has to come first. SetCapturables
 * flips the marks and then schedules CheckBobbingAsync, which starts or stops BobAsync after a
 * short wait. The wait and the bobbing have separate cancellation sources, so a new capture set
 * can restart the wait without disturbing a running bob.
 */
#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"

#include <algorithm>
#include <vector>

#include "duel/board/world/board/captures/PlayBoardCapturePreviewWidget.h"
#include "duel/scene/supplement/models/PlayCaptureConditionsModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

// An absent list counts as empty, so the search runs only when the optional holds a value.
bool CapturePreviewHolds(const std::optional<std::vector<Play::Utils::Grid::Coordinates>>& cells,
                         const Play::Utils::Grid::Coordinates& cell) {
    return cells && std::find(cells->begin(), cells->end(), cell) != cells->end();
}
}  // namespace

// Covers an instance destroyed without OnDestroy; after OnDestroy both pointers are already empty.
PlayBoardCapturesPreviewController::~PlayBoardCapturesPreviewController() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_delayToken);
}

void PlayBoardCapturesPreviewController::SetParts(Platform::Transform& container, PlayBoardCapturePreviewWidget& widgetTemplate,
                                                  Platform::AnimationCurve altitude, Platform::AnimationCurve easing, float duration) {
    _container = container;
    _template = widgetTemplate;
    _altitude = std::move(altitude);
    _easing = std::move(easing);
    _duration = duration;
}

void PlayBoardCapturesPreviewController::Awake() {
    // The template is there to be copied, so it must not show as a mark itself.
    if (_template) _template->GetGameObject().SetActive(false);
    SetHeight(_altitude.Evaluate(0.0f));
}

void PlayBoardCapturesPreviewController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_delayToken);
    _animationToken.reset();
    _delayToken.reset();
}

void PlayBoardCapturesPreviewController::Create(const Coordinates& coordinates, const Platform::Vector3& position) {
    if (!_template || !_container) return;
    auto& copy = Platform::Instantiate(_template.Value(), &_container.Value());
    copy.GetTransform().SetPosition(position);
    copy.GetGameObject().SetName("CapturePreview " + coordinates.ToString());
    copy.GetGameObject().SetActive(false);
    // Indexing adds an empty handle for a new cell. When the cell already has a widget, that one
    // is destroyed before the handle is replaced, otherwise the old copy would stay in the
    // container with nothing pointing to it.
    auto& slot = _widgets[coordinates];
    if (slot) Platform::Destroy(slot->GetGameObject());
    slot = copy;
}

PlayBoardCapturePreviewWidget* PlayBoardCapturesPreviewController::Widget(const Coordinates& coordinates) const {
    const auto it = _widgets.find(coordinates);
    return it == _widgets.end() ? nullptr : it->second.Get();
}

void PlayBoardCapturesPreviewController::SetCapturables(
    const std::shared_ptr<const Root::Supplement::Models::PlayCaptureConditionsModel>& captures) {
    if (_widgets.empty()) return;
    int changed = 0;
    for (const auto& [cell, handle] : _widgets) {
        PlayBoardCapturePreviewWidget* widget = handle.Get();
        // The map can still hold a handle whose widget is gone; such a cell is skipped.
        if (!widget) continue;
        const bool direct = captures && CapturePreviewHolds(captures->DirectCaptures, cell);
        const bool indirect = captures && CapturePreviewHolds(captures->IndirectCaptures, cell);
        if (!widget->IsVisible() && (direct || indirect)) {
            // A cell found in both lists is shown as a direct capture, because the second argument
            // follows the direct test alone.
            widget->SetVisible(true, direct);
            ++changed;
        } else if (widget->IsVisible() && !direct && !indirect) {
            widget->SetVisible(false, false);
            ++changed;
        }
    }
    // If no mark flipped, the answer to whether any is visible is unchanged, so the bobbing needs
    // no new check.
    if (changed == 0) return;
    _delayToken = CancellationTokenSourceExtensions::Renew(_delayToken);
    CheckBobbingAsync(_delayToken->Token()).Forget();
}

Platform::Task<> PlayBoardCapturesPreviewController::CheckBobbingAsync(Platform::CancellationToken token) {
    co_await Platform::Delay(BOBBING_CHECK_DELAY, token);
    // Visibility is read after the wait, so the decision follows the marks as they stand now and
    // not as they were when the check was scheduled.
    const bool anyVisible = std::any_of(_widgets.begin(), _widgets.end(), [](const auto& entry) { return entry.second && entry.second->IsVisible(); });
    if (!anyVisible) {
        // The layer stays at the height it reached.
        CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
        _animationToken.reset();
    } else if (!_task.IsPending()) {
        // A pending task means the loop is already running; a second one would have two loops
        // writing the same height.
        _animationToken = CancellationTokenSourceExtensions::Renew(_animationToken);
        _task = BobAsync(_animationToken->Token());
    }
}

Platform::Task<> PlayBoardCapturesPreviewController::BobAsync(Platform::CancellationToken token) {
    // The coroutine can outlive the component, so this handle is tested after the frame wait
    // before any member is touched again.
    const Platform::Handle<PlayBoardCapturesPreviewController> self(this);
    while (!token.IsCancellationRequested() && self) {
        float elapsed = 0.0f;
        while (elapsed < _duration) {
            const float t = Platform::Mathf::Clamp01(_easing.Evaluate(elapsed / _duration));
            SetHeight(_altitude.Evaluate(t));
            co_await Platform::NextFrame(token);
            if (!self) co_return;
            // Overshoot is dropped at the end of a cycle. With a duration of 1 and frames of 0.4,
            // the curves are read at 0, 0.4 and 0.8, then again at 0.
            elapsed += static_cast<float>(Platform::Time::DeltaTime());
        }
        // A cycle of no length would spin within one frame.
        if (_duration <= 0.0f) co_await Platform::NextFrame(token);
    }
}

// Changes only the local Y of this object's own transform and leaves X and Z as they were.
void PlayBoardCapturesPreviewController::SetHeight(float height) {
    auto position = GetTransform().LocalPosition();
    position.y = height;
    GetTransform().SetLocalPosition(position);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View
