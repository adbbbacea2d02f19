#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes {

namespace Sending {
class PlayEmoteSendingController;
}
namespace Reception {
class PlayEmoteReceptionController;
}

// The emote row that slides up over the player's bar, and the two sides' emote bubbles.
class PlayEmotesViews {
public:
    struct Built {
        Platform::Handle<Sending::PlayEmoteSendingController> Sending;
        Platform::Handle<Reception::PlayEmoteReceptionController> Reception;
    };

    // The row's and the bubbles' X: the bars' avatars stand at avatarX from the screen's middle.
    static Built Build(Platform::RectTransform& canvas, float avatarX);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes
