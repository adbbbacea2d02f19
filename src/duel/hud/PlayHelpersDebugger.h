#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {
class PlayCardSelectionService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

// A development aid of editor runs: opens the card selection over copies of the hand's cards.
class PlayHelpersDebugger : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlayHelpersDebugger";

    using InjectMethod = Platform::Deps<Core::Services::Localization::LocalizationService, Root::Gameplay::Services::PlayHandService,
                                        CardSelection::PlayCardSelectionService>;
    void Construct(Core::Services::Localization::LocalizationService& localization, Root::Gameplay::Services::PlayHandService& hand,
                   CardSelection::PlayCardSelectionService& selection) {
        _localization = &localization;
        _hand = &hand;
        _selection = &selection;
    }

    PlayHelpersDebugger();
    PlayHelpersDebugger(const PlayHelpersDebugger& other);
    ~PlayHelpersDebugger() override;

    // Needs a card in the hand and at least two mock cards, as the second one is preselected; otherwise
    // logs an error and does nothing.
    void DebugSelection(int selectionCount, int totalCount);

protected:
    void OnDestroy() override;

private:
    Platform::Task<> DebugSelectionAsync(int selectionCount, int totalCount, Platform::CancellationToken token);
    Core::Utils::Logging::Log& Logger();

    Core::Services::Localization::LocalizationService* _localization = nullptr;
    Root::Gameplay::Services::PlayHandService* _hand = nullptr;
    CardSelection::PlayCardSelectionService* _selection = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Core::Utils::Logging::Log> _log;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
