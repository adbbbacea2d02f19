/*
 * Declares the logic behind the duel history, a container-managed object that is started by
 * Initialize and ended by Dispose. Private handlers take in protocol actions and the initial step
 * as shared pointers to const, while cards are painted through a displayer handed in as a raw
 * pointer. The collaborating services come in through the constructor and are held by reference,
 * so they have to outlive this object. The view is held through a Handle instead, and what needs
 * ending is kept in a disposable bag and a token source.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class CancellationTokenSource;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class ICardDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
namespace Models::Protocol {
class DuelAction;
namespace Steps {
class InitializeStep;
}
}  // namespace Models::Protocol
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {
class PlayActionsApplier;
namespace Services {
class PlayBoardService;
class PlayHandService;
}  // namespace Services
namespace Models {
class PlayCardModel;
}
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View {
class PlayLogsContentController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic {

// The duel history: every applied action of the logged kinds becomes an entry (newest first) and one
// "GameLog" line; a lobby duel's custom options head the list.
class PlayLogsContentManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // Also passed to _log below; being static constexpr, it is ready before any member is
    // initialised.
    static constexpr std::string_view LOG = "GameLog";

    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Root::Gameplay::PlayActionsApplier,
                                  View::PlayLogsContentController, Core::Services::Cards::DisplayCardsService,
                                  Core::Services::Addressables::GlobalCardExtrasService, Blasts::View::PlayBlastsLibrary,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayBoardService,
                                  Root::Gameplay::Services::PlayHandService>;
    // The parameters repeat the types of the Deps list above in the same order, so a dependency
    // added to one belongs at the same place in the other.
    PlayLogsContentManager(Core::Services::Localization::LocalizationService& localization, Root::Gameplay::PlayActionsApplier& applier,
                           View::PlayLogsContentController& view, Core::Services::Cards::DisplayCardsService& display,
                           Core::Services::Addressables::GlobalCardExtrasService& extras, Blasts::View::PlayBlastsLibrary& blasts,
                           Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBoardService& board,
                           Root::Gameplay::Services::PlayHandService& hand);
    // Declared here and defined elsewhere because _token is a unique_ptr to a type that is merely
    // forward-declared in this header; deleting it needs the full type.
    ~PlayLogsContentManager() override;

    void Initialize() override;
    void Dispose() override;

    // "+3" for a gain, the plain number otherwise.
    static std::string FormatPowerDiff(int32_t powerDiff);

private:
    using ActionPtr = std::shared_ptr<const Core::Services::Duel::Models::Protocol::DuelAction>;
    using CardPtr = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;

    // The action is shared and const: a handler may keep it alive but cannot alter what other
    // holders see.
    void OnAction(const ActionPtr& action);
    void OnInit(const std::shared_ptr<const Core::Services::Duel::Models::Protocol::Steps::InitializeStep>& init);
    // The card is shared and mutable, whereas the raw displayer pointer conveys no ownership.
    void Paint(const CardPtr& card, Core::Services::Cards::ICardDisplayer* displayer);
    std::string Text(std::string_view key) const;

    Core::Services::Localization::LocalizationService& _localization;
    Root::Gameplay::PlayActionsApplier& _applier;
    // A Handle rather than a reference, since the view is an engine object that can go first; call
    // Get() and test the result before use.
    Platform::Handle<View::PlayLogsContentController> _view;
    Core::Services::Cards::DisplayCardsService& _display;
    Core::Services::Addressables::GlobalCardExtrasService& _extras;
    Blasts::View::PlayBlastsLibrary& _blasts;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlayHandService& _hand;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Owned here, so destroying the manager destroys the source too.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::Logic
