#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Image;
class Material;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

class NewCollectionFilterToggle;

// Fades its images with the selected look of the filter toggle on its own object: alpha 1 when
// selected, 0.2 when not, colours kept. Nothing is set before the first change.
class NewCollectionSubFilterToggleExtra : public Platform::Behaviour {
public:
    static constexpr float SELECTED_ALPHA = 1.0f;
    static constexpr float UNSELECTED_ALPHA = 0.2f;
    NewCollectionSubFilterToggleExtra() = default;
    NewCollectionSubFilterToggleExtra(const NewCollectionSubFilterToggleExtra&) = delete;
    ~NewCollectionSubFilterToggleExtra() override { _subscription.Dispose(); }
    void SetTargetGraphics(std::vector<Platform::Handle<Platform::Image>> images) { _targetGraphics = std::move(images); }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    std::vector<Platform::Handle<Platform::Image>> _targetGraphics;
    Platform::Disposable _subscription;
};

// Greys its images while the watched filter toggle is not selected.
class NewCollectionToggleGreyScaleExtra : public Platform::Behaviour {
public:
    NewCollectionToggleGreyScaleExtra() = default;
    NewCollectionToggleGreyScaleExtra(const NewCollectionToggleGreyScaleExtra&) = delete;
    ~NewCollectionToggleGreyScaleExtra() override { _subscription.Dispose(); }
    void SetParts(NewCollectionFilterToggle* toggle, std::vector<Platform::Handle<Platform::Image>> images,
                  std::shared_ptr<Platform::Material> greyScale);

protected:
    void Start() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    Platform::Handle<NewCollectionFilterToggle> _toggle;
    std::vector<Platform::Handle<Platform::Image>> _imgs;
    std::shared_ptr<Platform::Material> _greyScale;
    Platform::Disposable _subscription;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
