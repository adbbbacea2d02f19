/*
 * Declares the manager that stands between the deck page's views and the collection's services. It
 * owns none of them: they are references supplied at construction, while its own state is two
 * cancellation sources, the subscriptions and two flags that make leaving and disposing happen
 * once. Initialize has to run before any handler can work, because the sources are created there.
 * Dispose ends the flows and subscriptions and may be called again without effect.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/models/DeckModel.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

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
namespace VMR::Core::Services::Cards {
class CardModel;
class DisplayCardsService;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}
namespace VMR::Core::Scenes::Context::Toast {
class ToastService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionCardBackService;
class NewCollectionConsultationService;
class NewCollectionDeckBuilderService;
class NewCollectionDeckContentService;
class NewCollectionDeckContentStatisticsController;
class NewCollectionDeckEditionService;
class NewCollectionDeckSAService;
class NewCollectionNavigationService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

class NewCollectionDeckContentController;
class NewCollectionDeckContentSettingsController;

// The deck page: reads the open deck and repaints on every deck the saving service publishes; renames it,
// sets its blasts and its showcased card, imports, exports and copies its deck string, duplicates and
// deletes it, each flow under the blocking overlay; shows the locked-deck popup on a refusal; opens the
// element wheel and the card editor; and leaves for the deck list by the footer's quit or the back key.
// Each panel and popup holds the back key while it is open.
class NewCollectionDeckContentManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckContentManager";
    static constexpr std::string_view LEVEL_KEY = "collection/blast-menu/level";
    static constexpr std::string_view IMPORT_NOT_COMPLETE_KEY = "collection/deck/import-not-complete";
    static constexpr std::string_view WARNING_KEY = "common/warning";
    static constexpr std::string_view CLOSE_KEY = "common/close";
    static constexpr std::string_view TOAST_IMPORT_KEY = "collection/deck/toast-import";
    static constexpr std::string_view TOAST_DUPLICATED_KEY = "collection/deck/toast-duplicated";
    static constexpr std::string_view TOAST_DELETED_KEY = "collection/deck/toast-deleted";
    static constexpr std::string_view COPY_SUFFIX = "*";

    using Inject = Platform::Deps<NewCollectionDeckContentService, NewCollectionDeckContentController, NewCollectionDeckContentStatisticsController,
                                  NewCollectionDeckContentSettingsController, NewCollectionDeckSAService, NewCollectionNavigationService,
                                  NewCollectionDeckBuilderService, NewCollectionConsultationService, Services::Cards::DisplayCardsService,
                                  Services::Audio::AudioService, Services::Localization::LocalizationService, Transition::Loading::LoadingService,
                                  Context::Toast::ToastService, Context::Popup::PopupService, Services::Layout::LayoutService,
                                  Services::Navigation::Back::BackService, Services::Addressables::GlobalCardExtrasService,
                                  NewCollectionCardBackService, NewCollectionDeckEditionService>;
    // Inject above lists the same types in the same order as these parameters, so a dependency
    // added to one has to be added at the same place in the other.
    NewCollectionDeckContentManager(NewCollectionDeckContentService& service, NewCollectionDeckContentController& ui,
                                    NewCollectionDeckContentStatisticsController& stats, NewCollectionDeckContentSettingsController& settings,
                                    NewCollectionDeckSAService& deckSAService, NewCollectionNavigationService& nav,
                                    NewCollectionDeckBuilderService& deckBuilder, NewCollectionConsultationService& consultation,
                                    Services::Cards::DisplayCardsService& display, Services::Audio::AudioService& audio,
                                    Services::Localization::LocalizationService& localization, Transition::Loading::LoadingService& loading,
                                    Context::Toast::ToastService& toast, Context::Popup::PopupService& popup, Services::Layout::LayoutService& layout,
                                    Services::Navigation::Back::BackService& back, Services::Addressables::GlobalCardExtrasService& extras,
                                    NewCollectionCardBackService& cardBackService, NewCollectionDeckEditionService& deckEditionService);
    ~NewCollectionDeckContentManager() override;

    // Meant to run once, before Dispose; a second call would subscribe every handler again.
    void Initialize() override;
    void Dispose() override;

private:
    using DeckPtr = std::shared_ptr<DeckModel>;

    // May be null, and the pointer keeps a deck alive even after another has been published.
    DeckPtr Deck() const;
    // The coroutines take their arguments by value, since they go on after the caller has returned
    // and a reference could then dangle. The plain methods that finish before returning can take
    // references.
    Platform::Task<> ShowDeckOnOpen(Platform::CancellationToken token);
    Platform::Task<> ShowDeckContent(DeckPtr deck, Platform::CancellationToken token);
    Platform::Task<> SaveCardBackAsync(std::shared_ptr<CardBackModel> model, Platform::CancellationToken token);
    Platform::Task<> RenameDeckAsync(std::string name, Platform::CancellationToken token);
    // The level counts from zero and indexes the deck's list of special attacks; one outside the
    // list opens the panel with no blast focused.
    void OpenBlastSelection(int level);
    Platform::Task<> OnBlastSelectionConfirmed(DTO::TcgCommon::SpecialAttack sa, int level, Platform::CancellationToken token);
    // Asks before replacing a deck that is not empty; OnImportAsync does the work without asking,
    // so new callers should come through here.
    void OnImport(const std::string& deckString);
    Platform::Task<> OnImportAsync(std::string deckString, Platform::CancellationToken token);
    Platform::Task<> OnOpenExportPopupAsync(Platform::CancellationToken token);
    void OnCopyDeckString();
    // Returns nullopt when cancelled and otherwise the exported string, so a caller can tell
    // leaving the page from an export that gave nothing.
    Platform::Task<std::optional<std::string>> OnCopyDeckStringAsync(Platform::CancellationToken token);
    Platform::Task<> OnDuplicateAsync(Platform::CancellationToken token);
    Platform::Task<> OnDeleteAsync(Platform::CancellationToken token);
    // The rune table of the statistics: icon, name and summary of every rune, in rune order.
    void ShowRunes(const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards);
    // The three methods from here pair a panel with the back key: showing registers a handler,
    // hiding releases it.
    void ShowStats(bool show);
    void ShowHeptagram(bool show);
    void ShowFavoriteCardSelection(bool show);
    void OnSelectFavoriteCard(const std::shared_ptr<Services::Cards::CardModel>& card);
    // Ends a selection by saving the choice; it does not hide the selection, which
    // ShowFavoriteCardSelection does.
    Platform::Task<> OnCloseFavoriteCardSelection(Platform::CancellationToken token);
    // The showcased card's artwork on a showcase displayer, started without waiting.
    void PaintShowcase(const std::shared_ptr<Services::Cards::CardModel>& card, bool preview, bool isFull);
    void OpenCardsEdition();
    void ShowDeckLockedPopup(bool show);
    // One back-key handle for the three settings popups: the one open closes on the key.
    void OnShowSettingsPopup(bool show, std::function<void()> hide);
    void ShowToastMessage(const std::string& message, int sortingOrder);
    // Can be called from several places and more than once; _left lets only the first call
    // navigate.
    void OnQuit();

    // These objects must outlive the manager. Those flows that may resume after it has been
    // destroyed copy the references they need into locals first, so a new use after a wait needs
    // either such a local or a token check.
    NewCollectionDeckContentService& _service;
    NewCollectionDeckContentController& _ui;
    NewCollectionDeckContentStatisticsController& _stats;
    NewCollectionDeckContentSettingsController& _settings;
    NewCollectionDeckSAService& _deckSAService;
    NewCollectionCardBackService& _cardBackService;
    NewCollectionDeckEditionService& _deckEditionService;
    NewCollectionNavigationService& _nav;
    NewCollectionDeckBuilderService& _deckBuilder;
    NewCollectionConsultationService& _consultation;
    Services::Cards::DisplayCardsService& _display;
    Services::Audio::AudioService& _audio;
    Services::Localization::LocalizationService& _localization;
    Transition::Loading::LoadingService& _loading;
    Context::Toast::ToastService& _toast;
    Context::Popup::PopupService& _popup;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;
    Services::Addressables::GlobalCardExtrasService& _extras;

    // Set by the first OnQuit and never cleared, so a manager that has left cannot navigate again.
    bool _left = false;
    bool _disposed = false;
    // Null until Initialize. Its token goes to the flows that should end with the page.
    std::unique_ptr<Platform::CancellationTokenSource> _tokenLife;
    // Separate from _tokenLife because each copy request renews it, which must not cancel other
    // work.
    std::unique_ptr<Platform::CancellationTokenSource> _copyToken;
    // Holds the subscriptions made in Initialize that last as long as the page.
    Platform::CompositeDisposable _disposables;
    // One handle for each panel's back-key handler, apart from _disposables because they are
    // replaced each time a panel opens or closes.
    Platform::Disposable _heptagramDisposable;
    Platform::Disposable _favoriteDisposable;
    Platform::Disposable _statisticsDisposable;
    Platform::Disposable _settingsDisposable;
    Platform::Disposable _deckLockedDisposable;
    Platform::Disposable _sceneBackDisposable;
    // Copied into a local by flows that may log after the manager is gone.
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
