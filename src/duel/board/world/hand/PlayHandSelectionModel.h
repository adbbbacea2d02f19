#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

// One clicked, dragged or selected hand card. The index is where the widget stood when the event came;
// the uuid names the card for good, since a removal or a sort may shift the indices while a command waits.
struct PlayHandSelectionModel {
    int32_t Index = -1;
    std::string CardUuid;
    Platform::Handle<Root::Helpers::PlayCardDisplayer3D> Displayer;
    std::optional<::VMR::Core::UI::DragEvent> Drag;

    bool IsDrag() const { return Drag.has_value(); }
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View
