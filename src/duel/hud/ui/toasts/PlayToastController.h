#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Utils {
template <class T>
class AsyncQueue;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts {

// The duel's own notices: each text slides and fades over the HUD, one after the other.
class PlayToastController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::Text> Text;
    };
    struct Look {
        float Duration = 2.0f;
        float PivotStart = 0.0f;
        float PivotEnd = 1.0f;
        Platform::AnimationCurve MoveEasing;
        Platform::AnimationCurve AlphaEasing;
    };

    PlayToastController();
    ~PlayToastController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetLook(Look look) { _look = std::move(look); }
    const Parts& GetParts() const { return _parts; }

    // A blank text shows nothing.
    void Alert(std::string text);
    // Texts waiting behind the one playing.
    int Waiting() const;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> ToastAsync(std::string text, Platform::CancellationToken token);

    Parts _parts;
    Look _look;
    std::unique_ptr<Core::Utils::AsyncQueue<std::string>> _queue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Toasts
