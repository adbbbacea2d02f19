#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

// The level-3 choice buttons: free play or burn and retry in the first phase, validate in later ones.
// A panel slides by its pivot: Y 0 shows it, Y 1 hides it past its anchor.
class PlayDrawOfFateUiController : public Platform::Behaviour {
public:
    static constexpr float DURATION = 0.25f;

    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::Image> Background;
        Platform::Handle<Platform::RectTransform> Level2Rect;
        Platform::Handle<Platform::RectTransform> Level3Rect;
        Platform::Handle<Platform::Button> ValidateButton;
        Platform::Handle<Platform::Button> FreePlayButton;
        Platform::Handle<Platform::Button> BurnAndRetryButton;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ValidateEvent() const;
    Platform::Observable<Platform::Unit> FreePlayEvent() const;
    Platform::Observable<Platform::Unit> BurnAndRetryEvent() const;

    Platform::Task<> ShowValidateAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowBurnAndRetryAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowAsync(bool isVisible, Platform::Handle<Platform::RectTransform> rect, Platform::CancellationToken token);
    void Hide();

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
