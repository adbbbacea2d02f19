/*
 * Declares a footer controller that stays inert until SetParts: without a body SetVisible is
 * ignored, and without a button ClickEvent is silent.
 */
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Layout {

// The footer of screens without tabs: one quit button, sliding up from below the screen.
class LayoutQuitFooterController : public Platform::Behaviour {
public:
    // The pivot's height within the body: at 0 the body stands on the screen's bottom edge, at 1
    // it hangs below it.
    static constexpr float SHOWN_PIVOT_Y = 0.0f;
    static constexpr float HIDDEN_PIVOT_Y = 1.0f;

    LayoutQuitFooterController() = default;
    LayoutQuitFooterController(const LayoutQuitFooterController&) = delete;
    ~LayoutQuitFooterController() override;

    void SetParts(Platform::RectTransform& body, Platform::Button& quitButton);

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void SetVisible(bool isVisible);

protected:
    void OnDestroy() override;

private:
    Platform::Handle<Platform::RectTransform> _body;
    Platform::Handle<Platform::Button> _quitButton;
    // The last state accepted, set as the slide starts and not when it ends.
    bool _isVisible = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Context::Layout
