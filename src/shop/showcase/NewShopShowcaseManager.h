#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "shop/content/NewShopContentModel.h"
#include "utils/DateTime.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::NewShop::Services {
class NewShopBuyService;
class NewShopContentService;
}  // namespace VMR::Core::Scenes::Main::NewShop::Services
namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View {
class NewShopShowcaseController;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::Logic {

// Shows the content's SHOWCASE section as a carousel that wraps both ways, runs each bundle's countdown
// to the end of its sale and hands a bundle's buy click to the buy popup. Every new content rebuilds it
// and stops the previous content's countdowns first.
class NewShopShowcaseManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewShopShowcaseManager";

    using Inject = Platform::Deps<Core::Services::Cards::RewardDisplayService, Services::NewShopContentService, Services::NewShopBuyService,
                                  View::NewShopShowcaseController, Core::Services::Time::TimeService,
                                  Core::Services::Localization::LocalizationService>;
    NewShopShowcaseManager(Core::Services::Cards::RewardDisplayService& rewards, Services::NewShopContentService& content,
                           Services::NewShopBuyService& buy, View::NewShopShowcaseController& view, Core::Services::Time::TimeService& time,
                           Core::Services::Localization::LocalizationService& localization)
        : _rewards(rewards), _content(content), _buy(buy), _view(view), _time(time), _localization(localization) {}
    ~NewShopShowcaseManager() override;

    void Initialize() override;
    void Dispose() override;

    // The first text at once, then one a second, each from the span measured before the previous wait;
    // ends quietly once the end has passed or the token is cancelled, leaving the last text.
    Platform::Task<> UpdateTimeAsync(Utils::DateTime end, std::function<void(const std::string&)> callback, Platform::CancellationToken token);

private:
    void OnContent(const Common::Models::NewShopContentPtr& content);
    void Select(int index);

    Core::Services::Cards::RewardDisplayService& _rewards;
    Services::NewShopContentService& _content;
    Services::NewShopBuyService& _buy;
    View::NewShopShowcaseController& _view;
    Core::Services::Time::TimeService& _time;
    Core::Services::Localization::LocalizationService& _localization;
    std::unique_ptr<Platform::CancellationTokenSource> _contentToken;
    Platform::CompositeDisposable _disposables;
    std::vector<Common::Models::NewShopItemModel> _items;
    int _index = 0;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::Logic
