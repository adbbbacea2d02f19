#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

class Canvas;
class RectTransform;
class LayoutController;

// The UI's per-frame work on one loop: root canvases are fitted to the screen before input is routed
// and before layout, and layout trees whose inputs changed (or that were marked) are rebuilt in the
// layout stage, after late update. It exists while something is registered.
class CanvasUpdateRegistry {
public:
    static CanvasUpdateRegistry& For(PlayerLoop& loop);
    static CanvasUpdateRegistry* Find(const PlayerLoop& loop);
    ~CanvasUpdateRegistry();
    CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
    CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

    static void AddCanvas(Canvas& canvas);
    static void RemoveCanvas(Canvas& canvas);
    static void AddLayoutController(LayoutController& controller);
    static void RemoveLayoutController(LayoutController& controller);
    // Queues the layout root above rect for the next layout pass.
    static void MarkLayoutForRebuild(RectTransform& rect);

    void RefreshCanvases();
    // Rebuilds what is marked or changed; the layout stage runs it every frame.
    void PerformLayout();

private:
    explicit CanvasUpdateRegistry(PlayerLoop& loop);
    static CanvasUpdateRegistry* ForComponentLoop(PlayerLoop& loop) { return &For(loop); }
    void ReleaseIfIdle();

    PlayerLoop& _loop;
    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<Canvas>> _refreshing;
    std::vector<Handle<LayoutController>> _controllers;
    std::vector<Handle<RectTransform>> _marked;
    // The layout pass's working lists, kept between frames so that laying a tree out again allocates nothing.
    struct OrderedRoot {
        int Depth = 0;
        size_t Place = 0;
        RectTransform* Rect = nullptr;
    };
    std::vector<Handle<RectTransform>> _roots;
    std::vector<OrderedRoot> _ordered;
    std::vector<Handle<RectTransform>> _pending;
    std::vector<PlayerLoop::HookId> _hooks;
    bool _performing = false;
    // What a canvas refresh reads beside the canvases' own state (whose changes move the ray cast marks),
    // and what the controllers' layout inputs read, as the last full pass found them: while they stand
    // still, the pass would find the same and is skipped.
    struct RefreshMarks {
        std::uint64_t Raycasts = 0;
        int Width = 0;
        int Height = 0;
        float Dpi = 0.0f;
        std::uint64_t Cameras = 0;
        bool operator==(const RefreshMarks&) const = default;
    };
    struct InputMarks {
        std::uint64_t Raycasts = 0;
        std::uint64_t Layouts = 0;
        std::uint64_t Fonts = 0;
        std::uint64_t TextSprites = 0;
        bool operator==(const InputMarks&) const = default;
    };
    RefreshMarks _refreshedAt;
    InputMarks _inputsTakenAt;
};

}  // namespace VMR::Platform
