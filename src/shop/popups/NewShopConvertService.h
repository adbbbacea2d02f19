/*
 * Declares the service that owns the conversion previews and runs the conversions. The popup
 * manager observes the two read-only properties to enable its buttons and to get a model, then
 * calls Convert with a direction and an amount. Writing to the properties stays inside the
 * service, through the two refresh methods.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "shop/popups/NewShopConvertModel.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {
class NewShopConvertNetService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::User {
class UserService;
}

namespace VMR::Core::Scenes::Main::NewShop::Services {

// The two conversions' previews, loaded once when the scene starts, and the conversions themselves. A
// conversion reloads neither the previews nor the shop's content.
class NewShopConvertService : public Platform::IInitializable, public Platform::IDisposable {
public:
    // A view of a literal; ConvertAsync builds a std::string from it for the popup.
    static constexpr std::string_view FAILED = "Conversion failed!";
    using Model = Popups::Convert::NewShopConvertModel;

    using Inject = Platform::Deps<Network::NewShopConvertNetService, Transition::Loading::LoadingService,
                                  Transition::NewReward::Service::NewRewardService, Context::Popup::PopupService, Core::Services::User::UserService>;
    NewShopConvertService(Network::NewShopConvertNetService& net, Transition::Loading::LoadingService& loading,
                          Transition::NewReward::Service::NewRewardService& rewards, Context::Popup::PopupService& popup,
                          Core::Services::User::UserService& user)
        : _net(net), _loading(loading), _rewards(rewards), _popup(popup), _user(user) {}
    ~NewShopConvertService() override;

    // Returns without waiting for the previews, so observers have to cope with an empty value at
    // first.
    void Initialize() override;
    // Ends the properties and cancels both sources, so requests still running see a cancelled
    // token.
    void Dispose() override;

    // Absent while unknown: not loaded yet, or its request failed.
    Platform::ReadOnlyReactiveProperty<std::optional<Model>> VudoruToArk() const { return _vudoruToArk.AsReadOnly(); }
    // Independent of the other preview: one may be present while this one is empty.
    Platform::ReadOnlyReactiveProperty<std::optional<Model>> EternalToStaticStones() const { return _eternalToStaticStones.AsReadOnly(); }
    // Completes without touching the property if the token was cancelled during the request.
    Platform::Task<> RefreshVudoruToArkAsync(Platform::CancellationToken token);
    Platform::Task<> RefreshEternalToStaticStonesAsync(Platform::CancellationToken token);
    // Quantity is in units of the source currency.
    void Convert(bool isVudoruToArk, int quantity);
    // The awaitable body of Convert. Awaiting it directly lets a caller supply its own token; on
    // success it finishes only after the rewards display has finished.
    Platform::Task<> ConvertAsync(bool isVudoruToArk, int quantity, Platform::CancellationToken token);

private:
    Network::NewShopConvertNetService& _net;
    Transition::Loading::LoadingService& _loading;
    Transition::NewReward::Service::NewRewardService& _rewards;
    Context::Popup::PopupService& _popup;
    Core::Services::User::UserService& _user;
    Platform::ReactiveProperty<std::optional<Model>> _vudoruToArk;
    Platform::ReactiveProperty<std::optional<Model>> _eternalToStaticStones;
    // Covers the preview requests only; conversions are cancelled through _convertToken.
    std::unique_ptr<Platform::CancellationTokenSource> _initToken;
    // Shared by every conversion of the scene, never renewed.
    std::unique_ptr<Platform::CancellationTokenSource> _convertToken;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
