#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class GameObject;
class Text;
class Toggle;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The toggle of every filter criterion. Its on state and its selected look are apart: a click flips
// the on state and is published; the look (glow, label colour) changes only when the panel redraws it,
// and a redraw publishes no click.
class NewCollectionFilterToggle : public Platform::Behaviour {
public:
    static constexpr Platform::Color SELECT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color UNSELECT_COLOR{1.0f, 1.0f, 1.0f, 0.5f};

    // Glow and label may be absent; without a label the first one on the object or below is taken.
    struct Parts {
        Platform::Handle<Platform::Toggle> Toggle;
        Platform::Handle<Platform::GameObject> Glow;
        Platform::Handle<Platform::Text> Text;
    };
    NewCollectionFilterToggle() = default;
    // A copy has its own streams; it listens to its own control once its references are remapped.
    NewCollectionFilterToggle(const NewCollectionFilterToggle& other) : Behaviour(other), _parts(other._parts) {}
    ~NewCollectionFilterToggle() override { _toggleSubscription.Dispose(); }
    // Listens to the given control at once, whether or not the toggle has woken yet.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // The new on state of each click.
    Platform::Observable<bool> ToggleClickedEvent() const { return _clicked.AsObservable(); }
    // The selected state, each time it is set.
    Platform::Observable<bool> EnableStateChanged() const { return _enableState.AsObservable(); }

    void SetIsOn(bool isOn);
    void SetSelected(bool state);
    void SetIsOnAndSelected(bool state) {
        SetIsOn(state);
        SetSelected(state);
    }
    bool IsOn() const;

protected:
    void OnDestroy() override { _toggleSubscription.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Listen();

    Parts _parts;
    Platform::Subject<bool> _clicked;
    Platform::Subject<bool> _enableState;
    Platform::Disposable _toggleSubscription;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
