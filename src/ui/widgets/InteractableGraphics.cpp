/*
 * Fades a widget's graphics by setting their alpha, gathering them from the owner on first use if
 * no list was set.
 */
#include "ui/widgets/InteractableGraphics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace VMR::Core::UI {

void InteractableGraphics::Apply(const Platform::Component& owner, const Platform::Button* button, bool interactable) {
    // Collected once, even if nothing was found; children added later are not picked up.
    if (!_known) {
        for (Platform::Graphic* graphic : owner.GetComponentsInChildren<Platform::Graphic>(true)) {
            _graphics.emplace_back(graphic);
        }
        _known = true;
    }
    for (const auto& handle : _graphics) {
        Platform::Graphic* graphic = handle.Get();
        if (!graphic) continue;
        if (button && &graphic->GetGameObject() == &button->GetGameObject()) continue;
        Platform::Color color = graphic->GetColor();
        // Overwrites the alpha outright, so a graphic's earlier transparency is not restored.
        color.a = interactable ? 1.0f : DIMMED_ALPHA;
        graphic->SetColor(color);
    }
}

void InteractableGraphics::Remap(const Platform::ReferenceMap& map) { map.Remap(_graphics); }

}  // namespace VMR::Core::UI
