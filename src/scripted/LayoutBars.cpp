/*
 * Follows the header and footer models the layout service publishes and notes for each bar the
 * scene it is shown for. The subscriptions feed Published, which picks the owner; Check later
 * compares that owner with the scenes still loaded, and AtRest compares the bars' objects with the
 * last models. The footer's callback sets the quit and tab state before it calls Published, and
 * both queries read that state.
 */
#include "scripted/LayoutBars.h"

#include <algorithm>
#include <cmath>

#include "overlays/layout/LayoutScene.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/layout/footer/LayoutQuitFooterController.h"
#include "overlays/layout/footer/LayoutTabFooterController.h"
#include "overlays/layout/footer/MainFooterNavManager.h"
#include "overlays/layout/header/LayoutHeaderController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Services::Scripted {

// The scene manager is kept by reference and must outlive this object. An empty isOverlay is
// allowed: no owner then counts as an overlay, and Check reports nothing.
LayoutBars::LayoutBars(Platform::SceneManager& scenes, Layout::LayoutService& layout, IsOverlay isOverlay)
    : _scenes(scenes), _isOverlay(std::move(isOverlay)) {
    const std::string scene(Scenes::Context::Layout::LayoutScene::NAME);
    _header.Path = scene + ": LayoutCanvas/Header";
    _footer.Path = scene + ": LayoutCanvas/Footer";
    _subscriptions.Add(layout.Header().Subscribe([this](const Layout::LayoutService::HeaderPtr& model) { Published(_header, model); }));
    _subscriptions.Add(layout.Footer().Subscribe([this](const Layout::LayoutService::FooterPtr& model) {
        // A null model resets both values, so a footer put away leaves no quit flag or tab scene
        // behind from the model before.
        _quitOnly = model && model->IsQuitOnly();
        _tabScene = model && model->Tab ? std::string(Scenes::Context::Layout::MainFooterNavManager::SceneOf(*model->Tab)) : std::string();
        _footer.Path = std::string(Scenes::Context::Layout::LayoutScene::NAME) + ": LayoutCanvas/" + (_quitOnly ? "QuitFooter" : "TabFooter");
        Published(_footer, model);
    }));
}

// The callbacks capture this, so they are ended before the bars they write to are destroyed.
LayoutBars::~LayoutBars() { _subscriptions.Dispose(); }

// Models are told apart by identity, not content. Say main scene A shows model m, overlay B shows
// n, then m is handed back while B is still loaded: the newest scene is B, but Firsts still names
// A, so A owns the bar and B's leaving does not make it stale.
void LayoutBars::Published(Bar& bar, const std::shared_ptr<const void>& model) {
    bar.Shown = model != nullptr;
    bar.Owner.clear();
    bar.OwnerIsOverlay = false;
    std::erase_if(bar.Firsts, [](const auto& first) { return first.first.expired(); });
    // The test on model keeps a null one from matching an entry whose weak pointer locks to null.
    const auto first = std::find_if(bar.Firsts.begin(), bar.Firsts.end(),
                                    [&](const auto& known) { return model && known.first.lock() == model; });
    // Handed back while the scene that first showed it is still there: it is still that scene's.
    if (first != bar.Firsts.end()) {
        if (const Platform::Scene* scene = _scenes.GetSceneByName(first->second); scene && scene->IsLoaded()) {
            bar.Owner = first->second;
            // Asked now and stored, because the predicate LayoutCheck passes is true only while
            // the overlay is loaded; asked after it has gone, it would say no and Check would miss
            // the bar.
            bar.OwnerIsOverlay = _isOverlay && _isOverlay(bar.Owner);
            return;
        }
        // The scene that first showed the model is gone, so the entry is dropped and the model
        // gets a new owner below.
        bar.Firsts.erase(first);
    }
    const std::vector<Platform::Scene*> loaded = _scenes.LoadedScenes();
    // Walks from the newest scene back and skips the layout's own, which holds the bars and cannot
    // be the screen that published them. With no other scene loaded the owner stays empty and the
    // model is not remembered.
    for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene) {
        if ((*scene)->Name() == Scenes::Context::Layout::LayoutScene::NAME) continue;
        bar.Owner = OwnerOf(**scene)->Name();
        bar.OwnerIsOverlay = _isOverlay && _isOverlay(bar.Owner);
        break;
    }
    if (model && !bar.Owner.empty()) bar.Firsts.emplace_back(model, bar.Owner);
}

