/*
 * Keeps the services that a settings section works with and one bag for its subscriptions.
 * Initialize is the entry point; Dispose and the destructor both empty the same bag, so the
 * section's teardown has a single place to look at.
 */
#pragma once

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::User {
class ISignedInAccount;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// Three duel options stored in the signed-in account's settings; without an account the section is hidden.
class SettingsGameplayManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Services::Persistance::PersistanceService, Services::User::ISignedInAccount, SettingsController>;
    SettingsGameplayManager(Services::Persistance::PersistanceService& persistance, Services::User::ISignedInAccount& account,
                            SettingsController& ctrl)
        : _persistance(persistance), _account(account), _ctrl(ctrl) {}
    // Empties the bag even when Dispose was never called; after an explicit Dispose the same call
    // simply runs a second time.
    ~SettingsGameplayManager() override { _disposables.Dispose(); }

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

private:
    // Held by reference, like the two members below, so all three must outlive the manager.
    Services::Persistance::PersistanceService& _persistance;
    Services::User::ISignedInAccount& _account;
    SettingsController& _ctrl;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
