#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "systems/env/EnvVariables.h"

namespace VMR::Core::Scenes::Common::UI {

// Shows its object exactly when the build's external-test flag equals the chosen state.
class ExternalTestObjectSetter : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Systems::Env::EnvVariables>;

    ExternalTestObjectSetter() = default;
    ExternalTestObjectSetter(const ExternalTestObjectSetter& other) = default;

    void Construct(Systems::Env::EnvVariables& env) { _env = &env; }
    bool StateExternalTest = false;

protected:
    void Start() override;

private:
    Systems::Env::EnvVariables* _env = nullptr;
};

}  // namespace VMR::Core::Scenes::Common::UI
