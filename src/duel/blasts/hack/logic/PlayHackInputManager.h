/*
 * Declares the click side of the hack as a service with a start and an end. Initialize sets up the
 * subscriptions, a click then passes through OnClick to HackPhase1Async, and Dispose ends both the
 * subscriptions and a request still running. The later phase is not handled here.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastInput;
class PlayBlastService;
class PlayHandService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayUiService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic {

// The player's hack starts with a click: phase 1 asks the server for the opponent's hand.
class PlayHackInputManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayHackInputManager";
    using Input = std::shared_ptr<const Root::Gameplay::Services::PlayBlastInput>;

    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Core::Services::Duel::DuelStatusService,
                                  Root::Gameplay::Services::PlayHandService, Root::Gameplay::Services::PlayBlastService,
                                  Core::Services::Duel::DuelFacade, Root::UI::PlayUiService>;
    // The parameters mirror the Inject list type for type, so a new dependency has to be added to
    // both.
    PlayHackInputManager(Core::Services::Localization::LocalizationService& localization, Core::Services::Duel::DuelStatusService& status,
                         Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBlastService& blast,
                         Core::Services::Duel::DuelFacade& facade, Root::UI::PlayUiService& ui);
    ~PlayHackInputManager() override;

    // Leaves a spectator without any subscription, so OnClick is never reached in that role.
    void Initialize() override;
    void Dispose() override;

private:
    void OnClick(const Input& input);
    Platform::Task<> HackPhase1Async(Input input, Platform::CancellationToken token);

    // The services are held by reference and not owned; they have to outlive this object and its
    // running request.
    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayHandService& _hand;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Core::Services::Duel::DuelFacade& _facade;
    Root::UI::PlayUiService& _ui;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Turns true once and is not reset, so the click subscription is made at most once in this
    // object's life.
    bool _isSubscribed = false;
    // Null until the first accepted click and again after Dispose; kept as a field so that Dispose
    // can reach the running request.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic
