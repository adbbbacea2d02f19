#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileNetService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
class BlockingCover;
}

namespace VMR::Core::Services::Redeem {

// Redeems a gift code typed in the shop: checks the player's redeem ban, asks the server, shows the
// outcome and publishes it. One redemption at a time; a newer one replaces a running one.
class RedeemCodeService {
public:
    static constexpr std::string_view LOG = "RedeemCodeService";
    static constexpr std::string_view BUTTON_TEXT = "Ok";

    using Inject = Platform::Deps<Scenes::Transition::Profile::Service::NewProfileNetService, User::UserService, Time::TimeService,
                                  Localization::LocalizationService, Scenes::Context::Popup::PopupService, Scenes::Transition::Loading::LoadingService>;
    RedeemCodeService(Scenes::Transition::Profile::Service::NewProfileNetService& net, User::UserService& user, Time::TimeService& time,
                      Localization::LocalizationService& localization, Scenes::Context::Popup::PopupService& popup,
                      Scenes::Transition::Loading::LoadingService& loading);
    ~RedeemCodeService();

    void RedeemCode(std::string code);
    Platform::Task<> RedeemCodeAsync(std::string code, Platform::CancellationToken token);
    // True after a successful redemption, false after a failed one; nothing for a blank code, a ban or a
    // redemption replaced by a newer one.
    Platform::Observable<bool> RedeemEvent() const { return _redeemEvent->AsObservable(); }
    void Dispose();

private:
    Scenes::Transition::Profile::Service::NewProfileNetService& _net;
    User::UserService& _user;
    Time::TimeService& _time;
    Localization::LocalizationService& _localization;
    Scenes::Context::Popup::PopupService& _popup;
    Scenes::Transition::Loading::LoadingService& _loading;
    std::unique_ptr<Platform::CancellationTokenSource> _redeemToken;
    // The cover of the running redemption, shared with the one it replaced.
    std::weak_ptr<Scenes::Transition::Loading::BlockingCover> _cover;
    std::unique_ptr<Platform::Subject<bool>> _redeemEvent = std::make_unique<Platform::Subject<bool>>();
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Redeem
