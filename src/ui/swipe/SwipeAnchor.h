#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/swipe/PanelAnchor.h"
#include "ui/swipe/SwipeAnchorParam.h"
#include "ui/swipe/SwipeDetector.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::Scenes::Common::Swipe {

// A drawer: its rectangle switches between the layout it has in the scene and an end layout, by a swipe
// in the allowed direction or by a tap. Every completed switch turns the allowed direction round, so the
// drawer opened one way is closed by a swipe back.
class SwipeAnchor : public SwipeDetector {
public:
    SwipeAnchor() = default;
    SwipeAnchor(const SwipeAnchor& other);
    ~SwipeAnchor() override;

    // Editor-set.
    Models::SwipeDirection InteractableDirection = Models::SwipeDirection::Up;
    Models::SwipePanelState CurrentState = Models::SwipePanelState::Close;
    float DurationToComplete = 1.5f;
    Platform::Handle<Platform::Button> BtnPanel;
    Models::SwipeAnchorParam EndState;

    bool IsSwipe() const { return _isSwipe; }
    bool IsEndSwiping() const { return _isEndSwiping; }
    bool IsOpen() const { return CurrentState == Models::SwipePanelState::Open; }

    void ClickableSwipe();
    void ToggleState();
    void TogglePanelState();
    void FocusOnPanel(Models::SwipePanelState state);
    Models::SwipeDirection ToggleInteractableDirection(Models::SwipeDirection direction);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnSwipeReceive(const Models::SwipeResult& evt) override;

private:
    bool EndPending() const { return _endTask.IsPending(); }
    void OnTap();
    Platform::Task<> EndOfSwipeAsync(Models::SwipeResult evt, Platform::CancellationToken token);

    std::unique_ptr<Panel::PanelAnchor> _panel;
    bool _isSwipe = false;
    bool _isEndSwiping = false;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenLife = std::make_unique<Platform::CancellationTokenSource>();
    Platform::Task<> _endTask;
};

}  // namespace VMR::Core::Scenes::Common::Swipe
