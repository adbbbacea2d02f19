#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Layout {
class LayoutBarsKeeper;
class LayoutService;
}
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionService;
}

namespace VMR::Core::Scenes::Transition::DeckSelection {

class DeckSelectionController;

// The picker overlay's logic: lists the running selection's decks once the service has them and hands
// the player's click or quit back to it.
class DeckSelectionManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "DeckSelectionManager";

    using Inject = Platform::Deps<Services::Cards::DisplayCardsService, Services::Layout::LayoutService,
                                  Services::Matchmaking::DeckSelectionService, DeckSelectionController>;
    DeckSelectionManager(Services::Cards::DisplayCardsService& display, Services::Layout::LayoutService& layout,
                         Services::Matchmaking::DeckSelectionService& service, DeckSelectionController& view);
    ~DeckSelectionManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnDeckClicked(const std::string& deckUuid);
    void OnQuit();

private:
    Platform::Task<> BuildListAsync(Platform::CancellationToken token);

    Services::Cards::DisplayCardsService& _display;
    Services::Layout::LayoutService& _layout;
    Services::Matchmaking::DeckSelectionService& _service;
    DeckSelectionController& _view;
    Utils::Logging::Log _log{LOG};
    // The footer found when the overlay opened comes back when it goes.
    std::unique_ptr<Services::Layout::LayoutBarsKeeper> _bars;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
