#include "matchmaking/DeckSelectionService.h"

#include <functional>

#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "cards/CatalogsUtils.h"
#include "cards/DeckNetService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Matchmaking {

using Systems::Persistance::AccountSettings;
using Utils::StringUtils;

DeckSelectionService::DeckSelectionService()
    : _selectedDeck(std::make_unique<Platform::ReactiveProperty<std::optional<std::string>>>(std::nullopt)) {}

DeckSelectionService::DeckSelectionService(Navigation::NavigationService& nav, Cards::DeckNetService& net,
                                           Persistance::PersistanceService& persistance, BlastsLibrary& blastsLibrary,
                                           Addressables::DeckBoxExtrasLibrary& deckLibrary)
    : _nav(&nav),
      _net(&net),
      _persistance(&persistance),
      _blastsLibrary(&blastsLibrary),
      _deckLibrary(&deckLibrary),
      _selectedDeck(std::make_unique<Platform::ReactiveProperty<std::optional<std::string>>>(std::nullopt)) {}

DeckSelectionService::~DeckSelectionService() = default;

void DeckSelectionService::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    ReadSelectionAsync(_token->Token()).Forget();
}

void DeckSelectionService::Dispose() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _selectedDeck->Dispose();
}

// Once per run: an account signing in later in the same run keeps what was read first.
Platform::Task<> DeckSelectionService::ReadSelectionAsync(Platform::CancellationToken token) {
    co_await Platform::WaitUntil([this] { return _persistance->AccountSettingsReady(); }, token);
    _selectedDeck->SetValue(_persistance->GetString(AccountSettings::SelectedDeckUuid, ""));
}

std::optional<std::string> DeckSelectionService::Remembered() const {
    const auto& value = _selectedDeck->Value();
    if (!value || StringUtils::IsBlank(*value)) return std::nullopt;
    return value;
}

Platform::Task<std::string> DeckSelectionService::GetOrSelectDeckAsync(Cards::DeckFilters filters, Platform::CancellationToken token) {
    if (auto remembered = Remembered()) co_return *remembered;
    co_return co_await SelectDeckAsync(filters, token);
}

Platform::Task<std::string> DeckSelectionService::SelectDeckAsync(std::optional<Cards::DeckFilters> filters,
                                                                  Platform::CancellationToken token) {
    // Not bound to the caller's token: a cancellation ends a wait at the next check, and the overlay is
    // still removed. The service's own lifetime does bind it.
    const auto lifetime = _token ? _token->Token() : Platform::CancellationToken{};
    // A selection still ending (its caller left a moment ago) takes its overlay away when it ends: this one
    // waits for that, as its own overlay would be refused as a second one, then removed with the first.
    // The predicate captures the caller's token by address: a capture that needs destroying, inside the
    // co_await expression, may be destroyed twice by this compiler.
    const Platform::CancellationToken* caller = &token;
    while (IsSelecting) {
        _quitRequested = true;
        co_await Platform::WaitUntil([this, caller] { return !IsSelecting || caller->IsCancellationRequested(); }, lifetime);
        if (token.IsCancellationRequested()) co_return Remembered().value_or("");
    }
    _ongoingSelection.reset();
    IsRequestFinished = false;
    IsSelecting = true;
    _quitRequested = false;

    // The overlay loads while the decks are fetched.
    auto adding = _nav->AddTransitionSceneAsync(std::string(SCENE), {});
    auto response = co_await _net->GetDeckFindManyAsync(filters, token);
    co_await adding;

    // A caller that left during the fetch gets no list: its overlay would show a cancelled fetch as a
    // player without decks, and the remembered deck would be forgotten.
    if (!token.IsCancellationRequested()) {
        const auto& list = response.Data();
        if (!response.IsSuccess() || !list || list->empty()) {
            // Looks like a player without decks; the account file keeps its value.
            _selectedDeck->SetValue(std::nullopt);
            _decks.reset();
        } else if (filters && filters->IsComplete) {
            // The server is asked for complete decks only, yet the list is checked again.
            _decks.emplace();
            for (const auto& deck : *list)
                if (deck.IsComplete == *filters->IsComplete) _decks->push_back(deck);
        } else {
            _decks = *list;
        }
        IsRequestFinished = true;

        std::function<bool()> chosen = [this, token] {
            return (_ongoingSelection && !StringUtils::IsBlank(*_ongoingSelection)) || _quitRequested || token.IsCancellationRequested();
        };
        co_await Platform::WaitUntil(std::move(chosen), lifetime);
    }

    const std::string result = _ongoingSelection.value_or("");
    const bool quit = _quitRequested;
    IsRequestFinished = false;
    _ongoingSelection.reset();
    _quitRequested = false;

    co_await _nav->RemoveTransitionSceneAsync(std::string(SCENE));
    IsSelecting = false;

    if (quit || token.IsCancellationRequested()) co_return Remembered().value_or("");
    _selectedDeck->SetValue(result);
    _persistance->Set(AccountSettings::SelectedDeckUuid, result, true);
    co_return result;
}

std::vector<DeckSelectionService::Model> DeckSelectionService::GetDecks() const {
    std::vector<Model> models;
    if (!_decks || _decks->empty()) return models;
    models.reserve(_decks->size());
    for (const auto& deck : *_decks) {
        std::optional<DTO::TcgCommon::SpecialAttack> blast;
        std::shared_ptr<Platform::Sprite> blastIcon;
        // The last blast of the list is the one the deck shows, at its own level.
        if (deck.SpecialAttacks && !deck.SpecialAttacks->empty()) {
            const auto& last = deck.SpecialAttacks->back();
            blast = last.Name;
            if (_blastsLibrary) blastIcon = _blastsLibrary->GetIcon(last.Name, last.Level);
        }
        std::optional<std::string> ian;
        if (deck.ShowcasedCard) ian = Catalogs::CatalogsUtils::GetIanFromCatalogId(deck.ShowcasedCard->CatalogId.value_or(""));
        models.emplace_back(deck.Uuid.value_or(""), deck.Name.value_or(""), deck.PowerSum, blast, deck.Element, std::move(ian),
                            std::move(blastIcon), _deckLibrary ? _deckLibrary->GetBoxSprite(deck.Element) : nullptr,
                            _deckLibrary ? _deckLibrary->GetBoxInfoSprite(deck.Element) : nullptr);
    }
    return models;
}

void DeckSelectionService::Unselect(const std::string& deckUuid) {
    if (StringUtils::IsBlank(deckUuid)) return;
    const auto remembered = Remembered();
    if (remembered && *remembered == deckUuid) _selectedDeck->SetValue(std::nullopt);
}

void DeckSelectionService::SetSelection(const std::string& deckUuid) {
    _selectedDeck->SetValue(deckUuid);
    if (_persistance) _persistance->Set(AccountSettings::SelectedDeckUuid, deckUuid, true);
}

void DeckSelectionService::Clear() {
    _ongoingSelection.reset();
    _quitRequested = false;
    IsRequestFinished = false;
}

}  // namespace VMR::Core::Services::Matchmaking
