/*
 * Drives the profile overlay from outside its widgets: profile models arrive through
 * UpdateProfile, and user actions arrive through OnQuit and OpenSuccess. The object is built by
 * injection and holds references to its services and UI controllers, so it owns none of them. What
 * belongs to one run is kept apart from those references: subscriptions, a cancellation source,
 * the back registration and the scene handle. Initialize and Dispose bracket that run.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "profile/NewProfileDataService.h"

namespace VMR::Core::Services::Layout {
// A forward declaration is enough for a type held only by reference. NewProfileDataService is
// different: its nested InfoPtr appears in the signatures below, which needs the complete class,
// hence the include.
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Rank {
class RankService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Scenes::Transition::Success::Logic {
class SuccessNetService;
}
namespace VMR::Core::Scenes::Transition::Profile::UI {
class NewProfileUIController;
class NewProfileEditionUIController;
}  // namespace VMR::Core::Scenes::Transition::Profile::UI

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The profile page's header block: the layout bars while the overlay is open, quit and back, the shown
// profile's texts and pictures, the achievements dot and the way to them, and the private-profile switch.
class NewProfileManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewProfileManager";
    static constexpr std::string_view SCENE = "NewProfileScene";
    static constexpr std::string_view SUCCESS_SCENE = "SuccessScene";
    static constexpr std::string_view LINK_KEY = "profile/vudoru-multiplier/link";
    static constexpr std::string_view NO_RANK_POINTS = "-";

    using Inject = Platform::Deps<Service::NewProfileService, Service::NewProfileDataService, Services::Navigation::NavigationService,
                                  Services::Navigation::Back::BackService, Success::Logic::SuccessNetService,
                                  Services::Localization::LocalizationService, UI::NewProfileUIController, Services::Rank::RankService,
                                  Services::User::UserService, Services::Layout::LayoutService, UI::NewProfileEditionUIController,
                                  Services::WebView::WebViewService>;
    // The parameters follow the Inject list above type for type, in the same order. Change both
    // together when adding or removing a dependency. The bodies only bind references, so no
    // service is called during construction, and each of them has to outlive this object.
    NewProfileManager(Service::NewProfileService& profile, Service::NewProfileDataService& profileData,
                      Services::Navigation::NavigationService& nav, Services::Navigation::Back::BackService& backService,
                      Success::Logic::SuccessNetService& success, Services::Localization::LocalizationService& localization,
                      UI::NewProfileUIController& ui, Services::Rank::RankService& rank, Services::User::UserService& user,
                      Services::Layout::LayoutService& layout, UI::NewProfileEditionUIController& optionsUI,
                      Services::WebView::WebViewService& webView)
        : _profile(profile), _profileData(profileData), _nav(nav), _backService(backService), _success(success),
          _localization(localization), _ui(ui), _rank(rank), _user(user), _layout(layout), _optionsUI(optionsUI), _webView(webView) {}
    ~NewProfileManager() override;

    void Initialize() override;
    void Dispose() override;

    void UpdateProfile(const Service::NewProfileDataService::InfoPtr& model);
    // Forwards straight to UpdateProfile, so a change notification and a direct call give the same
    // result. InfoPtr can be null: CosmeticPoolContainer tests the same type before reading
    // through it.
    void OnProfileInfoChange(const Service::NewProfileDataService::InfoPtr& model) { UpdateProfile(model); }
    // The token is taken by value because the work may outlast the caller's full expression; a
    // reference could dangle after the first suspension.
    Platform::Task<> CheckClaimableSuccess(Platform::CancellationToken token);
    void OnQuit();
    void OpenSuccess();
    void RemoveOwnScene();

    // The multiplier in the default number format: "x 1.5".
    static std::string MultiplierText(float em);
    // A next-level threshold of 0 or less fills the gauge.
    static float GaugeFill(int currentExp, int nextLevelExp);

private:
    // Reference members cannot be rebound, which also rules out assigning one manager to another.
    Service::NewProfileService& _profile;
    Service::NewProfileDataService& _profileData;
    Services::Navigation::NavigationService& _nav;
    Services::Navigation::Back::BackService& _backService;
    Success::Logic::SuccessNetService& _success;
    Services::Localization::LocalizationService& _localization;
    UI::NewProfileUIController& _ui;
    Services::Rank::RankService& _rank;
    Services::User::UserService& _user;
    Services::Layout::LayoutService& _layout;
    UI::NewProfileEditionUIController& _optionsUI;
    Services::WebView::WebViewService& _webView;
    // Null until a run fills it, like _lifeToken. Members are destroyed in reverse order of
    // declaration, so left to the destructor alone the token source would go before these
    // subscriptions.
    std::unique_ptr<Platform::CompositeDisposable> _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Held apart from _lifeDisposables, so it can be released on its own while the other
    // subscriptions stay.
    Platform::Disposable _sceneBackDisposable;
    std::string _portalRoot;
    bool _openSuccess = false;
    // The overlay this manager belongs to, which its disposal removes by itself, not by its name.
    Platform::Handle<Platform::Scene> _scene;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
