#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class RectTransform;
class ScrollRect;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// Arrow images at the two ends of a scroll view that show while more content lies beyond. The variants
// differ in axis, threshold, comparisons and in how they follow content resizes (at once, or once the
// size has been still for RESIZE_SETTLE_MS).
class ScrollArrowsBase : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "ScrollArrows";
    static constexpr int RESIZE_SETTLE_MS = 500;

    Platform::ScrollRect* Scroll() const { return _scroll.Get(); }
    void SetScroll(Platform::ScrollRect* scroll) { _scroll = scroll; }
    float Threshold() const { return _treshold; }
    void SetThreshold(float threshold) { _treshold = threshold; }

    // Shows or hides the arrows for the current sizes and position.
    void Evaluate();

protected:
    enum class Axis { Vertical, Horizontal };
    ScrollArrowsBase(Axis axis, float defaultThreshold, bool settleResizes);
    ScrollArrowsBase(const ScrollArrowsBase& other);
    ~ScrollArrowsBase() override;

    virtual bool MayShow(float overflow) const = 0;
    virtual bool FirstActive(float position) const = 0;
    virtual bool SecondActive(float position) const = 0;
    // A variant that cannot work without its scroll view and both arrows says so once and stays inert.
    virtual bool RequiresEveryPart() const { return false; }

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_scroll, _first, _second); }

    Platform::Handle<Platform::RectTransform> _first;
    Platform::Handle<Platform::RectTransform> _second;

private:
    Platform::Task<> SettleAsync(Platform::CancellationToken token);
    void OnContentResized();

    Axis _axis;
    bool _settleResizes;
    Platform::Handle<Platform::ScrollRect> _scroll;
    float _treshold;
    uint64_t _valueListener = 0;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _settleToken;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::UI
