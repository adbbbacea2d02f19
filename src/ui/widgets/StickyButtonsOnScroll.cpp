/*
 * Moves floating elements in step with a scrolled list and holds them at a line under the header.
 * Start launches InitializeAsync, which waits a frame, records the line and the starting
 * positions, and then subscribes to the scroll view. From there OnScroll works from the difference
 * between the content's current and last position. ResetPosition returns content and elements to
 * the recorded places. Both do nothing until _isInitialized is set.
 */
#include "ui/widgets/StickyButtonsOnScroll.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/task/Awaiters.h"
#include "utils/RectTransformUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

StickyButtonsOnScroll::~StickyButtonsOnScroll() { Release(); }

void StickyButtonsOnScroll::SetParts(Platform::ScrollRect* scrollRect, const std::vector<Platform::RectTransform*>& stickyElements,
                                     Platform::RectTransform* header) {
    _scrollRect = scrollRect;
    _stickyElements.assign(stickyElements.begin(), stickyElements.end());
    _header = header;
}

void StickyButtonsOnScroll::Start() {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    InitializeAsync(_token->Token()).Forget();
}

Platform::Task<> StickyButtonsOnScroll::InitializeAsync(Platform::CancellationToken token) {
    const Platform::ScrollRect* scroll = _scrollRect.Get();
    if (_isInitialized || !scroll || !scroll->Content() || !_header || _stickyElements.empty()) co_return;
    // The layout is computed by then.
    co_await Platform::NextFrame(token);
    // Looked up again because the objects may have been destroyed during the awaited frame.
    Platform::ScrollRect* scrollRect = _scrollRect.Get();
    Platform::RectTransform* header = _header.Get();
    if (!scrollRect || !scrollRect->Content() || !header) co_return;

    _initialAnchoredPositions.clear();
    float top = 0.0f;
    float bottom = 0.0f;
    Utils::RectTransformUtils::GetTopAndBottomYInScreenSpace(*header, top, bottom);
    // Measured once, in screen space: a header bottom at 800 with a StickyOffset of 30 puts the
    // line at 770.
    _headerBottomScreenY = bottom - StickyOffset;
    // An empty handle still gets an entry, which keeps this vector index for index with
    // _stickyElements for OnScroll and ResetPosition.
    for (const auto& element : _stickyElements) _initialAnchoredPositions.push_back(element ? element->AnchoredPosition() : Platform::Vector2());
    _contentInitialAnchoredPosition = scrollRect->Content()->AnchoredPosition();
    _contentLastAnchoredPosition = _contentInitialAnchoredPosition;

    _disposables.Clear();
    _disposables.Add(scrollRect->OnValueChangedAsObservable().Subscribe([this](const Platform::Vector2&) { OnScroll(); }));
    _isInitialized = true;
}

void StickyButtonsOnScroll::OnScroll() {
    // Disabled while its list is hidden: the other list's buttons are the ones held.
    if (!_isInitialized || !Enabled()) return;
    const Platform::ScrollRect* scroll = _scrollRect.Get();
    const Platform::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    const Platform::Vector2 contentPosition = content->AnchoredPosition();
    const float delta = contentPosition.y - _contentLastAnchoredPosition.y;
    if (!Platform::Mathf::Approximately(delta, 0.0f)) {
        for (size_t i = 0; i < _stickyElements.size(); ++i) {
            Platform::RectTransform* element = _stickyElements[i].Get();
            if (!element) continue;
            Platform::Vector2 position = element->AnchoredPosition();
            if (delta > 0.0f) {
                // Up with the list until the element's top reaches the line.
                float top = 0.0f;
                float bottom = 0.0f;
                Utils::RectTransformUtils::GetTopAndBottomYInScreenSpace(*element, top, bottom);
                // The step is cut to the gap that is left. With the line at 770 and a top at 760,
                // a delta of 25 moves the element by 10; with its top at 770 or above it stays.
                if (_headerBottomScreenY > top) position.y += std::min(delta, _headerBottomScreenY - top);
            } else {
                // Never further up than the list has scrolled, never below its first place.
                const float scrolled = contentPosition.y - _contentInitialAnchoredPosition.y;
                const float initial = _initialAnchoredPositions[i].y;
                // The element waits until the list has scrolled back to less than the element's
                // own shift. With initial 100 and position 150, scrolled 80 changes nothing, 30
                // gives 130, and -10 gives 100.
                if (scrolled < position.y - initial) position.y = std::max(initial, scrolled + initial);
            }
            element->SetAnchoredPosition(position);
        }
    }
    _contentLastAnchoredPosition = contentPosition;
}

void StickyButtonsOnScroll::ResetPosition() {
    if (!_isInitialized) return;
    Platform::ScrollRect* scroll = _scrollRect.Get();
    if (Platform::RectTransform* content = scroll ? scroll->Content() : nullptr)
        content->SetAnchoredPosition(_contentInitialAnchoredPosition);
    for (size_t i = 0; i < _stickyElements.size(); ++i)
        if (Platform::RectTransform* element = _stickyElements[i].Get()) element->SetAnchoredPosition(_initialAnchoredPositions[i]);
    // The next delta is then measured from the restored place, not from where the list was before
    // the reset.
    _contentLastAnchoredPosition = _contentInitialAnchoredPosition;
}

void StickyButtonsOnScroll::Release() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _disposables.Dispose();
}

void StickyButtonsOnScroll::OnDestroy() { Release(); }

}  // namespace VMR::Core::Scenes::Common::UI
