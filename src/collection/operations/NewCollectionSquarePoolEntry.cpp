/*
 * Builds the template of a grid cell and keeps a copied entry pointing at its own parts.
 * `BuildTemplate` leaves `AddControl` unset, so a grid that wants one has to assign it.
 */
#include "collection/operations/NewCollectionSquarePoolEntry.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

NewCollectionSquarePoolEntry& NewCollectionSquarePoolEntry::BuildTemplate(std::string name, Platform::Transform& parent,
                                                                          Platform::Vector2 cellSize) {
    Platform::RectTransform& cell = Platform::RectTransform::Create(std::move(name), parent);
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetSizeDelta(cellSize);
    auto& entry = cell.GetGameObject().AddComponent<NewCollectionSquarePoolEntry>();
    auto& widget = SquareSelectionWidget::Build("SquareSelection", cell, cellSize);
    entry.Displayer = &widget;
    entry.SetContent(&widget.GetGameObject());
    return entry;
}

// The copy constructor takes over the source's handles, so both are remapped here. A further
// handle member needs adding in both places.
void NewCollectionSquarePoolEntry::RemapReferences(const Platform::ReferenceMap& map) {
    Base::RemapReferences(map);
    map.RemapAll(Displayer, AddControl);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
