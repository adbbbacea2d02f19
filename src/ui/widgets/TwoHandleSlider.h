/*
 * Declares a component that joins two sliders into one (min, max) pair and publishes it on change.
 * Its references to scene parts are copied and remapped together, while subscriptions belong to a
 * single instance and are made in Start.
 */
#pragma once

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace VMR::Core::Scenes::Common {

// A range slider: two sliders on one track with a fill between the handles; a handle dragged past the
// other pushes it along.
class TwoHandleSlider : public Platform::Behaviour {
public:
    using Range = std::pair<float, float>;

    TwoHandleSlider() = default;
    // The listener ids and the subject are left at their defaults. The ids belong to the
    // original's subscriptions, and a copy carrying them could remove those listeners when it is
    // released.
    TwoHandleSlider(const TwoHandleSlider& other)
        : Platform::Behaviour(other),
          MinSlider(other.MinSlider),
          MaxSlider(other.MaxSlider),
          IsInteractable(other.IsInteractable),
          _container(other._container),
          _fill(other._fill),
          _overlay(other._overlay) {}
    ~TwoHandleSlider() override;

    Platform::Handle<Platform::Slider> MinSlider;
    Platform::Handle<Platform::Slider> MaxSlider;
    void SetParts(Platform::RectTransform* container, Platform::RectTransform* fill, Platform::GameObject* overlay) {
        _container = container;
        _fill = fill;
        _overlay = overlay;
    }

    // Writing this field alone does not reach the sliders or the overlay; SetInteractable updates
    // all of them.
    bool IsInteractable = true;
    Platform::Observable<Range> OnValueChangedEvent() const { return _changed.AsObservable(); }
    Range GetRange() const;
    void SetInteractable(bool state);

protected:
    void Start() override;
    void OnDestroy() override;
    // A handle added to the class has to be listed here too, or it is not remapped.
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(MinSlider, MaxSlider, _container, _fill, _overlay); }

private:
    void OnMinChanged(float value);
    void OnMaxChanged(float value);
    float TrackWidth() const;
    static float HandlePosition(const Platform::Slider& slider);
    void Release();

    Platform::Handle<Platform::RectTransform> _container;
    Platform::Handle<Platform::RectTransform> _fill;
    Platform::Handle<Platform::GameObject> _overlay;
    // Zero means not subscribed, which is what Release tests.
    uint64_t _minListener = 0;
    uint64_t _maxListener = 0;
    Platform::Subject<Range> _changed;
};

}  // namespace VMR::Core::Scenes::Common
