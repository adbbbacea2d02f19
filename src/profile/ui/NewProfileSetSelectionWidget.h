/*
 * Shows one sprite in one image, and passes its handle through RemapReferences when it is cloned
 * as the carousel's template.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

// One box of the set carousel: the set's box picture.
class NewProfileSetSelectionWidget : public Platform::Behaviour {
public:
    NewProfileSetSelectionWidget() = default;
    // Copies the image handle as it stands; RemapReferences is where the map gets to replace it.
    NewProfileSetSelectionWidget(const NewProfileSetSelectionWidget& other) : Platform::Behaviour(other), _box(other._box) {}

    void SetBox(Platform::Image* box) { _box = box; }
    void SetData(std::shared_ptr<Platform::Sprite> sprite) {
        // Without an image the sprite is simply dropped.
        if (auto* box = _box.Get()) box->SetSprite(std::move(sprite));
    }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_box); }

private:
    Platform::Handle<Platform::Image> _box;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
