/*
 * Declares a row of the preset dropdown, cloned from a template. It reports clicks, saves and
 * deletes without knowing its own position; the dropdown that creates it adds callbacks that
 * supply the index.
 */
#pragma once

#include <string>

#include "collection/shell/ui/DropdownCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::UI {

// One filter preset of the preset dropdown, with its save and delete buttons.
class DropdownPresetOption : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::Button> SaveButton;
        Platform::Handle<Platform::Button> DeleteButton;
        Platform::Handle<Platform::Text> Title;
    };
    DropdownPresetOption() = default;
    // Listeners and subscriptions are left out, so a clone does not call the source's callbacks
    // and wires its own buttons in Awake.
    DropdownPresetOption(const DropdownPresetOption& other) : Behaviour(other), _parts(other._parts) {}
    ~DropdownPresetOption() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    DropdownCallbacks<> ClickEvent;
    DropdownCallbacks<> SaveEvent;
    DropdownCallbacks<> DeleteEvent;
    void SetTitle(const std::string& title);
    // Reads the label itself, as the title is stored nowhere else here; empty when there is no
    // label.
    std::string GetTitle() const;
    void EnableSave(bool state);
    void EnableDelete(bool state);

protected:
    void Awake() override;
    // The destructor disposes too, so the button callbacks end at whichever comes first.
    void OnDestroy() override { _subscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
