/*
 * Declares the view as a thin layer over a set of handles: the scene builder fills them once
 * through SetParts, and the manager then works through the named methods without knowing the UI
 * tree. It holds no card data and makes no decisions of its own.
 */
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

class NewCollectionnCardStackPoolContainer;

// The card stack's view: the grid of one design's copies, their count, the shred button, the spinner
// and the no-cards panel.
class NewCollectionCardStackUIController : public Platform::Behaviour {
public:
    // Filled by the scene builder and moved in as a whole. The members are handles because the
    // objects belong to the scene and can be gone before the view is.
    struct Parts {
        Platform::Handle<NewCollectionnCardStackPoolContainer> Pooler;
        Platform::Handle<Platform::Button> ShredBtn;
        Platform::Handle<Platform::RectTransform> LoadingSpinner;
        // In the built scene this is the object the controller itself sits on, so hiding the
        // canvas also deactivates the controller's own object.
        Platform::Handle<Platform::RectTransform> Canvas;
        Platform::Handle<Platform::RectTransform> NoCardsFoundRect;
        Platform::Handle<Platform::Text> CardCount;
    };

    NewCollectionCardStackUIController() = default;
    NewCollectionCardStackUIController(const NewCollectionCardStackUIController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ShredEvent() const;
    void SetCanvasVisible(bool visible);
    void EnableLoading(bool state);
    void EnableShred(bool enable);
    void ShowShredButton(bool show);
    void ShowNoCardsFount(bool show);
    void SetCardCount(const std::string& count);
    // The manager uses the pool directly, to fill it and to listen for clicks, instead of through
    // methods here.
    NewCollectionnCardStackPoolContainer* Pooler() const;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
