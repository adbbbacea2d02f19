#include "missions/event/HappeningEventService.h"

#include "missions/event/EventNetService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Event {

using Utils::Extensions::CancellationTokenSourceExtensions;

Platform::Task<> HappeningEventService::FetchEventAwaitable() {
    _fetchToken = CancellationTokenSourceExtensions::Renew(_fetchToken);
    return FetchEventAsync(_fetchToken->Token());
}

Platform::Task<> HappeningEventService::FetchEventAsync(Platform::CancellationToken token) {
    const auto response = co_await _net.GetHappeningEventAsync(token);
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    const auto& events = *response.Data();
    if (events.empty()) co_return;
    // A new record each time: subscribers hear of every answer that names an event, the same one included.
    _eventRx.SetValue(std::make_shared<const DTO::TcgApi::FEventInformations>(events.front()));
}

void HappeningEventService::Dispose() {
    if (_fetchToken) _fetchToken->Dispose();
}

}  // namespace VMR::Core::Services::Event
