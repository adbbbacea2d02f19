/*
 * Opens and closes the profile overlay through the navigation service. An opening first writes the
 * request into the public fields, then asks for the scene, so the overlay finds the request
 * complete when it starts. A close asks for the removal and then tells the subscribers of the
 * close event.
 */
#include "profile/NewProfileService.h"

#include "account/UserService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

NewProfileService::NewProfileService(Services::Navigation::NavigationService& nav, Services::User::UserService& user)
    : _nav(nav), _user(user) {}

NewProfileService::~NewProfileService() {
    // Ends the close event for its subscribers; no value can follow.
    if (_onCloseProfile) _onCloseProfile->OnCompleted();
}

void NewProfileService::OpenOwnProfile(std::optional<ProfileBundle> bundle) {
    const auto user = _user.CurrentUserRx().Value();
    if (!user) return;
    DefaultTab = ProfileTab::Profile;
    SlotTab = Logic::SlotTab::Profile;
    IsOwnProfile = true;
    UserUuid = user->Uuid;
    // An empty bundle replaces, and so clears, one left by an earlier opening.
    Bundle = std::move(bundle);
    _nav.AddTransitionSceneAsync(std::string(SCENE)).Forget();
}

void NewProfileService::OpenAnOtherProfile(std::string userUuid) {
    UserUuid = std::move(userUuid);
    DefaultTab = ProfileTab::Profile;
    SlotTab = Logic::SlotTab::Profile;
    IsOwnProfile = false;
    _nav.AddTransitionSceneAsync(std::string(SCENE)).Forget();
}

void NewProfileService::CloseProfile() {
    // The removal is started but not awaited, so subscribers may hear of the close while the scene
    // is still there.
    _nav.RemoveTransitionSceneAsync(std::string(SCENE)).Forget();
    _onCloseProfile->OnNext(Platform::Unit{});
}

void NewProfileService::CloseOwnOverlay(const Platform::Scene* overlay) {
    if (overlay) _nav.RemoveTransitionSceneAsync(*overlay).Forget();
    _onCloseProfile->OnNext(Platform::Unit{});
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
