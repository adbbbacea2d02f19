/*
 * Declares the view of the sets screen, which holds handles to the placed parts and offers
 * switches, click streams and set boxes on top of them. The parts come in together through
 * SetParts, and the methods read them from there at each call. Handles may be empty, so the
 * accessors that return pointers can return null and callers have to check.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common {
class ToggleSwitch;
}
namespace VMR::Core::Scenes::Common::UI {
class StickyButtonsOnScroll;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

class NewCollectionGlobalCardsPoolContainer;
class SetWidget;

// The sets screen's view: the set boxes in one mode, the grid of every owned copy in the other, the
// mode switch and the global mode's buttons.
class NewCollectionSetsController : public Platform::Behaviour {
public:
    // Plain handles to the scene's objects. The two main containers are the alternatives of the
    // mode switch, while SetsContainer is the parent under which copies of SetTemplate are placed.
    struct Parts {
        Platform::Handle<Platform::RectTransform> GlobalCollectionContainer;
        Platform::Handle<Platform::RectTransform> SetsMainContainer;
        Platform::Handle<Platform::RectTransform> SetsContainer;
        Platform::Handle<Platform::RectTransform> CollectionSpinner;
        Platform::Handle<Platform::RectTransform> CollectionNoCardsFoundRect;
        Platform::Handle<Platform::RectTransform> SetsLoading;
        Platform::Handle<SetWidget> SetTemplate;
        Platform::Handle<Platform::Button> FilterButton;
        Platform::Handle<Platform::Button> DeckSelectionButton;
        Platform::Handle<Platform::Button> MultiLockButton;
        Platform::Handle<Platform::ScrollRect> SetsScroll;
        Platform::Handle<Platform::ScrollRect> GlobalCardsScroll;
        Platform::Handle<Common::UI::StickyButtonsOnScroll> SetsSticky;
        Platform::Handle<Common::UI::StickyButtonsOnScroll> GlobalSticky;
        Platform::Handle<Common::ToggleSwitch> ModeSwitch;
        Platform::Handle<NewCollectionGlobalCardsPoolContainer> Pooler;
    };

    NewCollectionSetsController() = default;
    // A copy would drive the same scene parts and track the same boxes as the original.
    NewCollectionSetsController(const NewCollectionSetsController&) = delete;
    // Belongs before Start, which hides the template through these handles; with empty handles it
    // would find nothing to hide.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Returns null when the template or the container is missing. The caller doesn't own the
    // widget; Clear destroys it.
    SetWidget* CreateSetWidget();
    void Clear();
    void EnableGlobalCollection(bool state);
    void EnableSets(bool state);
    void EnableCollectionSpinner(bool state);
    void ShowNoCardsFound(bool show);
    void EnableSetsLoading(bool enable);
    void ShowFiltersButton(bool show);
    void ShowMultiLockButton(bool show);
    void ResetSetsScrollPosition();
    void ResetGlobalCardsScrollPosition();

    Platform::Observable<Platform::Unit> FilterEvent() const;
    // The same stream as FilterEvent under a second name, so subscribing to both would handle a
    // click twice.
    Platform::Observable<Platform::Unit> FilterClickEvent() const { return FilterEvent(); }
    Platform::Observable<Platform::Unit> OpenDeckSelectionEvent() const;
    Platform::Observable<Platform::Unit> MultiLockClickEvent() const;

    Common::ToggleSwitch* ModeSwitch() const;
    NewCollectionGlobalCardsPoolContainer* Pooler() const;
    const std::vector<Platform::Handle<SetWidget>>& SetWidgets() const { return _setWidgets; }

protected:
    void Start() override;

private:
    Parts _parts;
    // Holds handles in order of creation. An entry can outlive its widget, so each one must be
    // resolved and checked before use.
    std::vector<Platform::Handle<SetWidget>> _setWidgets;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
