/*
 * Opens the card selection with mock cards made from the current hand and logs the names picked.
 * DebugSelection checks the hand and the total, renews the token and starts the coroutine without
 * waiting for it; the coroutine clones the cards, awaits the selection service and reports.
 * Construct must have supplied the services first, otherwise a call ends early.
 */
#include "duel/hud/PlayHelpersDebugger.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "platform/task/CancellationToken.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

// Defined here rather than in the header, where CancellationTokenSource is only declared and the
// unique_ptr could not destroy it.
PlayHelpersDebugger::PlayHelpersDebugger() = default;
// Copies share the injected services but start without a token or a logger, as a unique_ptr cannot
// be copied.
PlayHelpersDebugger::PlayHelpersDebugger(const PlayHelpersDebugger& other)
    : Platform::Behaviour(other), _localization(other._localization), _hand(other._hand), _selection(other._selection) {}
PlayHelpersDebugger::~PlayHelpersDebugger() = default;

void PlayHelpersDebugger::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

Core::Utils::Logging::Log& PlayHelpersDebugger::Logger() {
    if (!_log) _log = std::make_unique<Core::Utils::Logging::Log>(LOG);
    return *_log;
}

void PlayHelpersDebugger::DebugSelection(int selectionCount, int totalCount) {
    const size_t handSize = _hand ? _hand->Cards().Count() : 0;
    if (handSize == 0 || totalCount < 2) {
        Logger().Error("A mock selection needs a card in the hand and at least 2 cards, got " + std::to_string(handSize) + " and " +
                       std::to_string(totalCount));
        return;
    }
    _token = CancellationTokenSourceExtensions::Renew(_token);
    DebugSelectionAsync(selectionCount, totalCount, _token->Token()).Forget();
}

Platform::Task<> PlayHelpersDebugger::DebugSelectionAsync(int selectionCount, int totalCount, Platform::CancellationToken) {
    if (!_hand || !_selection || !_localization) co_return;
    const size_t handSize = _hand->Cards().Count();
    CardSelection::PlayCardSelectionService::CardList cards;
    for (int i = 0; i < totalCount; ++i) {
        // The hand is reused in turn when more cards are asked for than it holds: 3 in hand and 5
        // wanted gives 0, 1, 2, 0, 1. DebugSelection has ruled out an empty hand, which would mean
        // a division by zero.
        const auto& source = _hand->Cards()[static_cast<size_t>(i) % handSize];
        auto model = Core::Services::Cards::CardModelUtils::Clone(source ? source->Model() : nullptr);
        if (!model) model = std::make_shared<Core::Services::Cards::CardModel>();
        // Clones of the same card need different ids, as the preselection names its card by uuid.
        model->Uuid = boost::uuids::to_string(boost::uuids::random_generator()());
        cards.push_back(std::make_shared<Root::Gameplay::Models::PlayCardModel>(model));
    }
    // Index 1 exists because DebugSelection refuses a total below 2.
    std::vector<std::string> preselection{cards[1]->Uuid().value_or("")};
    const std::string title = _localization->Get("play/hud/runes/overpowering-rune/select-one");
    auto* selection = _selection;
    auto asking = selection->SelectAwaitable(cards, selectionCount, true, preselection, title, std::nullopt, std::nullopt, true, true, false,
                                             true, 0.0f);
    const auto result = co_await std::move(asking);
    if (!result || result->empty()) {
        Logger().Info("No card selected!");
        co_return;
    }
    std::string names;
    for (const auto& card : *result) {
        if (!names.empty()) names += ", ";
        names += card && card->Model() ? card->Model()->Name.value_or("") : "";
    }
    Logger().Info("Selection : " + names);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
