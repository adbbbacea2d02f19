#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "ui/columns/ColumnType.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::UI {

class Columns;

// A piece of UI that sits in its preferred column on desktop and in the middle one on phones.
class ColumnsElement : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "ColumnsElement";
    using InjectMethod = Platform::Deps<Systems::Device::PlatformSystem>;

    ColumnsElement() = default;
    ColumnsElement(const ColumnsElement& other)
        : Platform::Behaviour(other),
          PreferredPosition(other.PreferredPosition),
          Priority(other.Priority),
          _platform(other._platform) {}
    ~ColumnsElement() override { _resize.Dispose(); }

    void Construct(Systems::Device::PlatformSystem& platform) { _platform = &platform; }

    ColumnType PreferredPosition = ColumnType::Middle;
    // The sort key inside a column; 0 leaves the element unsorted, in front.
    int Priority = 0;

    Columns* GetColumns() const { return _columns.Get(); }
    Platform::RectTransform* Rect() const { return _rect.Get(); }
    ColumnType Position() const { return _position; }
    bool IsAtPerferredPosition() const { return _position == PreferredPosition; }
    Platform::Observable<ColumnType> ColumnChangeEvent() const { return _columnChange.AsObservable(); }

    void ChooseColumn();

protected:
    void Start() override;
    void OnDestroy() override { _resize.Dispose(); }

private:
    Systems::Device::PlatformSystem* _platform = nullptr;
    Platform::Handle<Columns> _columns;
    Platform::Handle<Platform::RectTransform> _rect;
    ColumnType _position = ColumnType::Middle;
    Platform::Subject<ColumnType> _columnChange;
    Platform::Disposable _resize;
};

// An editor aid that marks the safe area; it removes itself at run time.
class SafeRectDisplayer : public Platform::Behaviour {
public:
    SafeRectDisplayer() = default;
    SafeRectDisplayer(const SafeRectDisplayer&) = default;

protected:
    void Start() override;
};

}  // namespace VMR::Core::UI
