#include "platform/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "platform/app/Screen.h"
#include "platform/core/LayoutChanges.h"
#include "platform/core/RaycastChanges.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextSpriteSet.h"

namespace VMR::Platform {

namespace {
// Hook order in the input stage: canvases are fitted before the event system routes pointers.
constexpr int CanvasRefreshOrder = -10;

std::unordered_map<const PlayerLoop*, std::unique_ptr<CanvasUpdateRegistry>>& Registries() {
    static std::unordered_map<const PlayerLoop*, std::unique_ptr<CanvasUpdateRegistry>> registries;
    return registries;
}

PlayerLoop& LoopOf(const Component& component) { return component.GetGameObject().GetEngine().Loop(); }

template <class T>
void Prune(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& handle) { return !handle.IsAlive(); });
}
}  // namespace

CanvasUpdateRegistry& CanvasUpdateRegistry::For(PlayerLoop& loop) {
    auto& registries = Registries();
    auto it = registries.find(&loop);
    if (it != registries.end()) return *it->second;
    auto created = std::unique_ptr<CanvasUpdateRegistry>(new CanvasUpdateRegistry(loop));
    CanvasUpdateRegistry& registry = *created;
    registries.emplace(&loop, std::move(created));
    return registry;
}

CanvasUpdateRegistry* CanvasUpdateRegistry::Find(const PlayerLoop& loop) {
    auto& registries = Registries();
    auto it = registries.find(&loop);
    return it == registries.end() ? nullptr : it->second.get();
}

CanvasUpdateRegistry::CanvasUpdateRegistry(PlayerLoop& loop) : _loop(loop) {
    _hooks.push_back(loop.AddHook(LoopStage::Input, CanvasRefreshOrder, [this] { RefreshCanvases(); }));
    _hooks.push_back(loop.AddHook(LoopStage::Layout, PlayerLoop::ComponentOrder, [this] {
        RefreshCanvases();
        PerformLayout();
        ReleaseIfIdle();
    }));
}

CanvasUpdateRegistry::~CanvasUpdateRegistry() {
    for (PlayerLoop::HookId id : _hooks) _loop.RemoveHook(id);
}

void CanvasUpdateRegistry::AddCanvas(Canvas& canvas) {
    CanvasUpdateRegistry& registry = For(LoopOf(canvas));
    Prune(registry._canvases);
    if (std::find(registry._canvases.begin(), registry._canvases.end(), &canvas) == registry._canvases.end()) {
        registry._canvases.emplace_back(&canvas);
    }
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) {
    CanvasUpdateRegistry* registry = Find(LoopOf(canvas));
    if (!registry) return;
    std::erase_if(registry->_canvases, [&](const Handle<Canvas>& h) { return !h.IsAlive() || h.Get() == &canvas; });
    registry->ReleaseIfIdle();
}

void CanvasUpdateRegistry::AddLayoutController(LayoutController& controller) {
    CanvasUpdateRegistry& registry = For(LoopOf(controller));
    Prune(registry._controllers);
    if (std::find(registry._controllers.begin(), registry._controllers.end(), &controller) ==
        registry._controllers.end()) {
        registry._controllers.emplace_back(&controller);
    }
}

void CanvasUpdateRegistry::RemoveLayoutController(LayoutController& controller) {
    CanvasUpdateRegistry* registry = Find(LoopOf(controller));
    if (!registry) return;
    std::erase_if(registry->_controllers,
                  [&](const Handle<LayoutController>& h) { return !h.IsAlive() || h.Get() == &controller; });
    registry->ReleaseIfIdle();
}

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform& rect) {
    // Without a layout controller there is nothing to rebuild, and nothing keeps a mark alive.
    CanvasUpdateRegistry* registry = Find(LoopOf(rect));
    if (!registry) return;
    RectTransform& root = LayoutRebuilder::GetLayoutRoot(rect);
    // From the newest: a subtree being built marks again the parents it has just marked.
    if (std::find(registry->_marked.rbegin(), registry->_marked.rend(), &root) == registry->_marked.rend()) {
        registry->_marked.emplace_back(&root);
    }
}

