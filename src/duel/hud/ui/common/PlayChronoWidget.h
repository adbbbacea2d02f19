/*
 * Declares a countdown display that takes its parts and look from its owner, who then drives it
 * through time, visibility and pulse calls. A look is only stored when set; its icon and colour
 * reach the screen on the next SetPulsing call, where false applies the default pair.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

// The turn chrono of a bar: the seconds left, shown and hidden by its anchor's scale, pulsing in its
// warning look.
class PlayChronoWidget : public Platform::Behaviour {
public:
    static constexpr float SHOW_SECONDS = 0.25f;

    struct Parts {
        Platform::Handle<Platform::RectTransform> Anchor;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> Text;
    };
    struct Look {
        std::shared_ptr<Platform::Sprite> DefaultIcon;
        std::shared_ptr<Platform::Sprite> AfkIcon;
        Platform::Color DefaultColor = Platform::Color::White();
        Platform::Color AfkColor = Platform::Color::White();
        // Maps the eased progress from 0 to 1 straight to the anchor's scale, so a curve value of
        // 1.1 shows it at 110 percent.
        Platform::AnimationCurve PulseEasing;
        // Seconds per pulse; zero or less is played as 1.
        float PulseDuration = 1.0f;
    };

    PlayChronoWidget() = default;
    ~PlayChronoWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetLook(Look look) { _look = std::move(look); }
    const Parts& GetParts() const { return _parts; }

    // Rounded half to even, as "10" for 10.5 and "12" for 11.5.
    void SetTime(float seconds);
    void SetVisible(bool isVisible);
    void SetPulsing(bool isPulsing);

protected:
    void OnDestroy() override;

private:
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> PulseAsync(Platform::CancellationToken token);
    void SetAnchorScale(float scale);

    Parts _parts;
    Look _look;
    std::unique_ptr<Platform::CancellationTokenSource> _showToken;
    std::unique_ptr<Platform::CancellationTokenSource> _pulseToken;
    // Assumes an anchor that starts hidden: a first SetVisible(false) returns at once and leaves
    // the anchor untouched.
    bool _isVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
