#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The filter panel itself: slides the full panel in from the right and out again, shows the quick-filter
// bar and offers the panel's back button.
class NewCollectionFiltersController : public Platform::Behaviour {
public:
    static constexpr float SLIDE_SECONDS = 0.25f;

    struct Parts {
        // Horizontal anchors in parent widths: x 0 covers the parent, x 1 lies one width to the right.
        Platform::Handle<Platform::RectTransform> Panel;
        Platform::Handle<Platform::GameObject> ShortcutPanel;
        Platform::Handle<Platform::Button> BackButton;
        Platform::Handle<Platform::GameObject> Canvas;
        Platform::Handle<Platform::GameObject> QuickAccessCanvas;
    };
    ~NewCollectionFiltersController() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::Observable<Platform::Unit> BackClickEvent() const { return _backClicks.AsObservable(); }
    // A slide that starts while another runs goes on from where the panel stands.
    void SetOpened(bool isOpened);
    void ShowShortcut(bool show);
    void SetCanvasVisible(bool visible);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Parts _parts;
    Platform::Subject<Platform::Unit> _backClicks;
    Platform::Disposable _backSubscription;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

// A small filter button with a selected look; no logic of the panel listens to it.
class FilterButton : public Platform::Behaviour {
public:
    static constexpr Platform::Color SELECT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color UNSELECT_COLOR{0.607f, 0.533f, 0.427f, 1.0f};

    ~FilterButton() override { _subscription.Dispose(); }
    void SetParts(Platform::Button* button, Platform::GameObject* glow, Platform::Text* text);
    Platform::Observable<Platform::Unit> ClickEvent() const { return _clicks.AsObservable(); }
    void SetSelected(bool state);

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    Platform::Handle<Platform::Button> _btn;
    Platform::Handle<Platform::GameObject> _glow;
    Platform::Handle<Platform::Text> _text;
    Platform::Subject<Platform::Unit> _clicks;
    Platform::Disposable _subscription;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
