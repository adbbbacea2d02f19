#pragma once

#include <memory>
#include <string_view>

#include "contracts/api/records/FUserDashboardInformation.h"
#include "dashboard/DashboardFetchRecord.h"
#include "dashboard/GamemodeType.h"
#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardNetService;

using DashboardInformationPtr = std::shared_ptr<const DTO::TcgApi::FUserDashboardInformation>;

// The home screen's shared state for one entry into it: the last information fetched, the mode whose
// Play was pressed, and the requests its parts send each other to open something.
class DashboardService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "DashboardService";

    using Inject = Platform::Deps<DashboardNetService>;
    explicit DashboardService(DashboardNetService& net) : _net(net) {}
    ~DashboardService() override;

    void Initialize() override;
    void Dispose() override;

    GamemodeType Mode = GamemodeType::Ranked;

    // Null until a fetch succeeds, and never null again after that.
    Platform::ReadOnlyReactiveProperty<DashboardInformationPtr> DashboardInformationRx() const { return _information.AsReadOnly(); }
    Platform::Observable<DashboardShowEvent> ShowEvent() const { return _showEvent.AsObservable(); }
    // After the last attempt of a fetch failed; a cancelled fetch reports nothing.
    Platform::Observable<Platform::Unit> FetchFailedEvent() const { return _fetchFailedEvent.AsObservable(); }

    void Show(DashboardShowEvent evt) { _showEvent.OnNext(evt); }
    // Cancels a fetch still running and starts a new one without waiting for it.
    void FetchDashboard();
    Platform::Task<> FetchDashboardInformationAsync(Platform::CancellationToken token);

    // For tests: the tries of one fetch and the pause between two.
    void SetFetchPolicy(DashboardFetchRecord policy) { _policy = policy; }

private:
    DashboardNetService& _net;
    DashboardFetchRecord _policy;
    Platform::ReactiveProperty<DashboardInformationPtr> _information{nullptr};
    Platform::Subject<DashboardShowEvent> _showEvent;
    Platform::Subject<Platform::Unit> _fetchFailedEvent;
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
