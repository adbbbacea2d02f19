#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/DisplayDamage.h"
#include "platform/engine/Handle.h"
#include "platform/gfx/GlRenderTargets.h"
#include "platform/gfx/GraphicsDevice.h"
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
// scissor rect, nested ones intersecting. A frame may be drawn again only inside a region of the picture
// the target keeps (where the changes listed since the last frame show): everything is laid out as in a
// whole frame, and the scissor keeps the drawing inside the region.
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

    // False when the frame could not be drawn (the reason is logged once per kind). With a region (pixels
    // from the bottom left), only that part of the last picture is drawn again.
    bool DrawFrame(Engine& engine, int width, int height, const ScreenBox* region = nullptr);
    // Where the changes listed since the last frame show on screen: where their objects were drawn in
    // the last frame and where they draw now, with what fades by itself. False when that cannot be told
    // (3D objects, cameras, render textures): the whole frame is drawn then.
    bool Damage(ScreenBox& box);
    // The graphics whose vertices the last frame laid out: a region frame leaves out what stands apart
    // from its region.
    int LaidOutGraphics() const { return _laidOut; }
    // The pixels the last frame drew: its region's, or the whole frame's.
    int64_t DrawnPixels() const { return _drawnPixels; }
    // The pixels a region frame drew again (possibly none); null after a whole frame.
    const PixelRect* DrawnRegion() const { return _drawnRegion ? &*_drawnRegion : nullptr; }
    // Draws one camera into its render texture now and reads the pixels back into it.
    bool RenderCamera(Engine& engine, Camera& camera);
    int DrawCallCount() const;
    // Whether the last frame showed something that changes by itself from frame to frame (a cross-fade,
    // 3D objects), so the next frame must be drawn even without a change mark.
    bool Animating() const { return _animating; }
    GlTextureCache& Textures() { return _textures; }
    // Frees the GL copies of textures and render textures that are gone. Called on every frame, drawn or
    // not: a closed screen's pictures must not wait for the next change on screen to leave.
    // The same call lets go of what idled past its bound (shader programs, glyph pages; `now` in seconds
    // of the loop's real-time clock); drawn frames also let go of the GL copies no frame used lately.
    void ReleaseGone(double now);
    size_t TextureCopies() const { return _textures.Count(); }
    size_t ShaderPrograms() const;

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

    // How long a frame waits for the one before it to be rasterised, at most.
    static constexpr uint64_t FRAME_WAIT_NANOSECONDS = 1'000'000'000;
    // Idle shaped runs dropped at once from about this many bytes on are a closed screen's texts: small
    // blocks spread over the pages its objects freed, worth a walk of the heap. A text changing every
    // second leaves far fewer.
    static constexpr size_t SHAPED_RUNS_WORTH_BYTES = 64u * 1024u;

    bool Prepare();
    // ReleaseGone's two halves, with the context current: the copies of what is gone, and what idled
    // past its bound.
    void PruneGone();
    void ReleaseIdle(double now);
    bool HasIdle(double now) const;
    // Hands the heap back once the GL memory freed since the last time adds up to a large block.
    void ReturnWhenWorth();
    // Waits for the frame before the one just handed over, and marks this one's end.
    void WaitForLastFrame();
    // Adds where the subtree was drawn and where it draws now; `view` and `inCanvas` are its parent's.
    bool AddDamage(Transform& transform, const Camera* view, bool inCanvas, ScreenBox& box);
    // The box of the vertices from `first` on.
    ScreenBox BoxOf(size_t first) const;
    // Adds the box of the vertices from `first` on to the emitted box; drops them (false) when they lie
    // outside the frame's region.
    bool Kept(size_t first);
    // Scissors to the rect, within the frame's region when it has one; NoScissor leaves only the region.
    void Scissor(int x, int y, int width, int height);
    void NoScissor();
    // The UI program's state, for a target of the given size.
    void UseUiState(int width, int height);
    // Clears, draws the 3D objects and then the canvases the camera sees; `first` is whether it is the
    // first camera to draw into its target this frame.
    void DrawCamera(Camera& camera, const std::vector<CanvasEntry>& entries, int width, int height, bool first);
    void FindCanvases(Transform& transform, std::vector<CanvasEntry>& entries);
    void GatherCanvases(Engine& engine, std::vector<CanvasEntry>& entries);
    void Collect(Transform& transform, const Canvas& entry, const Camera* view);
    // The GL texture the graphic draws with, stamped as used this frame; 0 for none.
    unsigned TextureOf(Graphic& graphic);
    // Stamps what a graphic left out of a region frame draws with: it still shows.
    void KeepInUse(Graphic& graphic);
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
    // GL copies freed since the memory was last handed back: a closed screen's pictures often go a few
    // at a time, over several frames.
    size_t _freedSinceReturn = 0;
    // When the picture on screen was drawn (the stamp of the textures it shows).
    double _drawnAt = 0.0;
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
    // The GL fence of the last frame handed to the rasteriser (a GLsync).
    void* _frameFence = nullptr;
    // The region of the frame being drawn; none for a whole frame.
    bool _regional = false;
    int _region[4] = {};
    ScreenBox _regionBox;
    // The region with the boxes of the changes it was made of, unclipped by the screen.
    ScreenBox _damageBox;
    int _laidOut = 0;
    std::optional<PixelRect> _drawnRegion;
    int64_t _drawnPixels = 0;
    // Whether the frame draws the objects' boxes it shows on screen into their transforms.
    bool _recordBoxes = false;
    // What faded in the last frame: it changes in the next one without a mark.
    std::vector<Handle<Transform>> _fading;
    // What the graphics emitted since it was emptied cover, drawn or dropped.
    ScreenBox _emittedBox;
    std::vector<unsigned> _loggedErrors;
    // A frame's working lists, kept between frames so that a steady frame allocates nothing.
    struct OrderedCamera {
        Camera* View = nullptr;
        size_t Sequence = 0;
    };
    std::vector<Scene*> _frameScenes;
    // The scenes loaded at the last drawn frame: a change of them compacts the glyph atlas.
    std::vector<const Scene*> _shownScenes;
    std::vector<CanvasEntry> _frameCanvases;
    std::vector<CanvasEntry> _frameSeen;
    std::vector<OrderedCamera> _frameCameras;
    std::vector<const RenderTexture*> _frameTargets;
};

}  // namespace VMR::Platform
