#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "overlays/layout/LayoutHeaderCurrency.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Models {
class UserModel;
}
namespace VMR::Core::Services::User {
class ICurrentUser;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Scenes::Context::Layout {

class LayoutHeaderController;

// Drives the header from the published header model, the signed-in user's amounts and the token balance,
// and turns clicks on the buyable counters into the layout's buy clicks.
class LayoutHeaderManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "LayoutHeaderManager";

    using Inject = Platform::Deps<Services::Localization::LocalizationService, Services::User::ICurrentUser,
                                  Services::Layout::LayoutService, LayoutHeaderController, Platform::DiContainer>;
    LayoutHeaderManager(Services::Localization::LocalizationService& localization, Services::User::ICurrentUser& user,
                        Services::Layout::LayoutService& layout, LayoutHeaderController& view,
                        Platform::DiContainer& container)
        : _localization(localization), _user(user), _layout(layout), _view(view), _container(container) {}
    ~LayoutHeaderManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnHeaderModelChanged(const std::shared_ptr<const Services::Layout::LayoutHeaderModel>& model);
    void OnHeaderClicked(Services::Layout::LayoutHeaderCurrency currency);
    void OnUserUpdated(const std::shared_ptr<const Models::UserModel>& user);
    void OnVmrTokenCountUpdated(const std::string& balance);
    // The amounts follow the user only once the first refresh has ended, so a stale stored user shows nothing.
    Platform::Task<> FollowUserWhenReadyAsync(Platform::CancellationToken token);
    std::string Shorten(int amount) const;

    Services::Localization::LocalizationService& _localization;
    Services::User::ICurrentUser& _user;
    Services::Layout::LayoutService& _layout;
    LayoutHeaderController& _view;
    Platform::DiContainer& _container;
    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // The amounts last shown and the texts they were formatted with: the same user arriving again
    // formats nothing.
    struct AmountsShown {
        std::array<int, 4> Amounts{};
        std::optional<DTO::TcgCommon::LanguageCode> Language;
        bool TextsReady = false;
        bool operator==(const AmountsShown&) const = default;
    };
    std::optional<AmountsShown> _amountsShown;
};

}  // namespace VMR::Core::Scenes::Context::Layout
