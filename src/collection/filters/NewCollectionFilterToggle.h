#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class GameObject;
class Text;
class Toggle;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters::UI {

// A filter toggle with two separate states: the control's on state, which a click flips, and the
// selected look (glow and label colour), which only SetSelected and SetIsOnAndSelected change.
class NewCollectionFilterToggle : public Platform::Behaviour {
public:
    static constexpr Platform::Color SELECT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color UNSELECT_COLOR{1.0f, 1.0f, 1.0f, 0.5f};

    NewCollectionFilterToggle() = default;
    // A copy has its own streams; it listens to its own control once its references are remapped.
    NewCollectionFilterToggle(const NewCollectionFilterToggle& other) : Platform::Behaviour(other), _parts(other._parts) {}

    struct Parts {
        Platform::Handle<Platform::Toggle> Toggle;
        // Both optional; without a label the first one found on the object or below it is taken.
        Platform::Handle<Platform::GameObject> Glow;
        Platform::Handle<Platform::Text> Text;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // The control's new on state after each click.
    Platform::Observable<bool> ToggleClickedEvent() const { return _clicked.AsObservable(); }
    // The selected state each time it is set.
    Platform::Observable<bool> EnableStateChanged() const { return _selected.AsObservable(); }

    void SetIsOn(bool isOn);
    void SetSelected(bool state);
    void SetIsOnAndSelected(bool state);

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Listen();

    Parts _parts;
    Platform::Subject<bool> _clicked;
    Platform::Subject<bool> _selected;
    Platform::Disposable _toggleSubscription;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters::UI
