/*
 * Pairs a card displayer with an empty flag that the deck controller uses to hand out slots; the
 * two are independent, so neither changes the other.
 */
#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Core::Services::Cards {
class SquareCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// One of the deck page's thirty card slots.
class NewCollectionDeckCardSlotWidget : public Platform::Behaviour {
public:
    void SetCardDisplayer(Services::Cards::SquareCardUIDisplayer* displayer);
    Services::Cards::SquareCardUIDisplayer* CardDisplayer() const;

    void SetIsEmpty(bool isEmpty) { _isEmpty = isEmpty; }
    // Changes the flag alone: the picture stays until the displayer is told to draw empty.
    void Clear() { _isEmpty = true; }
    bool IsEmpty() const { return _isEmpty; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Services::Cards::SquareCardUIDisplayer> _cardDisplayer;
    // True from the start, so a new slot can be handed out before any Clear.
    bool _isEmpty = true;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
