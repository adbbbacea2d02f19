/*
 * Declares a card view that works purely on handles given to it through SetParts. The owner fills
 * Parts first, then subscribes to the button events and switches the tags and the frame, all of
 * which read those handles at the time of the call.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::Services::Cards {

class NewCardUIDisplayer;

// A product card: a full UI card with lore, shop, craft and merge tags and buttons.
class ProductUIDisplayer : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> LoreTag, ShopTag, CraftTag, MergeTag;
        Platform::Handle<Platform::GameObject> BorderContainer, ColorContainer, GradeContainer;
        Platform::Handle<Platform::Button> LoreBtn, CraftBtn, MergeBtn, ShopBtn;
        Platform::Handle<NewCardUIDisplayer> CardDisplayer;
    };
    // Replaces the whole set at once: a handle left unset in the argument is unset afterwards, not
    // kept from before.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    NewCardUIDisplayer* CardDisplayer() const { return _parts.CardDisplayer.Get(); }

    // Each call builds a new stream from the current button.
    Platform::Observable<Platform::Unit> LoreEvent() const;
    Platform::Observable<Platform::Unit> CraftEvent() const;
    Platform::Observable<Platform::Unit> MergeEvent() const;
    Platform::Observable<Platform::Unit> ShopEvent() const;

    void SetFrameDisplayFull();
    void SetFrameDisplayNone();
    void SetFrameDisplaySimplified();
    void EnableLore(bool state);
    void EnableShop(bool state);
    void EnableCraft(bool state);
    void EnableMerge(bool state);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // Sets the border, color and grade containers to one common state.
    void SetFrame(bool shown);

    Parts _parts;
};

}  // namespace VMR::Core::Services::Cards
