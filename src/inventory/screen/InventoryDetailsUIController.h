/*
 * Declares the view of the details panel: handles to its widgets and the setters that write to
 * them. The setters have no visible effect until SetParts has filled the handles, and the panel
 * hides itself on Awake until Show(true) is called.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Inventory::UI {

// The details panel of a loot entry that is not a chest: icon, name, description, count and numbering
// rows, and the collection and marketplace buttons.
class InventoryDetailsUIController : public Platform::Behaviour {
public:
    // CountRow and NumberingRow each hold a label together with its value, so hiding a row hides
    // both; Count and Numbering are the value texts alone.
    struct Parts {
        Platform::Handle<Platform::GameObject> Main;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> Name;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::GameObject> CountRow;
        Platform::Handle<Platform::Text> Count;
        Platform::Handle<Platform::GameObject> NumberingRow;
        Platform::Handle<Platform::Text> Numbering;
        Platform::Handle<Platform::Button> CollectionButton;
        Platform::Handle<Platform::Button> MarketplaceButton;
    };
    // Replaces all the handles at once; one left empty in parts turns its setter into a no-op.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Show(bool state);
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
    void SetCount(int count);
    void SetNumbering(const std::string& text);
    void EnableCount(bool state);
    void EnableNumbering(bool state);
    void EnableCollectionButton(bool state);
    void EnableMarketplaceButton(bool state);

protected:
    void Awake() override { Show(false); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
