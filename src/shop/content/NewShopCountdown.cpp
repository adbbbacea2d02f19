/*
 * Feeds a callback with the text of the time left, measured against the server's time.
 */
#include "shop/content/NewShopCountdown.h"

#include <chrono>

#include "account/TimeService.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewShop::Common::Logic {

using namespace Platform;

Task<> NewShopCountdown::UpdateTimeAsync(Core::Services::Time::TimeService& time, Core::Services::Localization::LocalizationService& localization,
                                         Utils::DateTime end, std::function<void(const std::string&)> callback, CancellationToken token) {
    const auto suffix = localization.GetDurationShortenedSuffix();
    auto span = end - time.ServerUtcNow();
    try {
        while (true) {
            std::string text;
            // Strictly more than 30 days: 30 days and an hour give the fixed text, while exactly
            // 30 days still go to the formatter.
            if (span > std::chrono::days(LONG_SPAN_DAYS))
                text = "30+ " + localization.Get("common/time/days");
            else
                text = Utils::StringUtils::FormatTimeShortened(std::chrono::duration_cast<std::chrono::milliseconds>(span),
                                                               localization.CurrentCulture(), suffix);
            callback(text);
            // Taken before the wait, so the check below sees a value one wait old. With 0.5
            // seconds left here the loop goes round once more; the next measure is about -0.5, and
            // the loop ends after that wait.
            span = end - time.ServerUtcNow();
            co_await Delay(1.0, false, token);
            if (token.IsCancellationRequested() || span < Utils::Ticks::zero()) co_return;
        }
    } catch (const OperationCanceledException&) {
    }
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Common::Logic
