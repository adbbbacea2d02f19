#include "scripted/LayoutBars.h"

#include "overlays/layout/LayoutScene.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Core::Services::Scripted {

LayoutBars::LayoutBars(Platform::SceneManager& scenes, Layout::LayoutService& layout, IsOverlay isOverlay)
    : _scenes(scenes), _isOverlay(std::move(isOverlay)) {
    const std::string scene(Scenes::Context::Layout::LayoutScene::NAME);
    _header.Path = scene + ": LayoutCanvas/Header";
    _footer.Path = scene + ": LayoutCanvas/Footer";
    _subscriptions.Add(layout.Header().Subscribe([this](const Layout::LayoutService::HeaderPtr& model) { Published(_header, model != nullptr); }));
    _subscriptions.Add(layout.Footer().Subscribe([this](const Layout::LayoutService::FooterPtr& model) {
        _footer.Path = std::string(Scenes::Context::Layout::LayoutScene::NAME) + ": LayoutCanvas/" +
                       (model && model->IsQuitOnly() ? "QuitFooter" : "TabFooter");
        Published(_footer, model != nullptr);
    }));
}

LayoutBars::~LayoutBars() { _subscriptions.Dispose(); }

void LayoutBars::Published(Bar& bar, bool shown) {
    bar.Shown = shown;
    bar.Owner.clear();
    bar.OwnerIsOverlay = false;
    const std::vector<Platform::Scene*> loaded = _scenes.LoadedScenes();
    for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene) {
        if ((*scene)->Name() == Scenes::Context::Layout::LayoutScene::NAME) continue;
        bar.Owner = (*scene)->Name();
        bar.OwnerIsOverlay = _isOverlay && _isOverlay(bar.Owner);
        break;
    }
}

void LayoutBars::Check(std::vector<LayoutFailure>& out) const {
    for (const Bar* bar : {&_header, &_footer}) {
        if (!bar->Shown || !bar->OwnerIsOverlay) continue;
        const Platform::Scene* owner = _scenes.GetSceneByName(bar->Owner);
        if (owner && owner->IsLoaded()) continue;
        out.push_back({"stale-bar", bar->Path, "shown for " + bar->Owner + ", which is gone"});
    }
}

}  // namespace VMR::Core::Services::Scripted
