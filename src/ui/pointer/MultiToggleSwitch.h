/*
 * Keeps one selected index over a row of `Clickables` and publishes clicks as a stream of ints.
 * `ForceFocus` and `InterpolateTo` take a target index, and the current and previous index can be
 * read back. The animation is tied to a cancellation source the component owns, while
 * subscriptions gather in one composite.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Platform {
class Image;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

class Clickable;

// A segmented switch: a handle slides under the chosen choice and the icons are tinted. A click only
// reports the choice; the switch moves to it as well.
class MultiToggleSwitch : public Platform::Behaviour {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;

    MultiToggleSwitch() = default;
    // Written out because the `unique_ptr` members cannot be copied by a defaulted constructor.
    MultiToggleSwitch(const MultiToggleSwitch& other);
    ~MultiToggleSwitch() override;

    // Editor-set.
    std::vector<Platform::Handle<Clickable>> Clickables;
    int StartValue = 0;
    std::vector<Platform::Handle<Platform::Image>> Icons;
    Platform::Handle<Platform::RectTransform> HandleRect;
    Platform::Color SelectedColor;
    Platform::Color BaseColor;

    Platform::Observable<int> ClickEvent() const { return _clickEvent->AsObservable(); }
    void ForceFocus(int index);
    int GetCurrentIndex() const { return _currentIndex; }
    int GetPreviousIndex() const { return _previousIndex; }
    void InterpolateTo(int targetIndex);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // With three `Clickables` this accepts 0 to 2; an empty list accepts nothing. The size of
    // `Icons` is not looked at.
    bool IsChoice(int index) const { return index >= 0 && index < static_cast<int>(Clickables.size()); }
    float ChoiceX(int index) const;
    void Animate(int targetIndex, Platform::CancellationToken token);

    std::unique_ptr<Platform::Subject<int>> _clickEvent = std::make_unique<Platform::Subject<int>>();
    int _currentIndex = 0;
    // −1 is outside what `IsChoice` accepts, so it can stand for no previous choice.
    int _previousIndex = -1;
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::UI
