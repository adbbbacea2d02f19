/*
 * Declares the view side of the video overlay: it reports clicks as observables and takes display
 * changes through setters, with no playback logic of its own. The parts arrive through SetParts
 * and have to be there before Start, which attaches the click listeners once to the buttons it
 * finds.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RawImage;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::VideosDisplay {

// The full-screen video, a button behind it that reveals the skip button, and the skip button.
class VideosDisplayUIController : public Platform::Behaviour {
public:
    // Handles rather than plain pointers: the implementation asks each one for its object and
    // copes with getting none.
    struct Parts {
        Platform::Handle<Platform::RawImage> VideoRenderer;
        Platform::Handle<Platform::Button> SkipBtn;
        Platform::Handle<Platform::Button> BgBtn;
        Platform::Handle<Platform::RectTransform> VideoTransform;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::RawImage* VideoRenderer() const;
    // Exposed as an observable, so outside code can subscribe but only this class can raise the
    // event.
    Platform::Observable<Platform::Unit> SkipEvent() const { return _skipEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> ShowSkipEvent() const { return _showSkipEvent.AsObservable(); }

    void EnableSkipBtn(bool isEnabled);
    void SetPivotY(float pivotY);
    void SetVideoAlpha(float alpha);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Both subjects are disposed in OnDestroy, so neither event outlives the view.
    Platform::Subject<Platform::Unit> _skipEvent;
    Platform::Subject<Platform::Unit> _showSkipEvent;
};

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
