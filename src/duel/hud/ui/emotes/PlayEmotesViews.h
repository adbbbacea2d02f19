#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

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

    // What the editor sets on the row and the bubbles.
    struct Look {
        Platform::Color PanelColor{0.08f, 0.07f, 0.16f, 0.92f};
        Platform::Color SlotColor{0.20f, 0.19f, 0.32f, 1.0f};
        Platform::Vector2 RowSize{700.0f, 150.0f};
        float SlotSize = 120.0f;
        float BubbleSize = 150.0f;
        // The bubbles' distance from the screen's top and bottom edges.
        float BubbleOffset = 230.0f;
    };

    // The row's and the bubbles' X: the bars' avatars stand at avatarX from the screen's middle.
    static Built Build(Platform::RectTransform& canvas, float avatarX, const Look& look);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes
