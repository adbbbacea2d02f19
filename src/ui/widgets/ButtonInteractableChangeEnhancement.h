/*
 * Adds to the base button a list of child graphics and a flag that says whether it has been
 * gathered, which the overridden transition checks before it tints them.
 */
#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace VMR::Core::Scenes::Common::UI {

// A button whose colour tint reaches every graphic under it, not only its target graphic.
class ButtonInteractableChangeEnhancement : public Platform::Button {
public:
    ButtonInteractableChangeEnhancement() = default;
    // Leaves the list empty and the flag false, so a copy gathers its own children in its Start.
    ButtonInteractableChangeEnhancement(const ButtonInteractableChangeEnhancement& other) : Platform::Button(other) {}

    // A live view: gathering again changes the contents behind this reference.
    const std::vector<Platform::Handle<Platform::Graphic>>& ChildGraphics() const { return _childGraphics; }

protected:
    void Start() override;
    void DoStateTransition(SelectionState state, bool instant) override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        Platform::Button::RemapReferences(map);
        map.Remap(_childGraphics);
    }

private:
    void Collect();

    std::vector<Platform::Handle<Platform::Graphic>> _childGraphics;
    bool _collected = false;
};

}  // namespace VMR::Core::Scenes::Common::UI
