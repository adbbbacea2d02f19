/*
 * Answers a pool's measuring questions from the grid layout group on its content, which is kept
 * once found. LayoutGroup() does the lookup, while the measuring methods read only the kept
 * handle. It therefore has to be called first, or they return their fallbacks: one item per row
 * and zero sizes.
 */
#pragma once

#include "platform/ui/GridLayoutGroup.h"
#include "ui/pooling/BasePoolContainer.h"
#include "utils/extensions/GridLayoutExtensions.h"

namespace VMR::Core::UI {

// Rows of cells, measured from the grid layout group on the content.
template <class TEntry, class TModel>
class GridPoolContainer : public BasePoolContainer<TEntry, TModel> {
public:
    GridPoolContainer() = default;
    // The grid handle is not copied: the copy starts without one and looks it up at its own
    // LayoutGroup() call.
    GridPoolContainer(const GridPoolContainer& other) : BasePoolContainer<TEntry, TModel>(other) {}

    Platform::LayoutGroup* LayoutGroup() const override { return Grid(); }
    int DeductItemCountByRow() const override {
        const Platform::GridLayoutGroup* grid = _gridLayoutGroup.Get();
        return grid ? Utils::Extensions::GridLayoutExtensions::DeductItemCountByRow(*grid) : 1;
    }
    // Distance from one row's top to the next, so the spacing counts: cell height 50 and spacing
    // 10 give 60.
    float DeductRowHeight() const override {
        const Platform::GridLayoutGroup* grid = _gridLayoutGroup.Get();
        return grid ? grid->CellSize().y + grid->Spacing().y : 0.0f;
    }
    // Gaps lie only between cells, so the last one comes off: three cells of 100 with spacing 10
    // give 110 * 3 - 10 = 320.
    float DeductRowWidth() const override {
        const Platform::GridLayoutGroup* grid = _gridLayoutGroup.Get();
        if (!grid) return 0.0f;
        return (grid->CellSize().x + grid->Spacing().x) * static_cast<float>(DeductItemCountByRow()) - grid->Spacing().x;
    }
    float DeductTotalHeight(int poolsize, int itemByRow) const override {
        const Platform::GridLayoutGroup* grid = _gridLayoutGroup.Get();
        return grid ? Utils::Extensions::GridLayoutExtensions::DeductTotalHeight(*grid, poolsize, itemByRow) : 0.0f;
    }

private:
    Platform::GridLayoutGroup* Grid() const {
        // A lookup that found nothing is tried again on the next call.
        if (!_gridLayoutGroup) {
            if (Platform::RectTransform* content = this->ContentRect()) {
                _gridLayoutGroup = content->GetGameObject().template GetComponent<Platform::GridLayoutGroup>();
            }
        }
        return _gridLayoutGroup.Get();
    }

    mutable Platform::Handle<Platform::GridLayoutGroup> _gridLayoutGroup;
};

}  // namespace VMR::Core::UI
