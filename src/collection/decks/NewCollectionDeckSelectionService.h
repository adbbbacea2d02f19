#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/models/DeckModel.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class DeckNetService;
class DeckExtrasService;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

// The player's decks for the deck list, held while the collection is open: each successful refresh
// publishes a new list in the server's order.
class NewCollectionDeckSelectionService : public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckSelectionService";
    using DeckList = std::shared_ptr<const std::vector<std::shared_ptr<DeckModel>>>;

    using Inject = Platform::Deps<Services::Cards::DeckNetService, Services::Cards::DeckExtrasService, NewCollectionNavigationService>;
    NewCollectionDeckSelectionService(Services::Cards::DeckNetService& net, Services::Cards::DeckExtrasService& extras,
                                      NewCollectionNavigationService& navigation)
        : _net(net), _extras(extras), _navigation(navigation) {}

    // Absent until the first successful refresh.
    Platform::ReadOnlyReactiveProperty<DeckList> Decks() const { return _deckList.AsReadOnly(); }
    // Every deck of the player; a failure or a cancel leaves the list as it was.
    Platform::Task<> RefreshDeckAsync(Platform::CancellationToken token);
    // The deck page in place of the deck list.
    void OnOpenDeckContent();
    void Dispose() override { _deckList.Dispose(); }

private:
    Services::Cards::DeckNetService& _net;
    Services::Cards::DeckExtrasService& _extras;
    NewCollectionNavigationService& _navigation;
    Platform::ReactiveProperty<DeckList> _deckList{nullptr};
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
