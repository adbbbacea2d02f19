#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/models/PlayFieldModel.h"
#include "platform/di/Roles.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The element field that currently covers the board, if any. Fields compare by identity: a new record
// always publishes, even with the same element and turns.
class PlayFieldService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayFieldService";

    using FieldValue = std::shared_ptr<const Models::PlayFieldModel>;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<FieldValue> Field() const { return _field.AsReadOnly(); }

    // None, or a field without a turn left, means that no field covers the board.
    void Set(FieldValue field);

private:
    Platform::ReactiveProperty<FieldValue> _field;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
