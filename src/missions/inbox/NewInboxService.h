#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Service {

// What the preview list and the single mail view share: the uuid of the open mail (none: the view is
// closed), the removed and claimed mails, and the expiry text both halves show.
class NewInboxService {
public:
    static constexpr std::string_view EXPIRES_KEY = "inbox/expires";
    static constexpr std::string_view DAY_KEY = "common/time/day";
    static constexpr std::string_view DAYS_KEY = "common/time/days";
    static constexpr std::string_view HOUR_KEY = "common/time/hour";
    static constexpr std::string_view HOURS_KEY = "common/time/hours";
    static constexpr std::string_view MINUTE_KEY = "common/time/minute";
    static constexpr std::string_view MINUTES_KEY = "common/time/minutes";
    static constexpr std::string_view SECONDS_KEY = "common/time/seconds";

    using Inject = Platform::Deps<Services::Localization::LocalizationService>;
    explicit NewInboxService(Services::Localization::LocalizationService& localization) : _localization(localization) {}

    Platform::ReadOnlyReactiveProperty<std::optional<std::string>> CurrentSingleMail() const { return _currentSingleMail.AsReadOnly(); }
    // The same uuid again publishes nothing, so an open mail is not reopened.
    void SetCurrentSingleMail(std::optional<std::string> uuid) { _currentSingleMail.SetValue(std::move(uuid)); }
    Platform::Observable<std::string> MailRemovedEvent() const { return _mailRemovedEvent.AsObservable(); }
    void SetMailRemoved(const std::string& uuid) { _mailRemovedEvent.OnNext(uuid); }
    Platform::Observable<std::string> MailClaimedEvent() const { return _mailClaimedEvent.AsObservable(); }
    void SetMailClaimed(const std::string& uuid) { _mailClaimedEvent.OnNext(uuid); }

    // The server sends UTC and the device clock's UTC time is the other end of the span: the device's
    // time zone never shifts the countdown.
    std::string ParseExpirationDate(Utils::DateTime expiry) const;
    // "yyyy-MM-dd" of the UTC date.
    static std::string FormatDate(Utils::DateTime time);

private:
    std::string UnitWord(long long count, std::string_view singular, std::string_view plural) const;

    Services::Localization::LocalizationService& _localization;
    Platform::ReactiveProperty<std::optional<std::string>> _currentSingleMail;
    Platform::Subject<std::string> _mailRemovedEvent;
    Platform::Subject<std::string> _mailClaimedEvent;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Service
