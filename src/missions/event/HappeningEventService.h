#pragma once

#include <memory>

#include "contracts/api/records/FEventInformations.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Event {

class EventNetService;

using EventInformationsPtr = std::shared_ptr<const DTO::TcgApi::FEventInformations>;

// The current live event, fetched on demand by the dashboard. Once an event is seen it stays current for
// the run unless a later answer names another: an empty answer, a failure and a cancellation change nothing.
class HappeningEventService {
public:
    using Inject = Platform::Deps<EventNetService>;
    explicit HappeningEventService(EventNetService& net) : _net(net) {}

    // Null until a fetch has found an event.
    Platform::ReadOnlyReactiveProperty<EventInformationsPtr> EventRx() const { return _eventRx.AsReadOnly(); }

    // Cancels a fetch still running, so only the latest one can change the event.
    Platform::Task<> FetchEventAwaitable();
    Platform::Task<> FetchEventAsync(Platform::CancellationToken token);

    // Leaves a running fetch alone: it is only ever cancelled by the next one.
    void Dispose();

private:
    EventNetService& _net;
    Platform::ReactiveProperty<EventInformationsPtr> _eventRx{nullptr};
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
};

}  // namespace VMR::Core::Services::Event
