/*
 * Declares a dropdown row made of a button, a lock icon and a title. The dropdown that holds it
 * listens to ClickEvent, sets its lock and reads its title back to show as the selection.
 */
#pragma once

#include <string>

#include "collection/shell/ui/DropdownCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::UI {

// One animation level of the animation-level dropdown; a locked level cannot be chosen.
class DropdownAnimationOption : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::GameObject> LockIcon;
        Platform::Handle<Platform::Text> Title;
    };
    DropdownAnimationOption() = default;
    // Copies the part handles but not the listeners or the subscriptions: a copy starts with an
    // empty ClickEvent and wires its button in its own Awake.
    DropdownAnimationOption(const DropdownAnimationOption& other) : Behaviour(other), _parts(other._parts) {}
    ~DropdownAnimationOption() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Carries no index; a listener that needs the position captures it when it is added.
    DropdownCallbacks<> ClickEvent;
    void LockOption(bool state);
    std::string GetTitle() const;

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
