/*
 * Enters and leaves the matchmaking queue through the duel network service and remembers locally
 * whether the player is in it. Joining runs local checks, sends the ranked or event request, and
 * sets the flag only on a confirmed entry; otherwise it returns a text built from the server's
 * first error or a fixed fallback. Leaving needs that flag and clears it once the server agrees.
 */
#include "matchmaking/QueueService.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "contracts/helpers/StringUtils.h"
#include "duel/client/DuelNetService.h"
#include "platform/loop/Clock.h"
#include "shell/localization/LocalizationService.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Matchmaking {

namespace {

// "dd/MM/yyyy HH:mm" in the device's local time; none for a value that is not a date-time text.
std::optional<std::string> LocalBanEnd(const boost::json::value& value) {
    const auto* text = value.if_string();
    Utils::DateTime utc;
    if (!text || !Utils::DateTimeFormat::TryParseIso8601(std::string_view(text->data(), text->size()), utc)) return std::nullopt;
    // The offset is added before the day is split off, so the date follows the local clock: at
    // three hours ahead, 21:59:40 gives 00:59 on the next day. Seconds are cut, not rounded.
    const auto local = std::chrono::floor<std::chrono::minutes>(utc + Platform::SystemClock::LocalOffset());
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{local - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()));
    return std::string(buffer);
}

}  // namespace

QueueService::QueueService(Duel::DuelNetService& net, Localization::LocalizationService& localization)
    : _net(&net), _localization(&localization) {}

Platform::Task<std::optional<std::string>> QueueService::JoinAsync(std::string deckUuid, bool isRanked,
                                                                   Platform::CancellationToken token) {
    if (Utils::StringUtils::IsBlank(deckUuid)) co_return std::string("Given deck uuid is null or empty!");
    if (_isInQueue) co_return std::string("Already in queue!");
    // Set before the request, so it describes this attempt even if the server refuses it.
    _isRanked = isRanked;
    auto request = isRanked ? _net->EnterRankedQueueAsync(std::move(deckUuid), token)
                            : _net->EnterEventQueueAsync(std::move(deckUuid), token);
    const auto response = co_await request;
    // Success alone is not enough; the answer's data must also be true.
    if (response.IsSuccess() && response.Data()) {
        _isInQueue = true;
        co_return std::nullopt;
    }
    if (response.HasErrors()) {
        auto text = GetLocalizedError(response.Errors().get());
        if (!Utils::StringUtils::IsBlank(text)) co_return text;
    }
    // Reached when the refusal carries no errors or their text is blank, so the caller still gets
    // something to show.
    _log.Error("Error " + std::string(REFUSED_TEXT) + " occured when entering queue.");
    co_return std::string(REFUSED_TEXT);
}

std::string QueueService::GetLocalizedError(const std::vector<Systems::Network::Http::NetworkError>* errors) {
    // The empty text makes JoinAsync use its fallback.
    if (!errors || errors->empty()) return {};
    const auto& error = errors->front();
    const std::string key = "error/" + error.Message;
    std::string text;
    const boost::json::value* ban = nullptr;
    if (error.Details) {
        const auto found = error.Details->find(std::string(BAN_UNLOCK_KEY));
        if (found != error.Details->end()) ban = &found->second;
    }
    if (ban) {
        const auto end = LocalBanEnd(*ban);
        if (!end) _log.Warning("The matchmaking ban end is not a date-time; it is left out of the text.");
        // An unreadable ban end is passed as an empty argument, so the message still appears.
        text = _localization->Get(key, {end.value_or("")});
    } else {
        text = _localization->Get(key);
    }
    // With no usable translation the message itself is made readable: "deck-not-valid" becomes
    // "Deck not valid".
    if (Utils::StringUtils::IsBlank(text)) {
        text = error.Message;
        for (auto& c : text)
            if (c == '-') c = ' ';
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    _log.Error("Error " + text + " occured when entering queue.");
    return text;
}

Platform::Task<bool> QueueService::LeaveAsync(Platform::CancellationToken token) {
    if (!_isInQueue) {
        _log.Error("Not in queue!");
        co_return false;
    }
    auto request = _net->LeaveQueueAsync(std::move(token));
    const auto response = co_await request;
    // A failure whose data is true is the server saying the player is in no queue: the leave is done.
    if (!response.IsSuccess() && !(response.Status() == Systems::Network::Http::NetworkResponseStatus::Failure && response.Data())) {
        _log.Error("Leave queue request failed!");
        co_return false;
    }
    // Only a successful answer with false data gets here; the flag stays set, so leaving can be
    // tried again.
    if (!response.Data()) {
        _log.Error("Server refused queue leave!");
        co_return false;
    }
    _isInQueue = false;
    co_return true;
}

}  // namespace VMR::Core::Services::Matchmaking
