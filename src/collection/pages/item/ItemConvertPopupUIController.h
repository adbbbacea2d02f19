#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

// The mint popup of the item page: the price of the mint and the time to its next refresh.
class ItemConvertPopupUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Button> ConfirmButton, CancelButton, BackgroundButton;
        Platform::Handle<Platform::Text> PriceText, RefreshTimeText;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    // The cancel button and the background.
    Platform::Observable<Platform::Unit> CancelEvent() const;
    void Show(bool shown);
    void SetMintPrice(const std::string& text);
    void SetRefreshTime(const std::string& text);
    void EnableRefreshTime(bool shown);
    void SetConfirmInteractable(bool on);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
