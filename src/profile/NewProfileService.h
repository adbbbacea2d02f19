#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "profile/logic/NewProfileInfoModel.h"

namespace VMR::Platform {
class Scene;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::User {
class UserService;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

// The two pages of the profile overlay.
enum class ProfileTab : int { Profile = 0, Match = 1 };

// What an opening from the collection's set missions asks of the overlay.
struct ProfileBundle {
    ProfileBundle(bool openedFromCollection, int season, int set)
        : OpenedFromCollection(openedFromCollection), Season(season), Set(set) {}
    bool OpenedFromCollection = false;
    int Season = 1;
    int Set = 1;
};

// The entry to the profile overlay. It keeps the request that the overlay's managers read when they
// start; the request stays from one opening to the next, but for the bundle, which the overlay clears.
class NewProfileService {
public:
    static constexpr std::string_view SCENE = "NewProfileScene";

    using Inject = Platform::Deps<Services::Navigation::NavigationService, Services::User::UserService>;
    NewProfileService(Services::Navigation::NavigationService& nav, Services::User::UserService& user);
    ~NewProfileService();

    // Nothing without a signed-in player.
    void OpenOwnProfile(std::optional<ProfileBundle> bundle);
    // Keeps the bundle an earlier opening left.
    void OpenAnOtherProfile(std::string userUuid);
    void CloseProfile();
    // The overlay's own close, from its disposal: the close event, and the removal of that very scene
    // only (none once it has gone), never of a fresh copy registered under the name meanwhile.
    void CloseOwnOverlay(const Platform::Scene* overlay);
    void ClearBundle() { Bundle.reset(); }
    // One value per close (CloseProfile or the overlay's own), whether the overlay was open or not.
    Platform::Observable<Platform::Unit> OnCloseProfileEvent() const { return _onCloseProfile->AsObservable(); }

    bool IsOwnProfile = false;
    std::string UserUuid;
    ProfileTab DefaultTab = ProfileTab::Profile;
    Logic::SlotTab SlotTab = Logic::SlotTab::Profile;
    std::optional<ProfileBundle> Bundle;

private:
    Services::Navigation::NavigationService& _nav;
    Services::User::UserService& _user;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _onCloseProfile = std::make_unique<Platform::Subject<Platform::Unit>>();
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
