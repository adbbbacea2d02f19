#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/swipe/BasePanel.h"
#include "ui/swipe/SwipeDetector.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::Scenes::Common::Swipe {

// A paged row (or column) of the object's direct children, moved together by one panel per swipe or by
// its two buttons.
class SwipeAnchoredPosition : public SwipeDetector {
public:
    static constexpr std::string_view LOG = "SwipeAnchoredPosition";

    SwipeAnchoredPosition() = default;
    SwipeAnchoredPosition(const SwipeAnchoredPosition& other);
    ~SwipeAnchoredPosition() override;

    // Editor-set.
    Models::SwipePanelFocus StartFocusType = Models::SwipePanelFocus::First;
    int StartFocusIndex = 0;
    float DurationToComplete = 1.5f;
    Platform::Handle<Platform::Button> BtnLeft;
    Platform::Handle<Platform::Button> BtnRight;

    bool IsSwipe() const { return _isSwipe; }
    bool IsEndSwiping() const { return _isEndSwiping; }
    int LastSwipeIndexOffset() const { return _lastSwipeIndexOffset; }
    // The list position of the focused panel, or -1.
    int FocusIndex() const;
    int PanelCount() const { return static_cast<int>(_panels.size()); }

    void FocusOnPanel(Models::SwipePanelFocus focusType);
    void FocusOnPanel(int indexFocus);
    void ClickableSwipe(Models::SwipeDirection direction);
    // The names are the other way round from the flags they set: each is named after the panel it keeps
    // out of reach.
    void LockSwipeToLeft(bool isLocked) { _rightLocked = isLocked; }
    void LockSwipeToRight(bool isLocked) { _leftLocked = isLocked; }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnSwipeReceive(const Models::SwipeResult& evt) override;

private:
    using PanelList = Panel::BasePanel<Platform::Vector2>::List;

    void Follow(const Models::SwipeResult& evt);
    Platform::Task<> EndOfSwipeAsync(Models::SwipeResult evt, Platform::CancellationToken token);
    std::vector<Platform::Vector2> Destinations(Models::SwipeDirection direction) const;
    void SetEndStatesTowards(Models::SwipeDirection direction);

    PanelList _panels;
    int _focus = -1;
    Models::SwipeDirection _lastSwipeDirection = Models::SwipeDirection::None;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenLife;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenOnSwipe;
    bool _leftLocked = false;
    bool _rightLocked = false;
    bool _isSwipe = false;
    bool _isEndSwiping = false;
    int _lastSwipeIndexOffset = 0;
    uint64_t _leftListener = 0;
    uint64_t _rightListener = 0;
};

}  // namespace VMR::Core::Scenes::Common::Swipe
