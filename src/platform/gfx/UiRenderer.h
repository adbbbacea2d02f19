#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/GlTextureCache.h"

namespace VMR::Platform {

class Camera;
class Canvas;
class Engine;
class GraphicsDevice;
class Graphic;
class Transform;

// Draws one frame from the objects' state: the cameras by depth (each clears its rect, the first with
// its background colour), the canvases they see after each, then the overlay canvases; canvases by
// sorting layer and order, a canvas's graphics in hierarchy order. All of a frame's geometry goes into
// one vertex list, drawn in as few calls as its textures allow.
class UiRenderer {
public:
    explicit UiRenderer(GraphicsDevice& device);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // False when the frame could not be drawn (the reason is logged once per kind).
    bool DrawFrame(Engine& engine, int width, int height);
    int DrawCallCount() const { return _drawCalls; }
    GlTextureCache& Textures() { return _textures; }

private:
    struct Vertex {
        float X, Y, U, V;
        uint8_t R, G, B, A;
    };
    struct Batch {
        unsigned Texture = 0;
        int FirstIndex = 0;
        int IndexCount = 0;
    };
    struct CanvasEntry {
        Canvas* Root = nullptr;
        const Camera* View = nullptr;
        int Layer = 0;
        int Order = 0;
        size_t Sequence = 0;
    };

    bool Prepare();
    void FindCanvases(Transform& transform, std::vector<CanvasEntry>& entries);
    void Collect(Transform& transform, const Canvas& entry, const Camera* view);
    void Emit(Graphic& graphic, const Camera* view);
    void DrawCanvases(std::vector<CanvasEntry>& entries);
    void Flush();
    bool CheckErrors();

    GraphicsDevice& _device;
    GlTextureCache _textures;
    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _screenLocation = -1;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    int _drawCalls = 0;
    int _width = 0;
    int _height = 0;
    bool _broken = false;
    std::vector<unsigned> _loggedErrors;
};

}  // namespace VMR::Platform
