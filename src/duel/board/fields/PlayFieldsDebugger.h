#pragma once

#include <optional>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayFieldService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields {

// A development aid of editor runs: sets a field of one turn, or none, by hand.
class PlayFieldsDebugger : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Root::Gameplay::Services::PlayFieldService>;
    void Construct(Root::Gameplay::Services::PlayFieldService& field) { _field = &field; }

    PlayFieldsDebugger() = default;
    PlayFieldsDebugger(const PlayFieldsDebugger&) = default;

    void MockField(std::optional<DTO::TcgCommon::CardElement> element);

private:
    Root::Gameplay::Services::PlayFieldService* _field = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields
