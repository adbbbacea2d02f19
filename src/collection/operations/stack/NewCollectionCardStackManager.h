/*
 * Declares the manager behind the card stack screen, which owns its subscriptions, the current
 * filter and the source of the running fetch, and borrows everything else from the container.
 * Initialize has to run before anything reaches the view, and Dispose ends it; the destructor
 * calls Dispose as well, so either way out releases the same things.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class CardModel;
class CollectionNetService;
class NetCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Craft {
class CraftService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class ItemDetailsService;
class NewCollectionCardStackService;
class NewCollectionNavigationService;
namespace Filters {
class NewCollectionFiltersModel;
class NewCollectionFiltersService;
}  // namespace Filters
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

class NewCollectionCardStackUIController;

// The copies of one design: one page fetched under the stack's own filter, refetched whenever that filter
// or a copy changes elsewhere in the collection.
class NewCollectionCardStackManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // A localization key and not the shown text: Initialize looks it up for the header title.
    static constexpr std::string_view TITLE_KEY = "collection/card-details/stack";
    static constexpr std::string_view COUNT_FORMAT = "x{0}";
    // The batch size handed to the mapping of fetched cards; it does not limit how many cards the
    // stack shows.
    static constexpr int MAP_BATCH = 10;

    using Inject = Platform::Deps<Services::Craft::CraftService, NewCollectionCardStackService, Services::Cards::CollectionNetService,
                                  Services::Cards::NetCardService, Filters::NewCollectionFiltersService, NewCollectionNavigationService,
                                  NewCollectionCardStackUIController, ItemDetailsService, Services::SystemInfo::SystemInfoService,
                                  Services::Layout::LayoutService, Services::Localization::LocalizationService>;
    // The parameters stand in the same order as the types in Inject. A new dependency has to be
    // added to both lists at the same position.
    NewCollectionCardStackManager(Services::Craft::CraftService& craft, NewCollectionCardStackService& stack,
                                  Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards,
                                  Filters::NewCollectionFiltersService& filters, NewCollectionNavigationService& navigation,
                                  NewCollectionCardStackUIController& view, ItemDetailsService& itemDetails,
                                  Services::SystemInfo::SystemInfoService& systemInfo, Services::Layout::LayoutService& layout,
                                  Services::Localization::LocalizationService& localization);
    ~NewCollectionCardStackManager() override;
    // Not copyable, because the subscriptions capture this object's address and the fetch source
    // has a single owner.
    NewCollectionCardStackManager(const NewCollectionCardStackManager&) = delete;
    NewCollectionCardStackManager& operator=(const NewCollectionCardStackManager&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using CardsPtr = std::shared_ptr<const std::vector<CardPtr>>;

    // Reads the stack's current ian and _filter at the time of the call, so callers update those
    // first.
    void RefetchCards();
    Platform::Task<> RefetchCardsAsync(std::string ian, std::shared_ptr<const Filters::NewCollectionFiltersModel> filter,
                                       Platform::CancellationToken token);
    // Runs for each list the stack publishes, whoever stored it, and is the one place that fills
    // the grid.
    void OnCardsUpdate(const CardsPtr& cards);
    void OnClickOnCard(const CardPtr& card);
    void OnBack();
    void OnBranchAdded(const std::string& scene);
    void OnBranchRemoved(const std::string& scene);

    // The references are not owned. They have to outlive the manager, since Dispose still calls
    // the filter service, also when it runs from the destructor.
    Services::Craft::CraftService& _craft;
    NewCollectionCardStackService& _stack;
    Services::Cards::CollectionNetService& _collectionNet;
    Services::Cards::NetCardService& _netCards;
    Filters::NewCollectionFiltersService& _filters;
    NewCollectionNavigationService& _navigation;
    NewCollectionCardStackUIController& _view;
    ItemDetailsService& _itemDetails;
    Services::SystemInfo::SystemInfoService& _systemInfo;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;

    Platform::CompositeDisposable _disposables;
    // Null until the filter subscription delivers its first value; a fetch started before that
    // passes a null filter to the request.
    std::shared_ptr<const Filters::NewCollectionFiltersModel> _filter;
    // Starts with a real source, so the first RefetchCards and a Dispose without any fetch both
    // find one to work on.
    std::unique_ptr<Platform::CancellationTokenSource> _refetchToken = std::make_unique<Platform::CancellationTokenSource>();
    // Set by the first Dispose and never cleared, so a disposed manager is not meant to be
    // initialized again.
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
