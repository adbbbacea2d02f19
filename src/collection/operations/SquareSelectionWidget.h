#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Cards {
class SquareCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// The square card of one pooled grid cell; the grids paint into `SquareDisplayer` and read its clicks.
class SquareSelectionWidget : public Platform::Behaviour {
public:
    SquareSelectionWidget() = default;
    SquareSelectionWidget(const SquareSelectionWidget& other) : Platform::Behaviour(other), SquareDisplayer(other.SquareDisplayer) {}

    // A cell-sized widget under `parent` holding the laid-out square card, scaled to the cell.
    static SquareSelectionWidget& Build(std::string name, Platform::Transform& parent, Platform::Vector2 cellSize);

    Services::Cards::SquareCardUIDisplayer* Square() const { return SquareDisplayer.Get(); }

    Platform::Handle<Services::Cards::SquareCardUIDisplayer> SquareDisplayer;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
