/*
 * Declares the view half of the overlay, which knows nothing of the service and speaks to the
 * outside through one event. The scene builder supplies the parts, then the manager adds the pages
 * with CreateWidget and reveals them with ShowStats. From there the buttons move the current index
 * forward until the end event is raised.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Main::Loot::Models {
struct CardChestOpeningStatsModel;
}

namespace VMR::Core::Scenes::Transition::CollectionProgress {

class CollectionProgressWidget;

// The pages of the collection progress, side by side off screen, slid in one at a time by the continue
// button; the last page's continue, or skip on any page, ends the overlay.
class CollectionProgressUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Panel;
        Platform::Handle<Platform::Button> ContinueBtn;
        Platform::Handle<Platform::Button> SkipBtn;
        Platform::Handle<Platform::RectTransform> StatsWidgetsContainer;
        // The page that is copied for each statistic; it is switched off in Start and is not
        // itself counted as a page.
        Platform::Handle<CollectionProgressWidget> WidgetTemplate;
        // Seconds for one slide; the field below is the pause after it, in seconds too.
        float AnimationDuration = 1.5f;
        float DelayBetweenAnimations = 2.0f;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Optional for creating pages: without it CreateWidget falls back to the engine's own copy.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // May fire more than once, since each skip press raises it; the view does not close itself.
    Platform::Observable<Platform::Unit> EndReachedEvent() const { return _endReached.AsObservable(); }

    void CreateWidget(std::shared_ptr<Platform::Sprite> box, const Main::Loot::Models::CardChestOpeningStatsModel& model);
    // Call it after the pages are created, because it positions only those already in the list.
    void ShowStats();
    // Does nothing when the step would leave the list: from page 0 of 3, -1 is ignored and 1 leads
    // to page 1.
    Platform::Task<> SlideAsync(int direction);

    void OnContinue();
    void OnSkip();

    int CurrentIndex() const { return _currentIndex; }
    bool IsAnimating() const { return _isAnimating; }
    const std::vector<Platform::Handle<CollectionProgressWidget>>& Widgets() const { return _widgets; }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    int PageCount() const { return static_cast<int>(_widgets.size()); }
    void UpdateSkip();

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    Platform::Subject<Platform::Unit> _endReached;
    int _currentIndex = 0;
    // True from the start of a slide to the end of its pause.
    bool _isAnimating = false;
    std::vector<Platform::Handle<CollectionProgressWidget>> _widgets;
    // The slide outlives no view: destroying the view ends it.
    std::unique_ptr<Platform::CancellationTokenSource> _slideToken = std::make_unique<Platform::CancellationTokenSource>();
};

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
