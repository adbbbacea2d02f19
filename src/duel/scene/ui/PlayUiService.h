#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/math/Vector3.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::Play::Root::UI {

// The small UI state the duel's sub-scenes share: which HUD panels are open, the discard zone and its
// click, the duel toasts and where the discard vortex stands in the world.
class PlayUiService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayUiService";

    PlayUiService();
    ~PlayUiService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<bool> IsHeptagramVisible() const { return _isHeptagramVisible->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> AreLogsVisibles() const { return _areLogsVisibles->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> AreEmotesVisible() const { return _areEmotesVisible->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> AreBlastsVisible() const { return _areBlastsVisible->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsDiscardHovered() const { return _isDiscardHovered->AsReadOnly(); }
    Platform::Observable<Platform::Unit> DiscardClickEvent() const { return _discardClickEvent->AsObservable(); }
    Platform::Observable<std::string> ToastEvent() const { return _toastEvent->AsObservable(); }

    void SetHeptagramVisible(bool isVisible) { _isHeptagramVisible->SetValue(isVisible); }
    void SetLogsVisibles(bool areVisible) { _areLogsVisibles->SetValue(areVisible); }
    void SetEmotesVisible(bool areVisibles) { _areEmotesVisible->SetValue(areVisibles); }
    void SetBlastsVisible(bool areVisibles) { _areBlastsVisible->SetValue(areVisibles); }
    void SetDiscardHovered(bool isHovered) { _isDiscardHovered->SetValue(isHovered); }
    void Discard();
    void Toast(std::string message);

    // Kept by the footer at its discard widget; read by the hand when it bends a discarded card there.
    Platform::Vector3 VortexPosition{};

private:
    // Made with the service, so a sub-scene that reads before the root's start finds the initial values.
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isHeptagramVisible;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _areLogsVisibles;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _areEmotesVisible;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _areBlastsVisible;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isDiscardHovered;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _discardClickEvent;
    std::unique_ptr<Platform::Subject<std::string>> _toastEvent;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::UI
