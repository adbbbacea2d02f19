/*
 * Declares a two-image turn indicator whose single flag picks which image fades in. Hand over the
 * parts before the first SetVisible, as an empty handle is skipped without an error.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
class Image;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

// The shade of a bar whose side waits, and the edge highlight of the side that plays.
class PlayTurnShadowWidget : public Platform::Behaviour {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float SHADOW_ALPHA = 0.4f;

    struct Parts {
        Platform::Handle<Platform::Image> Shadow;
        Platform::Handle<Platform::Image> Edge;
    };

    PlayTurnShadowWidget() = default;
    ~PlayTurnShadowWidget() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // True shades the bar and clears the edge; false does the reverse. A repeated value still
    // starts a new fade.
    void SetVisible(bool isVisible);

protected:
    void OnDestroy() override;

private:
    Platform::Task<> FadeAsync(bool isVisible, Platform::CancellationToken token);

    Parts _parts;
    // Empty until the first SetVisible; one source covers both images, which fade in one tween.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
