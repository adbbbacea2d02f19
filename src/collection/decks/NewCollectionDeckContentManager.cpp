#include "collection/decks/NewCollectionDeckContentManager.h"

#include "cards/CardModel.h"
#include "collection/decks/NewCollectionDeckContentController.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/decks/NewCollectionDeckContentStatisticsController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "platform/ui/Text.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/CompositeFormat.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

using namespace Platform;
using C = NewCollectionConsts;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

NewCollectionDeckContentManager::NewCollectionDeckContentManager(NewCollectionDeckContentService& service, NewCollectionDeckContentController& ui,
                                                                 NewCollectionDeckContentStatisticsController& stats, NewCollectionNavigationService& nav,
                                                                 Transition::Loading::LoadingService& loading, Services::Layout::LayoutService& layout,
                                                                 Services::Navigation::Back::BackService& back,
                                                                 Services::Localization::LocalizationService& localization)
    : _service(service), _ui(ui), _stats(stats), _nav(nav), _loading(loading), _layout(layout), _back(back), _localization(localization) {}

NewCollectionDeckContentManager::~NewCollectionDeckContentManager() { Dispose(); }

void NewCollectionDeckContentManager::Initialize() {
    _tokenLife = std::make_unique<CancellationTokenSource>();
    // The current value comes at once: none, since every closing page clears it, so nothing paints before the read.
    _disposables.Add(_service.DeckModel().Subscribe([this](const NewCollectionDeckContentService::DeckPtr& deck) { ShowDeckContent(deck); }));
    _disposables.Add(_ui.DeckNameChangedEvent().Subscribe([this](const std::string& name) { RenameDeckAsync(name, _tokenLife->Token()).Forget(); }));
    ShowDeckOnOpen(_tokenLife->Token()).Forget();
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _sceneBackDisposable = _back.Subscribe([this] { OnQuit(); });
}

void NewCollectionDeckContentManager::Dispose() {
    if (std::exchange(_disposed, true)) return;
    Extensions::CancelAndDispose(_tokenLife);
    _disposables.Dispose();
    _sceneBackDisposable.Dispose();
    _service.OnQuit();
}

// The overlay and the service outlive the page: only they are used once the token is cancelled.
Task<> NewCollectionDeckContentManager::ShowDeckOnOpen(CancellationToken token) {
    auto& loading = _loading;
    loading.EnableBlockingLoading(true, std::nullopt);
    co_await _service.RefreshDeckModelAsync(token);
    loading.EnableBlockingLoading(false, std::nullopt);
}

void NewCollectionDeckContentManager::ShowDeckContent(const std::shared_ptr<DeckModel>& deck) {
    if (!deck) return;
    _ui.Clear();
    const auto cards = deck->GetAllCardModels();
    for (const auto& card : cards) {
        Text* slot = _ui.GetNextEmptySlot();
        if (!slot) break;
        // A card the catalogue does not name still takes its slot.
        const std::string label = card ? card->Name.value_or(card->IAN.value_or("")) : std::string();
        slot->SetText(label.empty() ? std::string("?") : Utils::RichTextEscape::Escape(label));
    }
    _stats.SetStats(cards);
    _ui.SetDeckName(deck->Name);
    _ui.SetBlastIcons(deck->SpecialAttacks, _localization.Get(LEVEL_KEY));
    _ui.SetDeckPower(std::to_string(deck->InitialPowerSum));
    const std::string count = std::to_string(cards.size());
    _ui.SetDeckCardCount(Utils::CompositeFormat::Format(NewCollectionDeckContentController::CARD_COUNT_FORMAT, {count}).value_or(count));
    _ui.ShowCardCountWarning(deck->TotalCardsInDeck() != NewCollectionDeckContentController::SLOT_COUNT);
}

Task<> NewCollectionDeckContentManager::RenameDeckAsync(std::string name, CancellationToken token) {
    auto& loading = _loading;
    auto& service = _service;
    const auto log = _log;
    loading.EnableBlockingLoading(true, std::nullopt);
    if (token.IsCancellationRequested()) {
        loading.EnableBlockingLoading(false, std::nullopt);
        co_return;
    }
    const bool ok = co_await service.SaveDeckNameAsync(std::move(name), token);
    loading.EnableBlockingLoading(false, std::nullopt);
    if (!ok && !token.IsCancellationRequested()) log.Error("The deck could not be renamed");
}

void NewCollectionDeckContentManager::OnQuit() {
    if (std::exchange(_left, true)) return;
    // Replaced, not pushed: the page unloads, and its closing clears the deck for the next page.
    _nav.ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
