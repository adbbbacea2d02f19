/*
 * Declares the controller between the end screen and the avatar widget, which holds the tilt, the
 * tear size and the pop-in timing.
 */
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Texture.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Play::End {

class PlayEndAvatarWidget;

// The split avatar of the end screen, leaning at a fixed angle.
class PlayEndAvatarController : public Platform::Behaviour {
public:
    static constexpr float TILT_DEGREES = 16.0f;
    // Tear size for SetVarrow: each half is left with (1 - 0.25) * 0.5 = 0.375 of the width
    // instead of 0.5.
    static constexpr float TORN = 0.25f;

    struct Parts {
        Platform::Handle<PlayEndAvatarWidget> Widget;
        // Maps progress 0 to 1 to the scale; with the default, progress 0.5 gives half size.
        Platform::AnimationCurve Curve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
        float Duration = 0.3f;
    };
    PlayEndAvatarController() = default;
    PlayEndAvatarController(const PlayEndAvatarController&) = default;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Null when the handle finds no widget, so callers check it first.
    PlayEndAvatarWidget* Widget() const { return _parts.Widget.Get(); }

    void SetSprites(std::shared_ptr<Platform::Sprite> avatar, std::shared_ptr<Platform::Sprite> frame);
    void SetVarrowed(bool isVarrowed);
    // A pop-in from nothing along the curve.
    Platform::Task<> ShowAsync(Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
