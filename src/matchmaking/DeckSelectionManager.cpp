/*
 * Runs the picker from Initialize to Dispose: it waits for the deck service to finish its request,
 * fills the view with tiles and forwards clicks and quits to the service. It does not close the
 * overlay itself; the service's SelectDeckAsync waits for the choice and removes the scene. The
 * token ties the list building to this object's life, and _disposables does the same for the two
 * event subscriptions.
 */
#include "matchmaking/DeckSelectionManager.h"

#include <vector>

#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "contracts/helpers/StringUtils.h"
#include "matchmaking/DeckSelectionController.h"
#include "matchmaking/DeckSelectionService.h"
#include "overlays/layout/LayoutBarsKeeper.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

using Utils::Extensions::CancellationTokenSourceExtensions;

DeckSelectionManager::DeckSelectionManager(Services::Cards::DisplayCardsService& display, Services::Layout::LayoutService& layout,
                                           Services::Matchmaking::DeckSelectionService& service, DeckSelectionController& view)
    : _display(display), _layout(layout), _service(service), _view(view) {}

// Defined here because the unique_ptr to LayoutBarsKeeper needs the complete type, which the
// header only forward-declares.
DeckSelectionManager::~DeckSelectionManager() = default;

void DeckSelectionManager::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    BuildListAsync(_token->Token()).Forget();
    // The quit-only footer, the overlay's own while it shows.
    _bars = std::make_unique<Services::Layout::LayoutBarsKeeper>(_layout);
    _bars->ShowFooter(std::make_shared<const Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_view.ClickEvent().Subscribe([this](const std::string& uuid) { OnDeckClicked(uuid); }));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Platform::Unit&) { OnQuit(); }));
}

void DeckSelectionManager::Dispose() {
    if (_bars) _bars->Restore();
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void DeckSelectionManager::OnDeckClicked(const std::string& deckUuid) { _service.SetOngoingSelection(deckUuid); }

void DeckSelectionManager::OnQuit() { _service.Quit(); }

Platform::Task<> DeckSelectionManager::BuildListAsync(Platform::CancellationToken token) {
    co_await Platform::WaitUntil([this] { return _service.IsRequestFinished; }, token);
    const auto decks = _service.GetDecks();
    // A failed fetch and a filter that leaves no deck both arrive here as an empty list.
    if (decks.empty()) {
        _view.Clear();
        _view.EnableNoDeck(true);
        _log.Error("Service provided a null or empty decks list!");
        co_return;
    }
    _view.EnableNoDeck(false);
    // An unset value marks no tile; otherwise the tile with the same uuid is shown as selected.
    const auto remembered = _service.SelectedDeck().Value();
    _view.Clear();
    std::vector<Platform::Task<>> artworks;
    for (const auto& deck : decks) {
        auto* surface = _view.Show(deck, remembered && deck.DeckUuid == *remembered);
        if (!surface) continue;
        // Without a featured card the tile stays, with only its artwork hidden.
        if (!deck.FeaturedCardIAN || Utils::StringUtils::IsBlank(*deck.FeaturedCardIAN)) {
            surface->Hide();
            continue;
        }
        // Collected here and awaited after the loop, so that one deck's artwork does not hold back
        // the tiles after it.
        artworks.push_back(_display.DisplayArtworkAwaitable(*deck.FeaturedCardIAN, surface, false, false, false,
                                                            DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, nullptr, true, {}, false));
    }
    co_await Platform::WhenAll(std::move(artworks), token);
}

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
