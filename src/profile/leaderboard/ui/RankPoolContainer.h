#pragma once

#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "profile/leaderboard/LeaderboardModels.h"
#include "profile/leaderboard/ui/RankPoolEntry.h"
#include "ui/pooling/PooledListController.h"

namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileService;
}

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// A pooled list of player rows that holds each player once and highlights the signed-in player's row.
class RankPoolContainer : public Core::UI::PooledListController<Model::RankModelPtr, RankPoolEntry> {
public:
    static constexpr std::string_view LOG = "RankPoolContainer";
    using Base = Core::UI::PooledListController<Model::RankModelPtr, RankPoolEntry>;

    RankPoolContainer() = default;
    RankPoolContainer(const RankPoolContainer& other) : Base(other), _userService(other._userService), _profile(other._profile) {}

    using InjectMethod = Platform::Deps<Services::Camera::CameraBindingService, Services::User::UserService,
                                        Transition::Profile::Service::NewProfileService>;
    void Construct(Services::Camera::CameraBindingService& camera, Services::User::UserService& user,
                   Transition::Profile::Service::NewProfileService& profile) {
        Base::Construct(camera);
        _userService = &user;
        _profile = &profile;
    }
    // Without the profile entry, for lists outside a scene's container.
    void SetUserService(Services::User::UserService* user) { _userService = user; }

    void AddModelsToEnd(const std::vector<Model::RankModelPtr>& models);
    // The block keeps the given order at the start.
    void AddModelsToStart(const std::vector<Model::RankModelPtr>& models);
    void CenterOnUuid(const std::string& uuid);

protected:
    void OnSetModel(RankPoolEntry& entry, const Model::RankModelPtr& model) override;

private:
    bool Holds(const std::string& uuid) const;

    Services::User::UserService* _userService = nullptr;
    // Held for the rows' profile opening; nothing uses it yet.
    Transition::Profile::Service::NewProfileService* _profile = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
