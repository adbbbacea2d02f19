#pragma once

#include <string>

#include "collection/shell/ui/DropdownCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class GameObject;
class InputField;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The small popup in which the player names a new preset. It checks nothing: an empty or repeated name
// is passed on as typed.
class NewCollectionFilterPresetPopup : public Platform::Behaviour {
public:
    // Any button may be absent.
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::InputField> InputField;
        Platform::Handle<Platform::Button> AcceptButton;
        Platform::Handle<Platform::Button> CancelButton;
        Platform::Handle<Platform::Button> QuitButton;
    };
    NewCollectionFilterPresetPopup() = default;
    NewCollectionFilterPresetPopup(const NewCollectionFilterPresetPopup&) = delete;
    ~NewCollectionFilterPresetPopup() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    UI::DropdownCallbacks<std::string> OnAcceptEvent;
    UI::DropdownCallbacks<> OnCancelEvent;
    UI::DropdownCallbacks<> OnQuitEvent;

    // Empties the field both ways, so a new name never starts from the last one.
    void Show(bool state);
    bool IsShown() const;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
