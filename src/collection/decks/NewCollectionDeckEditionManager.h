/*
 * Declares the class that joins the deck editor's view to the services behind it. Its fifteen
 * collaborators arrive by reference and are neither owned nor created here, so each must outlive
 * this object. Work that waits on something runs as coroutines taking a cancellation token, while
 * draws, clicks and panel switches are plain calls. Paging state, token sources and back-key
 * registrations are members because they must last from one callback to the next.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Loading {
// Forward declarations are enough because the services are held and passed by reference only; code
// that calls into them needs the full headers.
class LoadingService;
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
namespace VMR::Core::Services::Cards {
class CardModel;
class CollectionNetService;
class DisplayCardsService;
class NetCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class DeckModel;
class NewCollectionAutoDeckService;
class NewCollectionDeckContentStatisticsController;
class NewCollectionDeckEditionService;
class NewCollectionNavigationService;
}  // namespace VMR::Core::Scenes::Main::NewCollection
namespace VMR::Core::Scenes::Main::NewCollection::Filters {
class NewCollectionFiltersService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

class NewCollectionDeckEditionController;

// The deck editor: draws the deck strip from every working list, fetches the pool of owned cards page by
// page with the deck-edition filters, toggles cards on clicks, saves under the blocking overlay, opens the
// automatic-deck wizard on the edited deck, and leaves for the deck page. Each side panel holds the back
// key while it is open.
class NewCollectionDeckEditionManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckEditionManager";
    // Separate from NewCollectionDeckEditionService::MAX_CARDS_IN_DECK, which is the limit applied
    // when a card is added and the number that sizes the strip. Change the two together.
    static constexpr int MaxCardsInDeck = 30;
    static constexpr int PAGE_SIZE = 1000;
    static constexpr int MAP_BATCH = 10;
    static constexpr float SCROLL_THRESHOLD = 0.6f;
    // Two positional arguments around a slash: 12 and 30 give 12/30.
    static constexpr std::string_view COUNT_FORMAT = "{0}/{1}";

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Inject = Platform::Deps<NewCollectionDeckEditionService, NewCollectionDeckEditionController, NewCollectionDeckContentStatisticsController,
                                  Filters::NewCollectionFiltersService, NewCollectionNavigationService, NewCollectionAutoDeckService,
                                  Services::Cards::CollectionNetService, Services::Cards::NetCardService, Services::Cards::DisplayCardsService,
                                  Services::Audio::AudioService, Services::Localization::LocalizationService, Transition::Loading::LoadingService,
                                  Services::Layout::LayoutService, Services::Navigation::Back::BackService,
                                  Services::Addressables::GlobalCardExtrasService>;
    // The parameters follow the Inject list type for type and in the same order, so a new
    // dependency has to be added in the same place in both, and as a member below.
    NewCollectionDeckEditionManager(NewCollectionDeckEditionService& service, NewCollectionDeckEditionController& ui,
                                    NewCollectionDeckContentStatisticsController& stats, Filters::NewCollectionFiltersService& filters,
                                    NewCollectionNavigationService& nav, NewCollectionAutoDeckService& autoDeck,
                                    Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards,
                                    Services::Cards::DisplayCardsService& display, Services::Audio::AudioService& audio,
                                    Services::Localization::LocalizationService& localization, Transition::Loading::LoadingService& loading,
                                    Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back,
                                    Services::Addressables::GlobalCardExtrasService& extras);
    ~NewCollectionDeckEditionManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    // Success tells a fetch that found nothing from one that failed, since Cards can be empty in
    // both. It starts false, so a Page returned unfilled counts as failed.
    struct Page {
        std::vector<CardPtr> Cards;
        bool Success = false;
    };

    // Takes the list in the form the service publishes it. Each change there makes a new const
    // vector, so a list held during drawing keeps its contents while a newer one replaces it.
    void DrawStrip(const std::shared_ptr<const std::vector<CardPtr>>& list);
    void ShowDeckTexts(const std::shared_ptr<DeckModel>& deck);
    void ShowRunes(const std::vector<CardPtr>& cards);
    void FetchCards();
    // The token is taken by value: a coroutine keeps its value parameters in its own frame, while
    // a reference to a caller's local could dangle after the first suspension.
    Platform::Task<> FetchCardsAsync(Platform::CancellationToken token);
    Platform::Task<Page> GetPageAsync(int skip, Platform::CancellationToken token);
    void OnScroll();
    Platform::Task<> AppendPageAsync(int skip, Platform::CancellationToken token);
    void OnPoolCardClicked(const CardPtr& card);
    void OnDeckCardClicked(const CardPtr& card);
    void OnReset();
    void OnOpenFilters();
    // The service's SaveDeckCardList also completes normally when the deck is locked and reports
    // that through its _deckIsLocked signal, so completion alone does not mean the cards were
    // stored.
    Platform::Task<> SaveAsync(Platform::CancellationToken token);
    void OpenAutoDeck();
    void ShowStats(bool show);
    void OnShowHeptagram(bool show);
    void ShowDeckLockedPopup(bool show);
    void Leave();

    NewCollectionDeckEditionService& _service;
    NewCollectionDeckEditionController& _ui;
    NewCollectionDeckContentStatisticsController& _stats;
    Filters::NewCollectionFiltersService& _filters;
    NewCollectionNavigationService& _nav;
    NewCollectionAutoDeckService& _autoDeck;
    Services::Cards::CollectionNetService& _collectionNet;
    Services::Cards::NetCardService& _netCards;
    Services::Cards::DisplayCardsService& _display;
    Services::Audio::AudioService& _audio;
    Services::Localization::LocalizationService& _localization;
    Transition::Loading::LoadingService& _loading;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;
    Services::Addressables::GlobalCardExtrasService& _extras;
    Utils::Logging::Log _log{LOG};

    // Five separate sources, so that one kind of work can be cancelled and started again without
    // stopping the others. A null pointer means that no source exists at the moment.
    std::unique_ptr<Platform::CancellationTokenSource> _life;
    std::unique_ptr<Platform::CancellationTokenSource> _displayToken;
    std::unique_ptr<Platform::CancellationTokenSource> _appendToken;
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    std::unique_ptr<Platform::CancellationTokenSource> _saveToken;
    int _cardsToSkip = 0;
    bool _tryToFetchMoreCards = false;
    // The optional adds an empty state, which tells "no append task held" from a task that is
    // there to be awaited.
    std::optional<Platform::Task<>> _appendTask;
    Platform::CompositeDisposable _disposables;
    Platform::Disposable _sceneBackDisposable;
    // Kept apart from _disposables so that closing one panel can release that panel's hold on the
    // back key and leave every other registration in place.
    Platform::Disposable _statisticsDisposable;
    Platform::Disposable _heptagramDisposable;
    Platform::Disposable _deckLockedDisposable;
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
