/*
 * Declares the controller that sits between the achievements screen and the code that loads and
 * claims. Data comes in through setters for header, button and panels, while user choices go out
 * as observables. SetParts has to precede Start, which reads the parts to build the filter rows
 * and make the subscriptions. The object also owns the token that ends a running claim-all guard.
 */
#pragma once

#include <memory>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "missions/success/SuccessMissionModels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "utils/OrderedMap.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::NewCollection::Filters {
class NewCollectionFilterToggle;
}
namespace VMR::Core::Scenes::Main::Mission::UI {
class SuccessMissionPoolContainer;
}

namespace VMR::Core::Scenes::Transition::Success::UI {

// The achievements list: its header counts, the claim-all button, the pooled list, and the filter panel
// whose two rows of toggles each select exactly one value.
class SuccessMissionUIController : public Platform::Behaviour {
public:
    using FilterToggle = Main::NewCollection::Filters::NewCollectionFilterToggle;
    using StatusFilter = Logic::SuccessStatusFilter;
    using Category = DTO::TcgCommon::MissionGeneralCategory;

    // Each handle may be empty, and the controller tests it at every use. A handle added here also
    // belongs in RemapReferences, or a copied controller would go on driving the original's
    // object.
    struct Parts {
        Platform::Handle<Platform::Text> CurrentAchievedMission;
        Platform::Handle<Platform::Text> MaxMissionCount;
        Platform::Handle<Platform::Text> CurrentAchievementsPoints;
        Platform::Handle<Platform::Text> MaxAchievementsPoints;
        Platform::Handle<Platform::Button> ClaimAllButton;
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Main::Mission::UI::SuccessMissionPoolContainer> Pooler;
        Platform::Handle<Platform::Button> FiltersButton;
        Platform::Handle<Platform::GameObject> FiltersPanel;
        Platform::Handle<Platform::Button> ConfirmBtn;
        Platform::Handle<FilterToggle> StatusAllFilterButton;
        Platform::Handle<FilterToggle> StatusInProgressFilterButton;
        Platform::Handle<FilterToggle> StatusFinishedFilterButton;
        Platform::Handle<FilterToggle> DuelCategoryFilterButton;
        Platform::Handle<FilterToggle> ProfileCatergoryFilterButton;
        Platform::Handle<FilterToggle> CardsCategoryFilterButton;
        Platform::Handle<FilterToggle> CraftingCategoryFilterButton;
    };
    SuccessMissionUIController() = default;
    // Only the parts carry over. Subjects, subscriptions, filter rows and claim token start out
    // fresh, so listeners of the original hear nothing from the copy.
    SuccessMissionUIController(const SuccessMissionUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~SuccessMissionUIController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Null when no list was assigned; the pointer is not owned and should be fetched again rather
    // than kept.
    Main::Mission::UI::SuccessMissionPoolContainer* Pooler() const { return _parts.Pooler.Get(); }

    void EnableContainer(bool enable);
    void SetHeader(const std::string& achieved, const std::string& total, const std::string& points, const std::string& maxPoints);
    void EnableClaimAllButton(bool enable);
    void ShowFilters(bool show);
    // Radio selection: the toggle of the value on and selected, the others off, silently; then the value
    // is published. The second argument is the clicked toggle's state, which a radio row ignores.
    void OnClickStatus(StatusFilter value, bool enabled);
    void OnClickCategory(Category value, bool enabled);
    // The button stays shut while the claim runs, then gets back the state it had.
    void AntiSpamClaimAll(Platform::Task<> task);

    Platform::Observable<Platform::Unit> ClaimAllEvent() const;
    Platform::Observable<Platform::Unit> OpenFiltersEvent() const;
    Platform::Observable<Platform::Unit> ConfirmFiltersEvent() const;
    // Outsiders get a view they can only subscribe to; publishing stays with OnClickStatus and
    // OnClickCategory.
    Platform::Observable<StatusFilter> StatusFilterChangedEvent() const { return _onStatusFilterChanged.AsObservable(); }
    Platform::Observable<Category> CategoryFilterChangedEvent() const { return _onCategoryFilterChanged.AsObservable(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::Subject<StatusFilter> _onStatusFilterChanged;
    Platform::Subject<Category> _onCategoryFilterChanged;
    // Empty until Start. Before that, OnClickStatus would still publish its value but change no
    // toggle. Order does not matter, since a selection walks the whole row.
    std::vector<std::pair<StatusFilter, Platform::Handle<FilterToggle>>> _statusBtnMap;
    std::vector<std::pair<Category, Platform::Handle<FilterToggle>>> _categoryBtnMap;
    // Null until the first claim-all that finds its button.
    std::unique_ptr<Platform::CancellationTokenSource> _tokenClaimAll;
    // Holds callbacks that capture this, so it is disposed in OnDestroy and again in the
    // destructor, for an object that is destroyed without the former.
    Platform::CompositeDisposable _viewDisposables;
};

}  // namespace VMR::Core::Scenes::Transition::Success::UI
