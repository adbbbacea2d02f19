#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

// One tile of the deck list: a locked slot, the new-deck slot, or a deck drawn by the deck picker's tile.
class NewCollectionDeckWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> UnavailableState;
        Platform::Handle<Platform::RectTransform> NewDeckState;
        Platform::Handle<Platform::Button> NewDeckButton;
        Platform::Handle<Platform::RectTransform> FilledDeckState;
        Platform::Handle<Services::Matchmaking::DeckSelectionWidget> FilledDeckWidget;
        Platform::Handle<Platform::RectTransform> FilledDeckWarning;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Locked when not available; the new-deck slot when available and empty; a deck otherwise.
    void SetWidgetState(bool isAvailable, bool isEmpty);
    // The name is the player's text, shown as typed; no blast icon hides the icon.
    void SetData(const std::string& name, int power, std::shared_ptr<Platform::Sprite> box, std::shared_ptr<Platform::Sprite> boxInfo,
                 std::shared_ptr<Platform::Sprite> blast, bool isValid);
    Services::Matchmaking::DeckSelectionWidget* FilledDeckWidget() const { return _parts.FilledDeckWidget.Get(); }
    Platform::Observable<Platform::Unit> CreateNewDeckEvent() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
