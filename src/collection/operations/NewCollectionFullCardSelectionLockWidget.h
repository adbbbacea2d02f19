/*
 * Declares a grid cell that is meant to be copied: BuildTemplate hands out the source cell, and
 * the copy constructor carries its two handles over to each copy. RemapReferences is the override
 * that receives a ReferenceMap for such copied handles.
 */
#pragma once

#include <memory>
#include <string>

#include "cards/CardModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Vector2.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Platform {
class GameObject;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// One pooled cell of the lock grid: a full card with the lock marker the copy will have once the
// selection is validated.
class NewCollectionFullCardSelectionLockWidget : public Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>> {
public:
    using Base = Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>>;

    NewCollectionFullCardSelectionLockWidget() = default;
    // Both handles are taken as they stand, so right after construction a copy names the same
    // displayer and marker as its source. A new handle member has to be added here too, or copies
    // would start with it empty.
    NewCollectionFullCardSelectionLockWidget(const NewCollectionFullCardSelectionLockWidget& other)
        : Base(other), Displayer(other.Displayer), _lockedContainer(other._lockedContainer) {}

    static NewCollectionFullCardSelectionLockWidget& BuildTemplate(std::string name, Platform::Transform& parent,
                                                                   Platform::Vector2 cellSize);

    void SetLocked(bool isLocked);
    void SetLockedContainer(Platform::GameObject* container) { _lockedContainer = container; }

    Platform::Handle<Services::Cards::NewCardUIDisplayer> Displayer;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::GameObject> _lockedContainer;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
