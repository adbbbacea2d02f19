#pragma once

#include <functional>
#include <string>

#include "platform/task/Tasks.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

// The one countdown loop of the shop's texts (sales, restocks, the daily reset).
class NewShopCountdown {
public:
    static constexpr int LONG_SPAN_DAYS = 30;

    // The first text at once, then one a second, each from the span measured before the previous wait;
    // ends quietly once the end has passed or the token is cancelled, leaving the last text.
    static Platform::Task<> UpdateTimeAsync(Core::Services::Time::TimeService& time, Core::Services::Localization::LocalizationService& localization,
                                            Utils::DateTime end, std::function<void(const std::string&)> callback,
                                            Platform::CancellationToken token);
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
