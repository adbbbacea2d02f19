/*
 * Two small behaviours that restyle images when a filter toggle's enable state changes, one
 * through alpha and one through the material. Each keeps a single subscription, and its callback
 * goes through the image handles at every change, skipping images that are gone.
 */
#include "collection/shell/filters/NewCollectionToggleExtras.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/widgets/NewCollectionFilterToggle.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

void NewCollectionSubFilterToggleExtra::Awake() {
    auto* toggle = GetGameObject().GetComponent<NewCollectionFilterToggle>();
    if (!toggle) {
        Utils::Logging::Log::Error("No New Collection Filter Toggle found on object " + GetGameObject().Name(), "NewCollectionSubFilterToggleExtra");
        return;
    }
    // The image list is read at each change, not captured, so SetTargetGraphics may also be called
    // after Awake.
    _subscription = toggle->EnableStateChanged().Subscribe([this](bool selected) {
        for (const auto& handle : _targetGraphics)
            if (auto* image = handle.Get()) {
                auto color = image->GetColor();
                color.a = selected ? SELECTED_ALPHA : UNSELECTED_ALPHA;
                image->SetColor(color);
            }
    });
}

void NewCollectionToggleGreyScaleExtra::SetParts(NewCollectionFilterToggle* toggle, std::vector<Platform::Handle<Platform::Image>> images,
                                                 std::shared_ptr<Platform::Material> greyScale) {
    _toggle = toggle;
    _imgs = std::move(images);
    _greyScale = std::move(greyScale);
}

// Needs SetParts to have run before; with no toggle it returns without logging. A later SetParts
// changes the images and the material used, but the subscription stays with the first toggle.
void NewCollectionToggleGreyScaleExtra::Start() {
    auto* toggle = _toggle.Get();
    if (!toggle) return;
    _subscription = toggle->EnableStateChanged().Subscribe([this](bool selected) {
        for (const auto& handle : _imgs)
            if (auto* image = handle.Get()) image->SetMaterial(selected ? nullptr : _greyScale);
    });
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
