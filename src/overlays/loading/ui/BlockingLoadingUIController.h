/*
 * Holds the blocking cover's container and message label as handles, set by the scene's Build
 * through SetParts. LoadingManager later switches the container on and fills in the text, checking
 * both for null.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Loading::UI {

// The blocking cover with its optional message.
class BlockingLoadingUIController : public Platform::Behaviour {
public:
    void SetParts(Platform::GameObject& container, Platform::Text& loadingText) {
        Container = container;
        _loadingText = loadingText;
    }
    Platform::Text* LoadingText() const { return _loadingText.Get(); }

    Platform::Handle<Platform::GameObject> Container;

private:
    Platform::Handle<Platform::Text> _loadingText;
};

}  // namespace VMR::Core::Scenes::Transition::Loading::UI
