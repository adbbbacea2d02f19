#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/GlRenderTargets.h"
#include "platform/gfx/GlTextureCache.h"
#include "platform/gfx/GlyphAtlas.h"
#include "platform/math/Rect.h"

namespace VMR::Platform {

class Camera;
class Canvas;
class Engine;
class FontLibrary;
class GraphicsDevice;
class Graphic;
class Material;
class Scene;
class SceneRenderer;
class RenderTexture;
class ShaderLibrary;
class Text;
class Transform;
struct Vector3;

// Draws one frame from the objects' state: the cameras that draw into render textures first, then the
// screen's cameras, each group by depth; each camera clears its rect as its clear flags say, draws its 3D
// objects (SceneRenderer) and then the canvases it sees; then the overlay canvases; canvases by
// sorting layer and order, a canvas's graphics in hierarchy order. A nested canvas put on a camera's plane
// is drawn in that camera's pass where its root places it, hidden where the camera's objects stand nearer. All of a frame's geometry goes into
// one vertex list, drawn in as few calls as its textures allow. Labels draw their glyphs from the
// font library's atlas; a Mask clips its subtree through the stencil buffer, a RectMask2D through the
// scissor rect, nested ones intersecting.
class UiRenderer {
public:
    // The shader name of the greyscale material.
    static constexpr const char* GREYSCALE_SHADER = "UI/Greyscale";
    // The material float of a horizontal fill, 0 to 1 of an image's width.
    static constexpr const char* FILL_PROPERTY = "_Fill1";
    // Without fonts, labels are not drawn.
    UiRenderer(GraphicsDevice& device, FontLibrary* fonts);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // False when the frame could not be drawn (the reason is logged once per kind).
    bool DrawFrame(Engine& engine, int width, int height);
    // Draws one camera into its render texture now and reads the pixels back into it.
    bool RenderCamera(Engine& engine, Camera& camera);
    int DrawCallCount() const;
    // Whether the last frame showed something that changes by itself from frame to frame (a cross-fade,
    // 3D objects), so the next frame must be drawn even without a change mark.
    bool Animating() const { return _animating; }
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
        bool Greyscale = false;
        // A material effect of the UI program; its batch is drawn alone with its own values.
        unsigned Effect = 0;
        float EffectValues[4] = {};
        float EffectRect[4] = {};
    };
    struct CanvasEntry {
        Canvas* Root = nullptr;
        // The camera whose pass draws it; null for the overlay pass.
        const Camera* View = nullptr;
        int Layer = 0;
        int Order = 0;
        size_t Sequence = 0;
        // A nested canvas on its camera's plane: placed as its root places it, drawn at the plane's depth.
        bool OnPlane = false;
        const Camera* Placement = nullptr;
    };

    bool Prepare();
    // The UI program's state, for a target of the given size.
    void UseUiState(int width, int height);
    // Clears, draws the 3D objects and then the canvases the camera sees; `first` is whether it is the
    // first camera to draw into its target this frame.
    void DrawCamera(Camera& camera, const std::vector<CanvasEntry>& entries, int width, int height, bool first);
    void FindCanvases(Transform& transform, std::vector<CanvasEntry>& entries);
    void GatherCanvases(Engine& engine, std::vector<CanvasEntry>& entries);
    void Collect(Transform& transform, const Canvas& entry, const Camera* view);
    // With `stencil`, the graphic's shape is emitted whatever its alpha (for writing the stencil).
    void Emit(Graphic& graphic, const Camera* view, bool stencil = false);
    void EmitText(Text& text, const Camera* view);
    // A vertex at a point of the transform's local space; false when it lies behind the camera.
    bool Project(const Transform& transform, const Vector3& local, const Camera* view, float& x, float& y) const;
    // Adds the indices just appended to the batch of their texture.
    void AddBatch(unsigned texture, int indexCount, bool greyscale = false);
    // The UI effect a graphic's material switches on by its shader name, with its values; the batch of
    // such a graphic is its own and spans the vertices from `firstVertex`.
    bool AddEffectBatch(const Graphic& graphic, unsigned texture, int indexCount, size_t firstVertex);
    bool AddElementIconBatch(const Material& material, unsigned texture, int indexCount, size_t firstVertex);
    void DrawCanvases(std::vector<CanvasEntry>& entries);
    // Depth-tests what follows against the camera's 3D objects, at the depth of its plane of `distance`.
    void SetPlane(const Camera* camera, float distance);
    void SetStencilPass(bool on);
    void WriteStencil(Graphic& graphic, const Camera* view, bool increment);
    void ApplyClip();
    void Flush();
    bool CheckErrors();

    GraphicsDevice& _device;
    GlTextureCache _textures;
    GlRenderTargets _targets;
    std::unique_ptr<SceneRenderer> _scene;
    FontLibrary* _fonts;
    std::unique_ptr<GlyphAtlas> _glyphs;
    int _stencilDepth = 0;
    std::vector<Rect> _clips;
    // Two builds of one UI shader: without the effect code for plain images, with it for effect batches.
    struct UiProgram {
        unsigned Id = 0;
        int Screen = -1;
        int StencilPass = -1;
        int Greyscale = -1;
        int Effect = -1;
        int EffectValues = -1;
        int EffectRect = -1;
        int Depth = -1;
    };
    UiProgram _plain;
    UiProgram _effect;
    std::unique_ptr<ShaderLibrary> _effects;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    int _drawCalls = 0;
    int _width = 0;
    int _height = 0;
    bool _broken = false;
    bool _animating = false;
    std::vector<unsigned> _loggedErrors;
    // A frame's working lists, kept between frames so that a steady frame allocates nothing.
    struct OrderedCamera {
        Camera* View = nullptr;
        size_t Sequence = 0;
    };
    std::vector<Scene*> _frameScenes;
    std::vector<CanvasEntry> _frameCanvases;
    std::vector<CanvasEntry> _frameSeen;
    std::vector<OrderedCamera> _frameCameras;
    std::vector<const RenderTexture*> _frameTargets;
};

}  // namespace VMR::Platform
