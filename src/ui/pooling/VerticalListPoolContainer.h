/*
 * Supplies the measurements of a vertical list to BasePoolContainer: the layout group extensions
 * work out each size from the content's group and the entry template. The group is found on demand
 * and cached, and the sizes read only that cache.
 */
#pragma once

#include "platform/ui/LayoutGroup.h"
#include "ui/pooling/BasePoolContainer.h"
#include "utils/extensions/HorizontalOrVerticalLayoutGroupExtensions.h"

namespace VMR::Core::UI {

// One entry per row, as tall as the template, measured with the vertical layout group on the content.
template <class TEntry, class TModel>
class VerticalListPoolContainer : public BasePoolContainer<TEntry, TModel> {
public:
    VerticalListPoolContainer() = default;
    // The cached group is not copied, so a copy looks up the one on its own content.
    VerticalListPoolContainer(const VerticalListPoolContainer& other) : BasePoolContainer<TEntry, TModel>(other) {}

    Platform::LayoutGroup* LayoutGroup() const override { return List(); }
    int DeductItemCountByRow() const override { return 1; }
    // Reads the cached group without looking it up, so the result is 0 until LayoutGroup() has
    // found one; the width and total height below work the same way.
    float DeductRowHeight() const override {
        const Platform::VerticalLayoutGroup* list = _verticalLayoutGroup.Get();
        return list ? Extensions::DeductRowHeight(*list, TemplateObject(), true) : 0.0f;
    }
    float DeductRowWidth() const override {
        const Platform::VerticalLayoutGroup* list = _verticalLayoutGroup.Get();
        return list ? Extensions::DeductRowWidth(*list, TemplateObject(), true) : 0.0f;
    }
    float DeductTotalHeight(int poolsize, int itemByRow) const override {
        (void)itemByRow;
        const Platform::VerticalLayoutGroup* list = _verticalLayoutGroup.Get();
        return list ? Extensions::DeductTotalHeight(*list, poolsize, TemplateObject()) : 0.0f;
    }

private:
    using Extensions = Utils::Extensions::HorizontalOrVerticalLayoutGroupExtensions;

    const Platform::GameObject* TemplateObject() const {
        const TEntry* entryTemplate = this->Template();
        return entryTemplate ? &entryTemplate->GetGameObject() : nullptr;
    }
    // A lookup that finds no content or no group leaves the handle empty and is tried again on the
    // next call. The cache is mutable because this runs from const methods.
    Platform::VerticalLayoutGroup* List() const {
        if (!_verticalLayoutGroup) {
            if (Platform::RectTransform* content = this->ContentRect()) {
                _verticalLayoutGroup = content->GetGameObject().template GetComponent<Platform::VerticalLayoutGroup>();
            }
        }
        return _verticalLayoutGroup.Get();
    }

    mutable Platform::Handle<Platform::VerticalLayoutGroup> _verticalLayoutGroup;
};

}  // namespace VMR::Core::UI
