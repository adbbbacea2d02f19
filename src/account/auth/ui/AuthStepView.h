#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// One screen of the sign-in scene. Showing activates its container and fades its group in; hiding fades
// it out and deactivates the container, unless the hide was cancelled (it then stays at the alpha
// reached, and the next show or hide starts from there).
class AuthStepView : public Platform::Behaviour {
public:
    static constexpr float FADE_SECONDS = 0.7f;

    void SetFrame(Platform::GameObject& container, Platform::CanvasGroup& group) {
        _mainContainer = container;
        _mainCgroup = group;
    }
    Platform::GameObject* MainContainer() const { return _mainContainer.Get(); }
    Platform::CanvasGroup* MainGroup() const { return _mainCgroup.Get(); }

    // Ends when the fade has, or quietly when it is cancelled or the screen is gone. Showing makes the
    // screen's parts first when they are still to be made.
    Platform::Task<> ShowAsync(bool visible, Platform::CancellationToken token);
    // Makes the screen's parts when they are still to be made; a screen given whole has nothing to make.
    void Prepare() { MakeParts(); }

protected:
    virtual void MakeParts() {}

private:
    Platform::Handle<Platform::GameObject> _mainContainer;
    Platform::Handle<Platform::CanvasGroup> _mainCgroup;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
