/*
 * Writes the time left until an expiry as text, and a time as a plain date. The unit words come
 * from the localization service at each call and no text is kept, so a caller has to ask again to
 * move the countdown on.
 */
#include "missions/inbox/NewInboxService.h"

#include <chrono>
#include <cstdio>

#include "platform/loop/Clock.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Service {

std::string NewInboxService::UnitWord(long long count, std::string_view singular, std::string_view plural) const {
    // Zero takes the plural word, like any count other than 1.
    return _localization.Get(count == 1 ? singular : plural);
}

std::string NewInboxService::ParseExpirationDate(Utils::DateTime expiry) const {
    using namespace std::chrono;
    const auto now = time_point_cast<Utils::Ticks>(Platform::SystemClock::UtcNow());
    // The cast drops fractions of a second, so an expiry half a second ahead already counts as 0
    // and gives an empty text.
    const long long total = duration_cast<seconds>(expiry - now).count();
    // A mail past its expiry has no countdown left to show.
    if (total <= 0) return {};
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const long long days = total / 86400;
    const long long hours = (total % 86400) / 3600;
    const long long minutes = (total % 3600) / 60;
    const long long secs = total % 60;
    const std::string expires = _localization.Get(EXPIRES_KEY);
    // Only the largest unit is shown and it is cut, not rounded: 47 hours read as 1 day.
    if (days >= 1) return expires + " " + std::to_string(days) + " " + UnitWord(days, DAY_KEY, DAYS_KEY);
    if (hours >= 1) return expires + " " + std::to_string(hours) + " " + UnitWord(hours, HOUR_KEY, HOURS_KEY);
    const std::string secondsWord = _localization.Get(SECONDS_KEY);
    if (minutes >= 1)
        return expires + " " + std::to_string(minutes) + " " + UnitWord(minutes, MINUTE_KEY, MINUTES_KEY) + " : " + std::to_string(secs) +
               secondsWord;
    return std::to_string(secs) + secondsWord + " s";
}

std::string NewInboxService::FormatDate(Utils::DateTime time) {
    using namespace std::chrono;
    // floor goes to the earlier midnight, so times before 1970 also land on their own day.
    const year_month_day date{floor<days>(time)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return buffer;
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Service
