/*
 * Declares the object that runs the free-reward slots: fetching the data, claiming a slot and
 * counting a slot down are separate coroutines, and each is handed a cancellation token by value.
 * The services and the view come in by reference and stay owned elsewhere, while the token sources
 * and the current claim belong to the manager.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Claimable {
class ClaimableService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Loot::Service {
class LootUnlockerNetService;
}

namespace VMR::Core::Scenes::Main::Dashboard {

namespace UI {
class IncubatorUIController;
class IncubatorWidget;
}  // namespace UI

// The home screen's free-reward slots: one tile per slot, a countdown for a filling one, a floating chest
// to collect for a ready one; every fetch tells the footer whether any slot is ready.
class IncubatorManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "IncubatorManager";

    using Inject = Platform::Deps<UI::IncubatorUIController, Loot::Service::LootUnlockerNetService, Services::Localization::LocalizationService,
                                  Services::Claimable::ClaimableService, Platform::DiContainer>;
    IncubatorManager(UI::IncubatorUIController& view, Loot::Service::LootUnlockerNetService& net,
                     Services::Localization::LocalizationService& localization, Services::Claimable::ClaimableService& claimable,
                     Platform::DiContainer& container);
    ~IncubatorManager() override;

    void Initialize() override;
    void Dispose() override;

    void FetchData();
    void ClaimIncubator(const std::string& uuid);
    // An empty optional means no claim was ever started, and a finished task left in the field
    // also reads as not claiming, so nothing has to clear the field for this to turn false again.
    bool IsClaiming() const { return _claimTask && !_claimTask->IsCompleted(); }

private:
    Platform::Task<> FetchDataAsync(Platform::CancellationToken token);
    // Takes the uuid by value, unlike ClaimIncubator: the coroutine keeps its own copy across
    // suspensions, when the caller's string may already be gone.
    Platform::Task<> ClaimIncubatorAsync(std::string uuid, Platform::CancellationToken token);
    // The tile comes as a handle because it can be destroyed while the countdown is suspended; a
    // raw pointer could not tell.
    Platform::Task<> RefreshCooldownAsync(std::chrono::milliseconds duration, Utils::DateTime start, Platform::Handle<UI::IncubatorWidget> tile,
                                          Platform::CancellationToken token);
    Utils::DateTime ServerNow() const;
    template <class T>
    T* Find() const;

    // These are plain references, so the objects behind them must outlive the manager.
    UI::IncubatorUIController& _view;
    Loot::Service::LootUnlockerNetService& _net;
    Services::Localization::LocalizationService& _localization;
    Services::Claimable::ClaimableService& _claimable;
    Platform::DiContainer& _container;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    std::optional<Platform::Task<>> _claimTask;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