void CanvasUpdateRegistry::RefreshCanvases() {
    // Read before the pass: its own fitting moves the ray cast marks, so the pass after a change runs once
    // more, finds everything fitted and lets the next ones skip.
    const RefreshMarks marks{RaycastChanges::Count(), Screen::Width(), Screen::Height(), Screen::Dpi(),
                             Camera::SettingsHash()};
    if (marks == _refreshedAt) return;
    _refreshedAt = marks;
    Prune(_canvases);
    // A refresh may add or remove canvases: it walks a copy, whose room is kept for the next frame (a
    // nested refresh makes its own).
    std::vector<Handle<Canvas>> canvases = std::move(_refreshing);
    canvases.assign(_canvases.begin(), _canvases.end());
    for (const auto& handle : canvases) {
        Canvas* canvas = handle.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->Refresh();
    }
    canvases.clear();
    _refreshing = std::move(canvases);
}

void CanvasUpdateRegistry::PerformLayout() {
    if (_performing) return;
    _performing = true;
    Prune(_controllers);

    // The marks change places with the emptied list of the last pass: both keep their room.
    std::vector<Handle<RectTransform>>& roots = _roots;
    roots.clear();
    roots.swap(_marked);
    // The signatures were taken at these marks (or after a rebuild, which is no new input): unmoved, every
    // controller would find its signature unchanged.
    const InputMarks inputs{RaycastChanges::Count(), LayoutChanges::Count(), TextMetrics::Generation(),
                            TextSpriteSet::Generation()};
    if (inputs != _inputsTakenAt) {
        _inputsTakenAt = inputs;
        for (const auto& handle : _controllers) {
            LayoutController* controller = handle.Get();
            if (!controller || !controller->IsActiveAndEnabled()) continue;
            if (!controller->TakeChanged()) continue;
            if (RectTransform* rect = controller->GetRectTransform()) {
                RectTransform& root = LayoutRebuilder::GetLayoutRoot(*rect);
                if (std::find(roots.begin(), roots.end(), &root) == roots.end()) roots.emplace_back(&root);
            }
        }
    }
    // Outer trees first: an inner tree then lays out inside the size its parent gave it. Equal depths keep
    // their order (a sort with a tie-break, which needs no buffer as a stable sort does).
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t; t = t->Parent()) ++d;
        return d;
    };
    _ordered.clear();
    for (const auto& handle : roots) {
        if (RectTransform* rect = handle.Get()) _ordered.push_back({depth(rect), _ordered.size(), rect});
    }
    std::sort(_ordered.begin(), _ordered.end(), [](const OrderedRoot& a, const OrderedRoot& b) {
        return a.Depth != b.Depth ? a.Depth < b.Depth : a.Place < b.Place;
    });
    roots.clear();
    _pending.clear();
    for (const OrderedRoot& root : _ordered) _pending.emplace_back(root.Rect);
    _ordered.clear();
    bool rebuilt = false;
    for (auto& handle : _pending) {
        if (RectTransform* rect = handle.Get()) {
            LayoutRebuilder::Rebuild(*rect);
            rebuilt = true;
        }
    }
    _pending.clear();
    // What the rebuild changed is its own doing, not new input. Without a rebuild nothing has run since the
    // running controllers' signatures were taken above: taking them again would find them unchanged.
    if (rebuilt) {
        for (const auto& handle : _controllers) {
            if (LayoutController* controller = handle.Get()) controller->TakeChanged();
        }
    }
    _performing = false;
}

void CanvasUpdateRegistry::ReleaseIfIdle() {
    if (_performing) return;
    Prune(_canvases);
    Prune(_controllers);
    if (!_canvases.empty() || !_controllers.empty()) return;
    // Release happens from a hook of this registry too; the loop tolerates removal while it iterates.
    auto& registries = Registries();
    auto it = registries.find(&_loop);
    if (it == registries.end() || it->second.get() != this) return;
    std::unique_ptr<CanvasUpdateRegistry> self = std::move(it->second);
    registries.erase(it);
}

}  // namespace VMR::Platform
