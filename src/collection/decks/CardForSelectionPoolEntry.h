/*
 * Defines a pool entry that adds a handle to its selection card, and carries that handle through
 * cloning.
 */
#pragma once

#include <memory>

#include "cards/CardModel.h"
#include "cards/display/CardForSelectionUIDisplayer.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// One pooled cell of the showcase list, shown by its selection card.
class CardForSelectionPoolEntry : public Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>> {
public:
    using Base = Core::UI::BasePoolEntry<std::shared_ptr<Services::Cards::CardModel>>;

    CardForSelectionPoolEntry() = default;
    // The copied handle still names the source entry's card until RemapReferences redirects it.
    CardForSelectionPoolEntry(const CardForSelectionPoolEntry& other) : Base(other), Displayer(other.Displayer) {}

    Platform::Handle<Services::Cards::CardForSelectionUIDisplayer> Displayer;

protected:
    // The base remaps its own references first; without the second call a clone would drive the
    // template's card.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map.RemapAll(Displayer);
    }
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
