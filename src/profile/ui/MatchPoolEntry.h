/*
 * Ties a pooled row to the widget that draws it and defines the shared, read-only duel model that
 * rows receive.
 */
#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "profile/logic/MatchModel.h"
#include "profile/ui/MatchWidget.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using MatchModelPtr = std::shared_ptr<const Logic::MatchModel>;

// One pooled row of the match history, shown by its widget.
class MatchPoolEntry : public Core::UI::BasePoolEntry<MatchModelPtr> {
public:
    MatchPoolEntry() = default;
    // The copy starts with its source's widget handle; RemapReferences is what can redirect it to
    // the copy's own widget.
    MatchPoolEntry(const MatchPoolEntry& other) : Core::UI::BasePoolEntry<MatchModelPtr>(other), Widget(other.Widget) {}

    Platform::Handle<MatchWidget> Widget;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override {
        // The base class remaps its own references first.
        Core::UI::BasePoolEntry<MatchModelPtr>::RemapReferences(map);
        map.RemapAll(Widget);
    }
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
