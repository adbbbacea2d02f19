#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The switch of the board's point lights, which the hack blast turns off while it plays.
class PlayLightsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    PlayLightsService();
    ~PlayLightsService() override;

    void Initialize() override;
    void Dispose() override;

    // Visible from the start; subscribers hear only changes.
    Platform::ReadOnlyReactiveProperty<bool> ArePointLightsVisibles() const {
        return _arePointLightsVisibles->AsReadOnly();
    }
    void SetPointLightsVisibles(bool areVisibles) { _arePointLightsVisibles->SetValue(areVisibles); }

private:
    std::unique_ptr<Platform::ReactiveProperty<bool>> _arePointLightsVisibles;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
