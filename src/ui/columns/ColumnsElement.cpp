/*
 * Finds the Columns above the element and moves the element under one of its columns, in Start and
 * again on resize events. A mobile display overrides the preferred column with the middle one.
 * Listeners hear only of changes of position, and the order inside the columns is redone at the
 * same time.
 */
#include "ui/columns/ColumnsElement.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "systems/device/PlatformSystem.h"
#include "ui/columns/Columns.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::UI {

using Platform::RectTransform;
using Utils::Extensions::TransformExtensions;
using Utils::Logging::Log;

void ColumnsElement::Start() {
    _rect = GetComponent<RectTransform>();
    const std::string path = TransformExtensions::GetHierarchyPath(GetTransform(), true);
    // A missing rect or Columns is only logged here; ChooseColumn then returns early.
    if (!_rect) Log::Error("ColumnsElement " + path + " must be placed in UI", LOG);
    _columns = GetComponentInParent<Columns>(true);
    if (!_columns) Log::Error("ColumnsElement " + path + " must be placed as child of a Columns", LOG);
    if (_platform) {
        _resize = _platform->ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { ChooseColumn(); });
    }
    ChooseColumn();
}

void ColumnsElement::ChooseColumn() {
    Columns* columns = _columns.Get();
    RectTransform* rect = _rect.Get();
    if (!columns || !rect) return;
    // Without a platform service the preferred column is used.
    const bool mobile = _platform && _platform->DisplayPlatform() == Systems::Device::PlatformType::Mobile;
    const ColumnType target = mobile ? ColumnType::Middle : PreferredPosition;
    const ColumnType previous = _position;
    // Stored before the column is looked up, so the position follows the target even when that
    // column is missing and the parent stays as it was.
    _position = target;
    RectTransform* column = nullptr;
    switch (target) {
        case ColumnType::Middle: column = columns->MiddleRect.Get(); break;
        case ColumnType::Left: column = columns->LeftRect.Get(); break;
        case ColumnType::Right: column = columns->RightRect.Get(); break;
    }
    if (column) rect->SetParent(column, false);
    // The position begins as Middle, so a first choice of Middle sends nothing and leaves the
    // sorting to Columns itself.
    if (_position != previous) {
        _columnChange.OnNext(_position);
        columns->SetSiblingsOrder();
    }
}

// Takes the whole object away, children included, not just this component.
void SafeRectDisplayer::Start() { Platform::Destroy(GetGameObject()); }

}  // namespace VMR::Core::UI
