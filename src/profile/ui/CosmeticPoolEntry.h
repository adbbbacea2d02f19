/*
 * Ties a cosmetic model to the widget that shows it, and carries that link over when the cell is
 * cloned.
 */
#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "profile/logic/CosmeticModel.h"
#include "profile/ui/ProfileCosmeticWidget.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using CosmeticModelPtr = std::shared_ptr<const Logic::CosmeticModel>;

// One pooled cell of a cosmetic grid, shown by its widget.
class CosmeticPoolEntry : public Core::UI::BasePoolEntry<CosmeticModelPtr> {
public:
    CosmeticPoolEntry() = default;
    // The copy starts out with the original's widget handle; RemapReferences is what points it at
    // the clone's own.
    CosmeticPoolEntry(const CosmeticPoolEntry& other) : Core::UI::BasePoolEntry<CosmeticModelPtr>(other), Widget(other.Widget) {}

    Platform::Handle<UI::ProfileCosmeticWidget> Widget;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override {
        // The base remaps its references too; leaving this call out would keep them on the
        // original.
        Core::UI::BasePoolEntry<CosmeticModelPtr>::RemapReferences(map);
        map.RemapAll(Widget);
    }
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
