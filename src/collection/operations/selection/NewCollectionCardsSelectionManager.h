/*
 * Couples the selection view to the services behind it. Every collaborator is injected, and the
 * manager itself owns just its paging state, its cancellation sources and its subscriptions.
 * Longer work is split in two, a plain method and a coroutine that takes a cancellation token, as
 * with FetchCards and FetchCardsAsync or LockOrUnlockSelection and its Async partner. Cards travel
 * as shared pointers and whole selections as shared const lists, so the view, the services and a
 * suspended coroutine can hold the same card at once. Initialize and Dispose bound the period in
 * which the tokens and subscriptions are meant to live.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "collection/shell/NewCollectionCardsSelectionModel.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
// Forward declarations are enough for the services because this header holds them by reference or
// pointer alone; a source file that calls into one needs its full header.
class CardModel;
class CollectionNetService;
class NetCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Context::Toast {
class ToastService;
}
namespace VMR::Core::Scenes::Transition::Loading {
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
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionCardsSelectionService;
class NewCollectionConsultationService;
namespace Filters {
class NewCollectionFiltersModel;
class NewCollectionFiltersService;
}  // namespace Filters
namespace Branches::Shred::Logic {
class NewCollectionShredService;
}
namespace Branches::CardsSelection::View {
class NewCollectionCardsSelectionController;
}
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::Logic {

// The multi-card selection scene's logic: pages of owned copies under the filter of the selection's
// kind, the picks relayed to the selection service, and the Lock kind's own lock and unlock.
class NewCollectionCardsSelectionManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view SELECTION_KEY = "collection/shred/selection";
    // The scene builder authors this same key on its SelectButton, so a renamed key has to change
    // in both places.
    static constexpr std::string_view SHRED_TITLE_KEY = "collection/shred/title";
    static constexpr std::string_view MERGE_TITLE_KEY = "collection/crafting/merge/select-merge";
    static constexpr std::string_view AWAKEN_TITLE_KEY = "collection/crafting/merge/select-awaken";
    static constexpr std::string_view UNLOCK_KEY = "collection/unlock";
    static constexpr std::string_view UNLOCK_CONFIRM_KEY = "collection/unlock/confirm";
    static constexpr std::string_view TOAST_LOCK_KEY = "collection/unlock/toast-lock";
    static constexpr std::string_view TOAST_UNLOCK_KEY = "collection/unlock/toast-unlock";
    static constexpr std::string_view CONFIRM_KEY = "common/confirm";
    // Far more than one screen: at the scene's ten columns, 1000 cards make 100 rows, while the
    // square grid shows two full rows and part of a third.
    static constexpr int PAGE_SIZE = 1000;
    // A full page holds exactly 100 of these; keeping PAGE_SIZE a multiple of this value leaves no
    // short batch at the end of a full page.
    static constexpr int MAP_BATCH = 10;
    static constexpr float PAGING_THRESHOLD = 0.6f;
    static constexpr int TOAST_SORT_ORDER = 10;

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Cards = std::vector<CardPtr>;
    using CardsPtr = std::shared_ptr<const Cards>;
    using SelectionPtr = std::shared_ptr<const NewCollectionCardsSelectionModel>;
    using SelectionView = View::NewCollectionCardsSelectionController;
    using ShredService = Shred::Logic::NewCollectionShredService;

    // The shred service is optional: the installer passes it when the collection has one.
    using Inject = Platform::Deps<NewCollectionCardsSelectionService, Filters::NewCollectionFiltersService, NewCollectionConsultationService,
                                  SelectionView, Services::Cards::CollectionNetService, Services::Cards::NetCardService, Services::Audio::AudioService,
                                  Context::Popup::PopupService, Context::Toast::ToastService, Transition::Loading::LoadingService,
                                  Services::Layout::LayoutService, Services::Localization::LocalizationService,
                                  Services::Navigation::Back::BackService>;
    // The thirteen references stand in the same order as the types in Inject, so a new dependency
    // must be added to both at the same position. The trailing shred pointer is outside that list,
    // and its default of nullptr covers a collection without the service.
    NewCollectionCardsSelectionManager(NewCollectionCardsSelectionService& selection, Filters::NewCollectionFiltersService& filters,
                                       NewCollectionConsultationService& consultation, SelectionView& view,
                                       Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards,
                                       Services::Audio::AudioService& audio, Context::Popup::PopupService& popup,
                                       Context::Toast::ToastService& toast, Transition::Loading::LoadingService& loading,
                                       Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                                       Services::Navigation::Back::BackService& back, ShredService* shred = nullptr);
    ~NewCollectionCardsSelectionManager() override;
    // A copy would share the same view and services while the token sources, being unique_ptr,
    // could not be shared; deleting the copy operations also rules out moves, so the address that
    // callbacks may capture stays fixed.
    NewCollectionCardsSelectionManager(const NewCollectionCardsSelectionManager&) = delete;
    NewCollectionCardsSelectionManager& operator=(const NewCollectionCardsSelectionManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The default rarities of a shred list for the consulted set, when the player chose none.
    static std::vector<DTO::TcgCommon::CardRarity> DefaultShredRarities(bool hasSet, bool isPrestige, bool isCollab);
    // The filter of a shred list: PHYSICAL and FROZEN never listed, the default rarities when none chosen.
    void SetupFiltersForShred(Filters::NewCollectionFiltersModel& filter) const;

private:
    void FetchCards();
    // The coroutines take their token by value: a suspended coroutine outlives the call that
    // started it, and a reference parameter could then point at a token that is gone.
    Platform::Task<> FetchCardsAsync(Platform::CancellationToken token);
    // The page comes back by value, so the awaiting coroutine owns its list and no paging member
    // is tied to it.
    Platform::Task<std::pair<Cards, bool>> GetCardsAsync(int skip, Platform::CancellationToken token);
    void OnScrollUpdate();
    Platform::Task<> AddModelsAsync(int skip, Platform::CancellationToken token);
    void FillGrid(const Cards& cards);
    void AppendToGrid(const Cards& cards);
    void OnClickOnCard(const CardPtr& card);
    void OnClickOnSelectedCard(const CardPtr& card);
    void SelectAllCards();
    void OnAdd();
    void BackSelection();
    // The list is const behind a shared pointer, so a receiver cannot alter the selection through
    // it; a change has to go through the selection service.
    void OnCardSelectedUpdate(const CardsPtr& cards);
    void LockOrUnlockSelection();
    Platform::Task<> LockOrUnlockSelectionAsync(bool lock, Platform::CancellationToken token);
    void SwitchLockDisplay();
    void ShowShredSelectionPopup(bool show);
    void OnShredSucceed();
    void DisplaySelectionLayout(const SelectionPtr& context);
    void ChangeFiltersSetup();
    void OnSwipeBegins();
    bool IsKind(NewCollectionSelectionType kind) const;
    bool LockModeOn() const;

    // References bind once in the constructor and own nothing, so each of these services and the
    // view must outlive the manager.
    NewCollectionCardsSelectionService& _selection;
    Filters::NewCollectionFiltersService& _filters;
    NewCollectionConsultationService& _consultation;
    SelectionView& _view;
    Services::Cards::CollectionNetService& _collectionNet;
    Services::Cards::NetCardService& _netCards;
    Services::Audio::AudioService& _audio;
    Context::Popup::PopupService& _popup;
    Context::Toast::ToastService& _toast;
    Transition::Loading::LoadingService& _loading;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    Services::Navigation::Back::BackService& _back;
    // Null for the whole life of the manager when no shred service was passed, so a use has to
    // check it first.
    ShredService* _shred;

    // The paging members start as for an empty grid: nothing to skip and another page still worth
    // asking for.
    int _cardsToSkip = 0;
    bool _tryToFetchMoreCards = true;
    Platform::Task<> _appendTask;
    // Separate sources let one kind of work be cancelled without touching the others, for instance
    // a fetch without a lock request. Each pointer is empty until a source is created, so it must
    // be tested before its token is read.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    std::unique_ptr<Platform::CancellationTokenSource> _appendToken;
    std::unique_ptr<Platform::CancellationTokenSource> _lockToken;
    Platform::CompositeDisposable _lifeDisposables;
    // The two back handles stand apart from the composite so that either can be released on its
    // own while the other subscriptions stay. Members are destroyed in reverse order, so these go
    // before the token sources above.
    Platform::Disposable _sceneBack;
    Platform::Disposable _panelBack;
    // The kind the scene was opened for: the grid, presets and header stay those of the first context.
    NewCollectionSelectionType _openedKind = NewCollectionSelectionType::Shred;
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::Logic