const Platform::Scene* LayoutBars::OwnerOf(const Platform::Scene& scene) const {
    // A part's container is made under the container of the scene it is a part of.
    const Platform::DiContainer* container = scene.Container();
    const Platform::DiContainer* parent = container ? container->Parent() : nullptr;
    // The climb ends at a scene without a parent container, or with a parent that no loaded scene
    // holds. If C's container lies under B's and B's under A's, C's bars belong to A.
    if (!parent) return &scene;
    for (const Platform::Scene* other : _scenes.LoadedScenes())
        if (other != &scene && other->Container() == parent) return OwnerOf(*other);
    return &scene;
}

bool LayoutBars::AtRest() const {
    using namespace Scenes::Context::Layout;
    const Platform::Scene* layout = _scenes.GetSceneByName(LayoutScene::NAME);
    // Without the layout scene there are no bars that could slide.
    if (!layout || !layout->IsLoaded()) return true;
    struct Body {
        const char* Path;
        bool Wanted;
        float ShownPivotY;
    };
    // At most one footer is wanted at a time. With a quit-only model shown, QuitFooter must be
    // active at its pivot and TabFooter inactive; while one slides out as the other slides in, the
    // bars are not at rest.
    const Body bodies[] = {{"Header/Body", _header.Shown, LayoutHeaderController::SHOWN_PIVOT_Y},
                           {"TabFooter/Body", _footer.Shown && !_quitOnly, LayoutTabFooterController::SHOWN_PIVOT_Y},
                           {"QuitFooter/Body", _footer.Shown && _quitOnly, LayoutQuitFooterController::SHOWN_PIVOT_Y}};
    constexpr float PIVOT_SLACK = 1e-3f;
    for (const Platform::GameObject* root : layout->GetRootGameObjects()) {
        for (const Body& body : bodies) {
            const Platform::Transform* found = root->GetTransform().Find(body.Path);
            const auto* rect = found ? Platform::RectTransform::Of(found) : nullptr;
            // Each path fits only the root it lies under, so a miss says nothing and is passed
            // over.
            if (!rect) continue;
            const bool active = rect->GetGameObject().ActiveSelf();
            // Put away: inactive. Shown: active with its pivot on the shown side. Anything else moves.
            const bool atRest = body.Wanted ? active && std::abs(rect->Pivot().y - body.ShownPivotY) <= PIVOT_SLACK : !active;
            if (!atRest) return false;
        }
    }
    return true;
}

// Appends to out and leaves earlier entries alone. Only a shown bar whose owner was an overlay at
// publishing can be reported; a main scene's bar may outlive its scene.
void LayoutBars::Check(std::vector<LayoutFailure>& out) const {
    for (const Bar* bar : {&_header, &_footer}) {
        if (!bar->Shown || !bar->OwnerIsOverlay) continue;
        // The tab bar selecting the main scene shown is that scene's own, whoever published it.
        if (bar == &_footer && !_quitOnly && !_tabScene.empty())
            if (const Platform::Scene* tabScene = _scenes.GetSceneByName(_tabScene); tabScene && tabScene->IsLoaded()) continue;
        const Platform::Scene* owner = _scenes.GetSceneByName(bar->Owner);
        if (owner && owner->IsLoaded()) continue;
        out.push_back({"stale-bar", bar->Path, "shown for " + bar->Owner + ", which is gone"});
    }
}

}  // namespace VMR::Core::Services::Scripted
