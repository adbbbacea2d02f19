#pragma once

#include <memory>
#include <string_view>

#include "contracts/api/records/FUserProfileStatsV2.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "profile/logic/NewProfileInfoModel.h"

namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
class AddressablesService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::User {
class UserService;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

class NewProfileService;
class NewProfileNetService;

// Loads the statistics of the profile the overlay shows, own or public, with the pictures of its five
// cosmetics, and publishes them as one new record per load. Lives as long as the overlay.
class NewProfileDataService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using InfoPtr = std::shared_ptr<const Logic::NewProfileInfoModel>;
    // Suffixes of the content keys of an end-turn attack's and a blast gauge's pictures.
    static constexpr std::string_view END_TURN_ATTACK_SUFFIX = "-lvl1";
    static constexpr std::string_view BLAST_GAUGE_SUFFIX = "-complete";

    using Inject = Platform::Deps<NewProfileService, NewProfileNetService, Services::Addressables::AccountAssetsService,
                                  Services::User::UserService, Services::Addressables::AddressablesService>;
    NewProfileDataService(NewProfileService& profile, NewProfileNetService& net, Services::Addressables::AccountAssetsService& account,
                          Services::User::UserService& user, Services::Addressables::AddressablesService& addressables);
    ~NewProfileDataService() override;

    // Null until the first load has ended.
    Platform::ReadOnlyReactiveProperty<InfoPtr> CurrentProfileRx() const { return _currentProfileRx.AsReadOnly(); }

    void Initialize() override;
    void Dispose() override;

    // A new load cancels the one running: only the newest publishes.
    Platform::Task<> RefreshProfileAwaitable();
    Platform::Task<> GetProfileStatAsync(Platform::CancellationToken token);
    Platform::Task<> MapProfileStatAsync(std::optional<DTO::TcgApi::FUserProfileStatsV2> stats, Platform::CancellationToken token);

    // A second call cancels what is left of the first.
    void UpdateRestrictedProfile(bool isRestricted);
    Platform::Task<> UpdateRestrictedProfileAsync(bool isRestricted, Platform::CancellationToken token);

private:
    NewProfileService& _profile;
    NewProfileNetService& _net;
    Services::Addressables::AccountAssetsService& _account;
    Services::User::UserService& _user;
    Services::Addressables::AddressablesService& _addressableService;
    Platform::ReactiveProperty<InfoPtr> _currentProfileRx{nullptr};
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
    std::unique_ptr<Platform::CancellationTokenSource> _restrictedToken;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
