#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "scripted/LayoutRules.h"

namespace VMR::Platform {
class Scene;
class SceneManager;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Services::Scripted {

// Which screen the layout's header and footer are shown for. A screen publishes its bars as it starts,
// so a bar belongs to the newest scene loaded when its model came, or to the main scene that scene is a
// part of (the collection's branches pass their bars on to each other). Main scenes rightly keep the bars
// of the one before when they publish none; an overlay's bars must go with it. A model handed back (a
// screen restoring its bars while an overlay leaves) stays the bar of the scene that first showed it.
class LayoutBars {
public:
    using IsOverlay = std::function<bool(const std::string& scene)>;

    LayoutBars(Platform::SceneManager& scenes, Layout::LayoutService& layout, IsOverlay isOverlay);
    ~LayoutBars();
    LayoutBars(const LayoutBars&) = delete;
    LayoutBars& operator=(const LayoutBars&) = delete;

    // A bar still shown for an overlay that is no longer loaded.
    void Check(std::vector<LayoutFailure>& out) const;
    // Every bar stands where its model puts it, shown or put away: none is sliding.
    bool AtRest() const;

private:
    struct Bar {
        std::string Path;
        bool Shown = false;
        std::string Owner;
        bool OwnerIsOverlay = false;
        // Each model shown so far with the scene it was first shown for.
        std::vector<std::pair<std::weak_ptr<const void>, std::string>> Firsts;
    };
    void Published(Bar& bar, const std::shared_ptr<const void>& model);
    // The scene whose bars a scene's are: the main scene it is a part of, else itself.
    const Platform::Scene* OwnerOf(const Platform::Scene& scene) const;

    Platform::SceneManager& _scenes;
    IsOverlay _isOverlay;
    Bar _header;
    Bar _footer;
    bool _quitOnly = false;
    // The main scene of the footer's tab, when it has one.
    std::string _tabScene;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Services::Scripted
