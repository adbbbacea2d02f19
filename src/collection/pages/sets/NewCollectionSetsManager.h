/*
 * Declares the manager that joins the sets page's view to the services behind it: network,
 * filters, merging, minting, navigation and sound. Its collaborators arrive through the
 * constructor as references and stay owned elsewhere; what it owns is the page's running state.
 * That state is a map from a pair of numbers to a set widget, a paging position with an end flag,
 * and the cancellation sources and subscriptions that bound its asynchronous work. Initialize and
 * Dispose bracket that state. The private methods cover building the sets, switching mode, paging
 * through cards and refetching.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
// Forward declarations are enough because this header uses these types only by reference, by
// pointer or as template arguments. Code that calls into one of them has to include its full
// header.
class CardModel;
class CollectionNetService;
class NetCardService;
class NewCollectionBoxLibrary;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Blockchain {
class MintCardService;
struct MintInfoModel;
}  // namespace VMR::Core::Services::Blockchain
namespace VMR::Core::Services::Craft {
class CraftService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class ItemDetailsService;
class NewCollectionCardsSelectionService;
class NewCollectionConsultationService;
class NewCollectionNavigationService;
class NewCollectionProductsService;
class NewCollectionRollingMenuService;
class NewCollectionSetsNetService;
struct NewCollectionSetModel;
namespace Filters {
class NewCollectionFiltersModel;
class NewCollectionFiltersService;
}  // namespace Filters
namespace Merge::Service {
class NewCollectionMergeService;
}
namespace UI {
class NewCollectionGeneralRollingMenuUIController;
}
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

// Both are named here only through a reference, a Handle and a template argument, so the view's
// headers stay out of everything that includes this one.
class NewCollectionSetsController;
class SetWidget;

// The collection's first branch: one box per card set with the player's progress, or every owned copy
// in one grid fetched a page at a time. The mode is the player's and is kept per account.
class NewCollectionSetsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionSetsManager";
    // Two positional slots: filling them with 3 and 2 gives ui-s-collection-box-s3-2. The text has
    // to match the sprite names exactly, since a changed dash makes a different name.
    static constexpr std::string_view BOX_SPRITE_FORMAT = "ui-s-collection-box-s{0}-{1}";
    static constexpr std::string_view PRESTIGE_SUFFIX = "-p";
    static constexpr std::string_view SET_TITLE_KEY = "entity/set/{0}/{1}";
    // Wraps just the first number in a white colour tag; the slash and the total keep the label's
    // own colour. With 12 and 40 the reader sees 12/40 with the 12 in white.
    static constexpr std::string_view INCOMPLETE_COUNT_FORMAT = "<color=#ffffff>{0}</color>/{1}";
    // Same shape without the tag, so a finished count such as 40/40 stays in one colour.
    static constexpr std::string_view COMPLETE_COUNT_FORMAT = "{0}/{1}";
    static constexpr int PAGE_SIZE = 1000;
    static constexpr int MAP_BATCH = 10;
    static constexpr float NEXT_PAGE_SCROLL_VALUE = 0.6f;
    // A double in seconds, unlike the float scroll threshold above it.
    static constexpr double REFETCH_DEBOUNCE_SECONDS = 0.2;

    using Inject = Platform::Deps<NewCollectionSetsController, UI::NewCollectionGeneralRollingMenuUIController, NewCollectionSetsNetService,
                                  Filters::NewCollectionFiltersService, NewCollectionRollingMenuService, Services::Blockchain::MintCardService,
                                  Services::Craft::CraftService, NewCollectionProductsService, Merge::Service::NewCollectionMergeService,
                                  NewCollectionConsultationService, NewCollectionCardsSelectionService, NewCollectionNavigationService,
                                  Services::Persistance::PersistanceService, Services::Audio::AudioService,
                                  Services::Addressables::AddressablesService, Services::Cards::NewCollectionBoxLibrary,
                                  Services::Localization::LocalizationService, Services::Cards::CollectionNetService,
                                  Services::Cards::NetCardService, ItemDetailsService, Services::Layout::LayoutService,
                                  Services::Navigation::Back::BackService>;
    // The parameters follow the Inject list type by type, and the members below keep the same
    // order. Adding a dependency means changing all three places together; every argument must
    // outlive the manager, because only references are kept.
    NewCollectionSetsManager(NewCollectionSetsController& view, UI::NewCollectionGeneralRollingMenuUIController& rollingMenuView,
                             NewCollectionSetsNetService& setsNet, Filters::NewCollectionFiltersService& filters,
                             NewCollectionRollingMenuService& rollingMenu, Services::Blockchain::MintCardService& mint,
                             Services::Craft::CraftService& craft, NewCollectionProductsService& products,
                             Merge::Service::NewCollectionMergeService& merge, NewCollectionConsultationService& consultation,
                             NewCollectionCardsSelectionService& selection, NewCollectionNavigationService& navigation,
                             Services::Persistance::PersistanceService& persistance, Services::Audio::AudioService& audio,
                             Services::Addressables::AddressablesService& addressables, Services::Cards::NewCollectionBoxLibrary& boxes,
                             Services::Localization::LocalizationService& localization, Services::Cards::CollectionNetService& collectionNet,
                             Services::Cards::NetCardService& netCards, ItemDetailsService& itemDetails,
                             Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back);
    ~NewCollectionSetsManager() override;
    // Copying is ruled out by the token sources, which have one owner. Declaring these two also
    // suppresses the implicit moves, so a manager keeps its address for life and callbacks may
    // hold a pointer to it.
    NewCollectionSetsManager(const NewCollectionSetsManager&) = delete;
    NewCollectionSetsManager& operator=(const NewCollectionSetsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    // The token is taken by value so that a coroutine keeps its own copy in its frame across
    // suspensions. The manager itself is reached through a plain this pointer, so running work has
    // to be cancelled before the manager goes away.
    Platform::Task<> CreateSetsAsync(Platform::CancellationToken token);
    void DisplayCollectionMode(bool isGlobal);
    void OnToggleMode();
    // The pointer comes by const reference, which adds no owner: a handler that needs the model
    // after returning has to copy the shared_ptr.
    void OpenSet(const std::shared_ptr<NewCollectionSetModel>& model);
    void ReturnToDashboard();
    void BackFromCardSelection();
    void OnClickOnCard(const CardPtr& model);
    void OnScrollUpdate();
    // Both arguments are by value for the same reason as in CreateSetsAsync: skip is the offset
    // fixed when the call is made, even if _cardsToSkip changes while the page is on its way.
    Platform::Task<> AddModelsAsync(int skip, Platform::CancellationToken token);
    void OnMintCard(const Services::Blockchain::MintInfoModel& info);
    void OpenMultiLock();
    void OpenDeckSelection();
    void Refetch();
    // Holding the filter by value shares its ownership for the whole task, and the pointer to
    // const keeps the task from editing it.
    Platform::Task<> RefetchAsync(std::shared_ptr<const Filters::NewCollectionFiltersModel> filter, Platform::CancellationToken token);

    NewCollectionSetsController& _view;
    UI::NewCollectionGeneralRollingMenuUIController& _rollingMenuView;
    NewCollectionSetsNetService& _setsNet;
    Filters::NewCollectionFiltersService& _filters;
    NewCollectionRollingMenuService& _rollingMenu;
    Services::Blockchain::MintCardService& _mint;
    Services::Craft::CraftService& _craft;
    NewCollectionProductsService& _products;
    Merge::Service::NewCollectionMergeService& _merge;
    NewCollectionConsultationService& _consultation;
    NewCollectionCardsSelectionService& _selection;
    NewCollectionNavigationService& _navigation;
    Services::Persistance::PersistanceService& _persistance;
    Services::Audio::AudioService& _audio;
    Services::Addressables::AddressablesService& _addressables;
    Services::Cards::NewCollectionBoxLibrary& _boxes;
    Services::Localization::LocalizationService& _localization;
    Services::Cards::CollectionNetService& _collectionNet;
    Services::Cards::NetCardService& _netCards;
    ItemDetailsService& _itemDetails;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;

    // A normal and a prestige summary of one set share its widget.
    std::map<std::pair<int, int>, Platform::Handle<SetWidget>> _sets;
    // Starts at zero, the offset of the first page. It belongs together with _listComplete: both
    // describe the list for one set of filters, so neither makes sense after the other is reset
    // alone.
    int _cardsToSkip = 0;
    // The server has given its last page for the current filters: scrolling asks for no more.
    bool _listComplete = false;
    // Held as a member instead of being forgotten, so other methods can refer to the append in
    // progress.
    Platform::Task<> _appendTask;
    // Three separate sources, so a page append or a refetch can be cancelled without ending the
    // rest of the manager's work. A null pointer means that no source has been made yet.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _appendToken;
    std::unique_ptr<Platform::CancellationTokenSource> _refetchToken;
    // Kept apart from _disposables so that this one registration can be replaced or dropped while
    // the other subscriptions go on.
    Platform::Disposable _sceneBackDisposable;
    // Declared last and therefore destroyed first, before the token sources, the task and the
    // widget map above it.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
