#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "scripted/LayoutRules.h"

namespace VMR::Platform {
class SceneManager;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Services::Scripted {

// Which screen the layout's header and footer are shown for. A screen publishes its bars as it starts,
// so a bar belongs to the newest scene loaded when its model came. Main scenes rightly keep the bars of
// the one before when they publish none; an overlay's bars must go with it.
class LayoutBars {
public:
    using IsOverlay = std::function<bool(const std::string& scene)>;

    LayoutBars(Platform::SceneManager& scenes, Layout::LayoutService& layout, IsOverlay isOverlay);
    ~LayoutBars();
    LayoutBars(const LayoutBars&) = delete;
    LayoutBars& operator=(const LayoutBars&) = delete;

    // A bar still shown for an overlay that is no longer loaded.
    void Check(std::vector<LayoutFailure>& out) const;

private:
    struct Bar {
        std::string Path;
        bool Shown = false;
        std::string Owner;
        bool OwnerIsOverlay = false;
    };
    void Published(Bar& bar, bool shown);

    Platform::SceneManager& _scenes;
    IsOverlay _isOverlay;
    Bar _header;
    Bar _footer;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Services::Scripted
