/*
 * Ties one grid cell to the card view that displays its model; the model itself is handled by the
 * base class.
 */
#pragma once

#include <memory>

#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/Handle.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Transition::OpeningResult {

// One cell of the opening summary's grid: a compact card view.
class OpeningPoolEntry : public UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>> {
public:
    OpeningPoolEntry() = default;
    // The handle is copied as it stands, so the copy names the source's card until RemapReferences
    // runs over it.
    OpeningPoolEntry(const OpeningPoolEntry& other) : UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>>(other), Card(other.Card) {}

    Platform::Handle<Services::Cards::NewCardUIDisplayer> Card;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override {
        // Without the base call, the base's own references would be left out.
        UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>>::RemapReferences(map);
        map.RemapAll(Card);
    }
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
