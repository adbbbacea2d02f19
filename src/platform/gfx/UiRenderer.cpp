/*
 * Walks the object tree, turns UI graphics into triangles in target pixels, groups them into
 * batches and sends them to GL. DrawFrame gathers the canvases, draws each active camera with its
 * canvases, render textures first, and ends with the canvases that no camera sees. Damage works
 * out the box that changed, in the form DrawFrame takes as its region. The vertex, index and batch
 * lists are shared by all the emitting methods, so Flush has to run before a change to GL state
 * that queued batches rely on. Resources idle for too long are released after a frame or through
 * ReleaseGone.
 */
#include "platform/gfx/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/FreedMemory.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/GlProgram.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/gfx/SceneRenderer.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace VMR::Platform {

namespace {

// Positions come in target pixels counted from the bottom left: on a target 800 wide, x 400 gives
// 400 / 800 * 2 - 1 = 0, the middle. With w fixed at 1, uDepth is the clip depth of the whole
// draw, 0 unless SetPlane gives another.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 uScreen;
uniform float uDepth;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, uDepth, 1.0);
}
)";

// The plain UI program leaves the effect code out: a software renderer runs every branch of a shader
// for every pixel, so the effects would cost every image of every screen.
constexpr const char* FragmentShaderBody = R"(precision mediump float;
uniform sampler2D uTexture;
uniform float uStencilPass;
uniform float uGreyscale;
// 0 none; 64 the power gauge: x its fill (above 1 overfilled), y the particles, z the blast look, w the
// shine's place; 2048 the hack's download look: x its rows, y its columns, z its bar; 4096 the hack's
// display look: x how far it is open. The rect is the graphic's own on the target, in pixels. 16384 an
// element icon: x its opacity, y its element colours, z and w the shifts of its left and right halves;
// its rect is the icon's texture rectangle (u, v, width, height), so the split follows a tilted icon.
uniform int uEffect;
uniform vec4 uEffectValues;
uniform vec4 uEffectRect;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    // A mask's shape is where its picture is not transparent.
    if (uStencilPass > 0.5 && texel.a < 0.01) discard;
    fragColor = texel * vColor;
    if (uGreyscale > 0.5) fragColor.rgb = vec3(dot(fragColor.rgb, vec3(0.299, 0.587, 0.114)));
#if UI_EFFECTS
    if (uEffect == 64) {
        vec2 local = (gl_FragCoord.xy - uEffectRect.xy) / max(uEffectRect.zw, vec2(1.0));
        float fill = uEffectValues.x;
        if (local.x > fill) discard;
        vec3 base = fragColor.rgb + vec3(0.35) * clamp(fill - 1.0, 0.0, 1.0);
        base = mix(base, base * vec3(1.0, 0.8, 0.45) + vec3(0.22, 0.08, 0.0), 0.6 * uEffectValues.z);
        float nearEdge = 1.0 - smoothstep(0.0, 0.15, fill - local.x);
        float sparkle = fract(sin(dot(floor(gl_FragCoord.xy / 3.0), vec2(12.9898, 78.233))) * 43758.5453);
        base += vec3(1.0, 0.9, 0.6) * uEffectValues.y * nearEdge * step(0.6, sparkle);
        float band = abs(local.x + 0.25 * local.y - (1.5 * uEffectValues.w - 0.25));
        base += vec3(0.55) * (1.0 - smoothstep(0.0, 0.06, band)) * step(0.001, uEffectValues.w);
        fragColor.rgb = min(base, vec3(1.0));
    } else if (uEffect == 2048) {
        // Scan rows come down from the top, columns in from the left, the bar fills along the foot.
        vec2 local = (gl_FragCoord.xy - uEffectRect.xy) / max(uEffectRect.zw, vec2(1.0));
        bool row = 1.0 - local.y <= uEffectValues.x && mod(floor(gl_FragCoord.y / 3.0), 2.0) < 0.5;
        bool column = local.x <= uEffectValues.y && mod(floor(gl_FragCoord.x / 3.0), 4.0) < 0.5;
        bool bar = local.y < 0.06 && local.x <= uEffectValues.z;
        if (!row && !column && !bar) discard;
        if (bar) fragColor.a = min(1.0, fragColor.a * 2.5);
    } else if (uEffect == 4096) {
        // Opens from the centre out to the corners, fading in as it does.
        vec2 local = (gl_FragCoord.xy - uEffectRect.xy) / max(uEffectRect.zw, vec2(1.0));
        float open = clamp(uEffectValues.x, 0.0, 1.0);
        if (open <= 0.0 || length(local - vec2(0.5)) > open * 0.7072) discard;
        fragColor.a *= open;
    } else if (uEffect == 16384) {
        vec2 box = max(uEffectRect.zw, vec2(1e-6));
        vec2 local = (vUv - uEffectRect.xy) / box;
        float shift = local.x < 0.5 ? uEffectValues.z : uEffectValues.w;
        vec2 source = vec2(local.x, local.y - shift);
        if (source.y < 0.0 || source.y > 1.0) discard;
        vec4 color = texture(uTexture, uEffectRect.xy + source * box) * vColor;
        float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        vec3 silhouette = vec3(0.75 + 0.25 * light);
        fragColor = vec4(mix(silhouette, color.rgb, clamp(uEffectValues.y, 0.0, 1.0)), color.a * clamp(uEffectValues.x, 0.0, 1.0));
        if (fragColor.a < 0.004) discard;
    }
#endif
}
)";

// UI_EFFECTS is defined as 0 or 1 and not left undefined, because the body tests its value with
// #if. The #version line has to stay the first line of the text.
std::string FragmentShader(bool effects) {
    return std::string("#version 300 es\n#define UI_EFFECTS ") + (effects ? "1" : "0") + "\n" + FragmentShaderBody;
}

// Clamped before the conversion, because products of colours may leave 0 to 1: 1.2 becomes 255,
// and 0.5 becomes 127.5, which rounds to 128.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Whether a graphic of the object cross-fades now: it changes from frame to frame without a mark.
bool FadingOn(const GameObject& object) {
    for (const auto& component : object.Components()) {
        const auto* graphic = ComponentCast<const Graphic>(component.get());
        if (graphic && graphic->Fading() && graphic->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The canvas whose sorting applies to a canvas: itself when it is a root or overrides.
bool IsSortingRoot(const Canvas& canvas) { return canvas.IsRootCanvas() || canvas.OverrideSorting(); }

// Null means that the canvas has its world coordinates taken as pixels (see Project). That holds
// for an overlay canvas, and also for one whose root has no camera or one that is switched off.
const Camera* ViewOf(const Canvas& canvas) {
    const Canvas& root = canvas.RootCanvas();
    if (root.GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Camera* camera = root.EventCamera();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

// The camera that draws a nested canvas on its plane, while that camera draws.
const Camera* PlaneCameraOf(const Canvas& canvas) {
    // This test has to come first, since the camera is dereferenced below without a null check.
    if (!canvas.IsNestedOnCamera()) return nullptr;
    const Camera* camera = canvas.WorldCamera();
    return camera->IsActiveAndEnabled() ? camera : nullptr;
}

// The clip-space depth (-1 near, 1 far) of a plane at this distance before the camera, as the 3D pass
// projects it; a plane outside the camera's range is held at its nearer or farther end.
float PlaneDepth(const Camera& camera, float distance) {
    const float nearPlane = camera.NearClipPlane;
    const float farPlane = camera.FarClipPlane;
    // An empty range would divide by zero below; the plane is put at the near end instead.
    if (farPlane <= nearPlane) return -1.0f;
    const float range = farPlane - nearPlane;
    // With near 1 and far 101, an orthographic plane at distance 51 gives (102 - 102) / 100 = 0,
    // the middle. In perspective the same distance gives (102 * 51 - 202) / (100 * 51), about
    // 0.98, since depth there crowds towards the far end. A distance of zero or less has no
    // perspective depth and counts as near.
    const float depth = camera.Orthographic ? (2.0f * distance - (farPlane + nearPlane)) / range
                        : distance > 0.0f   ? ((farPlane + nearPlane) * distance - 2.0f * farPlane * nearPlane) / (range * distance)
                                            : -1.0f;
    return std::clamp(depth, -1.0f, 1.0f);
}

}  // namespace

// No program or buffer is made here; Prepare does that at the first draw, once a context is
// current. The font library is not owned and may be null, in which case no text is drawn.
UiRenderer::UiRenderer(GraphicsDevice& device, FontLibrary* fonts)
    : _device(device), _textures(device.MaxTextureSize()), _fonts(fonts) {}

UiRenderer::~UiRenderer() {
    // The deletions below are GL calls and need the context.
    if (!_device.MakeCurrent()) return;
    // The scene renderer was handed _textures and _targets, so it goes while both still exist.
    _scene.reset();
    _glyphs.reset();
    for (const UiProgram* program : {&_plain, &_effect})
        if (program->Id) glDeleteProgram(program->Id);
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_frameFence) glDeleteSync(static_cast<GLsync>(_frameFence));
}

bool UiRenderer::Prepare() {
    if (_plain.Id) return true;
    if (_broken) return false;
    for (UiProgram* program : {&_plain, &_effect}) {
        program->Id = GlProgram::Build(VertexShader, FragmentShader(program == &_effect), "UiRenderer",
                                       "UiRenderer: the UI shader does not link");
        if (!program->Id) {
            _broken = true;
            return false;
        }
        program->Screen = glGetUniformLocation(program->Id, "uScreen");
        program->StencilPass = glGetUniformLocation(program->Id, "uStencilPass");
        program->Greyscale = glGetUniformLocation(program->Id, "uGreyscale");
        // The plain program is built without the effect code, so its three effect uniforms have
        // location -1, and setting them there does nothing.
        program->Effect = glGetUniformLocation(program->Id, "uEffect");
        program->EffectValues = glGetUniformLocation(program->Id, "uEffectValues");
        program->EffectRect = glGetUniformLocation(program->Id, "uEffectRect");
        program->Depth = glGetUniformLocation(program->Id, "uDepth");
    }
    // Only the shader table of this library is used for the UI, by AddEffectBatch, to turn a
    // material's shader name into effect bits.
    _effects = std::make_unique<ShaderLibrary>();
    if (_fonts) _glyphs = std::make_unique<GlyphAtlas>(*_fonts);
    _scene = std::make_unique<SceneRenderer>(_textures, _targets);
    glGenVertexArrays(1, &_vertexArray);
    // The vertex array records the attribute layout and the index buffer bound while it is
    // current, so binding it again brings both back. The plain array buffer binding is not part of
    // it, so Flush binds that buffer itself before each upload.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, X)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, U)));
    // The colour is four bytes, normalised by GL, so 255 reaches the shader as 1.0. Locations and
    // types here must match the inputs of VertexShader and the layout of Vertex.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, R)));
    return true;
}

// The scene renderer exists only after Prepare, so before that the count is that of the UI alone.
int UiRenderer::DrawCallCount() const { return _drawCalls + (_scene ? _scene->DrawCallCount() : 0); }

size_t UiRenderer::ShaderPrograms() const { return _scene ? _scene->ProgramCount() : 0; }

// Sets the GL state the UI relies on afresh, because the 3D pass and the cameras before it leave
// their own. It expects no mask to be open: the stencil test is set for depth 0.
void UiRenderer::UseUiState(int width, int height) {
    // Effect first and plain last, so that the plain program is left bound, as Flush assumes when
    // it starts.
    for (const UiProgram* program : {&_effect, &_plain}) {
        glUseProgram(program->Id);
        glUniform2f(program->Screen, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(program->StencilPass, 0.0f);
        glUniform1f(program->Greyscale, 0.0f);
        glUniform1i(program->Effect, 0);
        glUniform1f(program->Depth, 0.0f);
    }
    glViewport(0, 0, width, height);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // The colour and depth masks apply to glClear as well, so they have to be open before the
    // clears that follow a call to this method.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(_vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has a blend of its own, so that coverage adds up in a render texture. Alpha 0.5 over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    NoScissor();
}

// In a region frame the rectangle is cut down to the region. With a region at 100, 100 of size 50
// by 50, a request at 120, 90 of size 100 by 30 becomes 120, 100 of size 30 by 20.
void UiRenderer::Scissor(int x, int y, int width, int height) {
    if (_regional) {
        const int left = std::max(x, _region[0]);
        const int bottom = std::max(y, _region[1]);
        const int right = std::min(x + width, _region[0] + _region[2]);
        const int top = std::min(y + height, _region[1] + _region[3]);
        x = left;
        y = bottom;
        // Rectangles that do not meet give a negative difference, which glScissor refuses; zero
        // makes it draw nothing.
        width = std::max(0, right - left);
        height = std::max(0, top - bottom);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

// In a region frame the widest scissor is the region itself, so closing a clip does not open up
// the rest of the screen.
void UiRenderer::NoScissor() {
    if (_regional) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(_region[0], _region[1], _region[2], _region[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Decides whether the vertices from `first` on are worth drawing. Their box is counted in
// _emittedBox even when they are dropped, so the recorded box is that of the whole graphic. It
// must be called before their indices are added, because dropping takes back vertices only.
bool UiRenderer::Kept(size_t first) {
    const ScreenBox box = BoxOf(first);
    _emittedBox.Add(box);
    // Outside the frame's region nothing of it is drawn: it costs no vertex work.
    const bool outside = _regional && box.Apart(_regionBox);
    if (outside) _vertices.resize(first);
    return !outside;
}

ScreenBox UiRenderer::BoxOf(size_t first) const {
    ScreenBox box;
    if (first >= _vertices.size()) return box;
    // Starts at the first vertex and not at the default box, so that only real corners stretch it.
    box = {_vertices[first].X, _vertices[first].Y, _vertices[first].X, _vertices[first].Y};
    for (size_t i = first + 1; i < _vertices.size(); ++i) {
        box.Left = std::min(box.Left, _vertices[i].X);
        box.Right = std::max(box.Right, _vertices[i].X);
        box.Bottom = std::min(box.Bottom, _vertices[i].Y);
        box.Top = std::max(box.Top, _vertices[i].Y);
    }
    return box;
}

// True leaves in the box the area that has to be drawn again. False says that no box can stand for
// the changes and the whole frame is needed: nothing is prepared yet, the last frame drew 3D
// objects, a camera draws into a render texture, a change touches a plane canvas or a scene
// component, or the change list overflowed. It must run before DrawFrame, which starts the next
// round of changes and empties _fading.
bool UiRenderer::Damage(ScreenBox& box) {
    if (!_plain.Id || !_scene || _scene->DrewObjects()) return false;
    // A render texture shows what its camera sees, wherever it is shown.
    for (const Camera* camera : Camera::AllCameras()) {
        if (camera->IsActiveAndEnabled() && camera->TargetTexture) return false;
    }
    box.Add(DisplayDamage::VacatedBox());
    auto add = [&](Transform& transform) {
        // Drawn in the pass of the nearest canvas above it, or not at all.
        const Canvas* canvas = nullptr;
        // The search starts at the parent, because AddDamage looks for a canvas on the transform
        // itself.
        for (Transform* at = transform.Parent(); at && !canvas; at = at->Parent()) {
            const auto* found = FindComponent<Canvas>(at->GetGameObject());
            if (found && found->IsActiveAndEnabled()) canvas = found;
        }
        if (canvas && PlaneCameraOf(*canvas)) return false;
        return AddDamage(transform, canvas ? ViewOf(*canvas) : nullptr, canvas != nullptr, box);
    };
    // By index, with a copy: laying a label out may list more changes meanwhile.
    const auto& changed = DisplayDamage::ChangedTransforms();
    for (size_t i = 0; i < changed.size(); ++i) {
        const Handle<Transform> handle = changed[i];
        // A handle whose object is gone gives null and is skipped.
        if (Transform* transform = handle.Get(); transform && !add(*transform)) return false;
    }
    // A cross-fade changes the picture without listing its transform, so the ones seen while
    // drawing the last frame are added each time.
    for (const Handle<Transform>& fading : _fading) {
        if (Transform* transform = fading.Get(); transform && !add(*transform)) return false;
    }
    // Asked last, because the layout done above may itself add changes and fill the list.
    return !DisplayDamage::Overflowed();
}

// Adds where the object was drawn before and where it will be drawn now: one that moved from x 10
// to 20 over to x 50 to 60 gives a box from 10 to 60. The first place has to be wiped, the second
// painted. False means that the change reaches beyond any box.
bool UiRenderer::AddDamage(Transform& transform, const Camera* view, bool inCanvas, ScreenBox& box) {
    box.Add(DisplayDamage::DrawnBox(transform));
    GameObject& object = transform.GetGameObject();
    // An inactive object adds only its old box, but its children are still visited below, since
    // they vanished with it.
    const bool active = object.ActiveInHierarchy();
    if (active) {
        for (const auto& component : object.Components()) {
            Component* part = component.get();
            // What the 3D pass draws, and what it is seen from, change whole passes.
            const bool scenePart = ComponentCast<Renderer>(part) || ComponentCast<ParticleSystem>(part) ||
                                   ComponentCast<Light>(part) || ComponentCast<Camera>(part);
            if (scenePart && part->IsActiveAndEnabled()) return false;
        }
        if (const auto* canvas = FindComponent<Canvas>(object); canvas && canvas->IsActiveAndEnabled()) {
            if (PlaneCameraOf(*canvas)) return false;
            // A canvas on the object itself takes over for the object and for what is below it, so
            // its view replaces the one passed in.
            view = ViewOf(*canvas);
            inCanvas = true;
        }
        if (inCanvas) {
            for (const auto& component : object.Components()) {
                auto* graphic = ComponentCast<Graphic>(component.get());
                if (!graphic || !graphic->IsActiveAndEnabled()) continue;
                // Laid out as the frame will draw it, measured, and dropped.
                _emittedBox = {};
                if (auto* text = ComponentCast<Text>(graphic)) EmitText(*text, view);
                else Emit(*graphic, view);
                box.Add(_emittedBox);
                // The lists are shared with the real drawing, so what was laid out for measuring
                // must not wait there for the next Flush.
                _vertices.clear();
                _indices.clear();
                _batches.clear();
            }
        }
    }
    // Children follow their parent's place and fading, so the whole subtree counts as changed.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (!AddDamage(transform.GetChild(i), view, inCanvas, box)) return false;
    }
    return true;
}

void UiRenderer::ReleaseGone(double now) {
    // Frames that draw nothing still lay out: what the next one shapes is stamped with this time, not
    // with the last drawn frame's, so a sweep does not take it for idle as soon as it is used.
    if (_fonts) _fonts->SetTime(now);
    // Both questions are asked before MakeCurrent, so a call with nothing to release leaves the
    // context alone.
    const bool gone = _textures.HasGone() || _targets.HasGone();
    if (!gone && !HasIdle(now)) return;
    if (!_device.MakeCurrent()) return;
    if (gone) PruneGone();
    ReleaseIdle(now);
}

bool UiRenderer::HasIdle(double now) const {
    return _textures.HasIdle(now, _drawnAt) || (_scene && _scene->HasIdlePrograms(now)) || (_glyphs && _glyphs->HasIdle(now)) ||
           (_fonts && _fonts->HasIdle(now));
}

void UiRenderer::PruneGone() {
    // The sizes released are added up here and handed to the system together, see ReturnWhenWorth.
    _freedSinceReturn += _textures.Prune() + _targets.Prune();
    ReturnWhenWorth();
}

void UiRenderer::ReleaseIdle(double now) {
    // Frames that draw nothing leave the last drawn picture up: its copies stay, the others may go.
    _freedSinceReturn += _textures.ReleaseIdle(now, _drawnAt);
    // Asked again once the textures are gone: when they were all that was idle, the sweeps below
    // are skipped.
    if (!HasIdle(now)) {
        ReturnWhenWorth();
        return;
    }
    if (_glyphs) _freedSinceReturn += _glyphs->ReleaseIdle(now);
    // Shaped runs are small and many, so once they reach their own threshold the sum is raised to
    // the amount at which ReturnWhenWorth acts. Taking the maximum keeps a sum that is already
    // larger.
    if (_fonts && _fonts->HasIdle(now) && _fonts->ReleaseIdle(now) >= SHAPED_RUNS_WORTH_BYTES)
        _freedSinceReturn = std::max(_freedSinceReturn, FreedMemory::WORTH_BYTES);
    // A program's size is not told: its compiled variants are worth a walk of the heap.
    if (_scene && _scene->ReleaseIdlePrograms(now) > 0) _freedSinceReturn = std::max(_freedSinceReturn, FreedMemory::WORTH_BYTES);
    ReturnWhenWorth();
}

// Small releases gather in _freedSinceReturn until they reach WORTH_BYTES, so that many of them
// share one walk of the heap. The count then starts again from zero.
void UiRenderer::ReturnWhenWorth() {
    if (_freedSinceReturn < FreedMemory::WORTH_BYTES) return;
    _freedSinceReturn = 0;
    // The rasteriser lets go of a deleted texture once the frames that read it are done, and of what its
    // idle frames still hold once it takes them again.
    _device.ReleaseQueuedFrames();
    FreedMemory::Return();
}

void UiRenderer::WaitForLastFrame() {
    // At most one frame rasterises while the next is drawn. A software rasteriser keeps every queued
    // frame's binned commands in a pool it never shrinks: with frames queued ahead of its threads, as
    // on a busy screen of a loaded machine, that pool grew by over a hundred megabytes.
    if (_frameFence) {
        // This fence belongs to the frame before the one just submitted, so the two may overlap
        // but a third has to wait. The flush bit makes sure the fence's commands are on their way.
        // The wait ends at its timeout at the latest, and the fence is deleted either way because
        // a new one takes its place.
        glClientWaitSync(static_cast<GLsync>(_frameFence), GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NANOSECONDS);
        glDeleteSync(static_cast<GLsync>(_frameFence));
    }
    _frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the new fence on its way as well, so that it can complete without further commands.
    glFlush();
}

// Draws one frame, either whole (null region) or only the pixels around the region. False means
// that the frame could not be started or that GL reported an error.
bool UiRenderer::DrawFrame(Engine& engine, int width, int height, const ScreenBox* region) {
    _drawCalls = 0;
    _animating = false;
    _drawnRegion.reset();
    // The order counts: starting the frame needs the context, and Prepare compiles in it.
    if (!_device.MakeCurrent() || !_device.BeginFrame(width, height) || !Prepare()) return false;
    // From here on the device's own frame size is used, not the size asked for.
    _width = _device.FrameWidth();
    _height = _device.FrameHeight();
    _regional = region != nullptr;
    if (region) {
        // Whole pixels around the region: an edge pixel is drawn when its centre is covered.
        _region[0] = std::clamp(static_cast<int>(std::floor(region->Left)) - 1, 0, _width);
        _region[1] = std::clamp(static_cast<int>(std::floor(region->Bottom)) - 1, 0, _height);
        // Width and height are taken between clamped edges, so a region off the screen shrinks to
        // nothing. A box from x 10.4 to 20.2 covers 9 to 22 with its margin, 13 pixels wide.
        _region[2] = std::clamp(static_cast<int>(std::ceil(region->Right)) + 1, 0, _width) - _region[0];
        _region[3] = std::clamp(static_cast<int>(std::ceil(region->Top)) + 1, 0, _height) - _region[1];
        // An empty box has no edges to measure, so its size is set to zero: the frame runs through
        // but touches no pixel.
        if (region->Empty()) _region[2] = _region[3] = 0;
    }
    _drawnPixels = _regional ? static_cast<int64_t>(_region[2]) * _region[3] : static_cast<int64_t>(_width) * _height;
    if (_regional) _drawnRegion = PixelRect{_region[0], _region[1], _region[2], _region[3]};
    // In a whole frame _region keeps its old numbers; the two boxes made from it are only
    // consulted while _regional is set.
    _regionBox = {static_cast<float>(_region[0]), static_cast<float>(_region[1]), static_cast<float>(_region[0] + _region[2]),
                  static_cast<float>(_region[1] + _region[3])};
    // The changes' boxes as they were, off the screen too: what moved onto it from there is laid out.
    _damageBox = _regionBox;
    if (region) _damageBox.Add(*region);
    _laidOut = 0;
    // Done before anything is drawn, so that the boxes recorded by Collect and the changes its
    // layout causes belong to the new round. Collect fills _fading again.
    DisplayDamage::NextFrame();
    _fading.clear();
    GLint screenBuffer = 0;
    // The screen may itself be a framebuffer other than 0. Its name is kept so that it can be
    // bound again after a render texture.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenBuffer);
    const double now = engine.Loop().GetTime().RealtimeSinceStartup;
    PruneGone();
    _textures.SetTime(now);
    const std::vector<Scene*>& loaded = engine.Scenes().Loaded();
    // The list of loaded scenes is compared with the last frame's, and the glyph atlas is
    // compacted only when it differs.
    if (!std::equal(loaded.begin(), loaded.end(), _shownScenes.begin(), _shownScenes.end())) {
        _shownScenes.assign(loaded.begin(), loaded.end());
        if (_glyphs) _freedSinceReturn += _glyphs->Compact();
    }
    if (_glyphs) _glyphs->SetTime(now);
    if (_glyphs) _glyphs->StartFrame();
    // The clocks are set before any layout, so that all this frame uses is stamped with its time
    // and is not taken for idle in the sweep at its end.
    if (_fonts) _fonts->SetTime(now);
    _stencilDepth = 0;
    _clips.clear();
    UseUiState(_width, _height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The scissor limits glClear too, so a region frame clears only its region.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _scene->BeginFrame(engine);

    // Canvases to draw, each root (or sorting override) once, with the camera that sees it.
    std::vector<CanvasEntry>& entries = _frameCanvases;
    GatherCanvases(engine, entries);
    _frameCameras.clear();
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->IsActiveAndEnabled()) _frameCameras.push_back({camera, _frameCameras.size()});
    }
    // Render textures are drawn before the screen, so whatever shows them this frame shows this frame's.
    std::sort(_frameCameras.begin(), _frameCameras.end(), [](const OrderedCamera& a, const OrderedCamera& b) {
        const bool aTarget = a.View->TargetTexture != nullptr;
        const bool bTarget = b.View->TargetTexture != nullptr;
        // Cameras with a target go first, then lower depths, then the order in which they are
        // listed. The last step matters because std::sort may swap equal elements.
        if (aTarget != bTarget) return aTarget;
        if (a.View->Depth != b.View->Depth) return a.View->Depth < b.View->Depth;
        return a.Sequence < b.Sequence;
    });
    _frameTargets.clear();
    bool firstOnScreen = true;
    for (const OrderedCamera& ordered : _frameCameras) {
        Camera& camera = *ordered.View;
        if (const auto& target = camera.TargetTexture) {
            // A target that cannot be bound skips its camera; drawing on would land in whatever
            // framebuffer is bound.
            if (!_targets.Bind(target)) continue;
            // Several cameras may share a target. Only the first of them in this frame may wipe
            // its colours, or each would erase the one before it.
            const bool first = std::find(_frameTargets.begin(), _frameTargets.end(), target.get()) == _frameTargets.end();
            if (first) _frameTargets.push_back(target.get());
            DrawCamera(camera, entries, target->Width(), target->Height(), first);
            continue;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenBuffer));
        // Boxes are recorded for the screen only: positions inside a render texture are pixels of
        // that texture and would mislead Damage.
        _recordBoxes = true;
        DrawCamera(camera, entries, _width, _height, firstOnScreen);
        _recordBoxes = false;
        firstOnScreen = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenBuffer));
    UseUiState(_width, _height);
    _frameSeen.clear();
    for (const CanvasEntry& entry : entries) {
        // What has no camera is drawn last and lies over the picture of every camera.
        if (!entry.View) _frameSeen.push_back(entry);
    }
    _recordBoxes = true;
    DrawCanvases(_frameSeen);
    _recordBoxes = false;
    _regional = false;
    // The scissor is left off, so that neither a region nor a clip limits what uses the context
    // next.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // 3D objects count as moving on every frame.
    if (_scene->DrewObjects()) _animating = true;
    // Off-screen nothing else hands the frame to the rasteriser: unflushed, a software renderer queues
    // frame after frame, and holds every vertex buffer they were drawn from.
    glFlush();
    WaitForLastFrame();
    // After the frame, which stamped what it drew with: a screen drawn on every frame keeps its own.
    _drawnAt = now;
    ReleaseIdle(now);
    return CheckErrors();
}

void UiRenderer::GatherCanvases(Engine& engine, std::vector<CanvasEntry>& entries) {
    entries.clear();
    _frameScenes.clear();
    _frameScenes.push_back(&engine.DefaultScene());
    for (Scene* scene : engine.Scenes().Loaded()) {
        // A scene is taken once even if the default scene is among the loaded ones; twice would
        // draw its canvases twice and double their translucent parts.
        if (std::find(_frameScenes.begin(), _frameScenes.end(), scene) == _frameScenes.end()) _frameScenes.push_back(scene);
    }
    for (Scene* scene : _frameScenes) {
        for (Transform* root : scene->Roots()) FindCanvases(*root, entries);
    }
}

// Draws one camera into its render texture on demand and gives the texture a copy of the pixels.
// The framebuffer bound before is bound again at the end. False means that there was no target of
// a usable size, that it could not be set up, or that GL reported an error.
bool UiRenderer::RenderCamera(Engine& engine, Camera& camera) {
    // A copy of the pointer, which keeps the target alive for the whole call even if the camera is
    // given another.
    const std::shared_ptr<RenderTexture> target = camera.TargetTexture;
    if (!target || target->Width() <= 0 || target->Height() <= 0) return false;
    if (!_device.MakeCurrent() || !Prepare()) return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!_targets.Bind(target)) return false;
    _stencilDepth = 0;
    _clips.clear();
    _scene->BeginFrame(engine);
    const double now = engine.Loop().GetTime().RealtimeSinceStartup;
    _textures.SetTime(now);
    if (_glyphs) _glyphs->SetTime(now);
    if (_fonts) _fonts->SetTime(now);
    // Besides the canvases that name it, a camera rendered on demand sees the world-space ones on the
    // layers of its culling mask, drawn from where it stands.
    std::vector<CanvasEntry> found;
    GatherCanvases(engine, found);
    std::vector<CanvasEntry> entries;
    for (CanvasEntry entry : found) {
        // A layer is one bit of the mask: layer 5 is tested with 32. The & 31 keeps the shift
        // within the width of an int.
        const bool inMask = (camera.CullingMask & (1 << (entry.Root->GetGameObject().Layer() & 31))) != 0;
        if (entry.View != &camera && !(entry.Root->GetRenderMode() == RenderMode::WorldSpace && inMask)) continue;
        entry.View = &camera;
        // A canvas on a plane keeps the placement of its root and takes only its depth from the
        // camera; all others are projected by this camera.
        if (!entry.OnPlane) entry.Placement = &camera;
        entries.push_back(entry);
    }
    DrawCamera(camera, entries, target->Width(), target->Height(), true);
    // Four bytes a pixel. The sides are widened before they are multiplied, so a large target does
    // not overflow an int.
    std::vector<uint8_t> pixels(static_cast<size_t>(target->Width()) * static_cast<size_t>(target->Height()) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // This waits until GL has finished drawing. The rows arrive from the bottom up.
    glReadPixels(0, 0, target->Width(), target->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    target->SetReadBack(std::move(pixels));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glBindVertexArray(0);
    return CheckErrors();
}

// Draws what one camera sees into the bound framebuffer: background, 3D scene, then its canvases
// in sorting order. `first` tells whether it is the first camera of this frame on that target.
void UiRenderer::DrawCamera(Camera& camera, const std::vector<CanvasEntry>& entries, int width, int height, bool first) {
    const Rect pixels = camera.PixelRect();
    UseUiState(width, height);
    // Has to follow UseUiState, which resets the scissor. It keeps the clear and a partial camera
    // within the camera's own rectangle.
    Scissor(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height));
    const Color background = camera.BackgroundColor;
    switch (camera.ClearFlags) {
        // Only the first camera on a target fills in the colour; a later one clears depth and
        // stencil and draws over the earlier picture.
        case CameraClearFlags::Skybox:
            if (first) {
                glClearColor(background.r, background.g, background.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            } else {
                glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            }
            break;
        case CameraClearFlags::SolidColor:
            // A render texture keeps the colour's alpha, so what shows it can see through the background.
            glClearColor(background.r, background.g, background.b, camera.TargetTexture ? background.a : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    _scene->DrawCamera(camera, pixels);
    // The 3D pass leaves its own state behind. The viewport is the whole target again, because
    // canvas positions are pixels of the target.
    UseUiState(width, height);
    // The overlay list is gathered only after every camera has drawn, so this one is free to reuse.
    std::vector<CanvasEntry>& seen = _frameSeen;
    seen.clear();
    for (const CanvasEntry& entry : entries) {
        // DrawFrame passes the full list of canvases to each camera, so the ones of other cameras
        // and the overlay are left out here.
        if (entry.View != &camera) continue;
        // A world-space canvas seen from behind is not drawn: its labels would show through whatever
        // hides them, as on a card turned over.
        if (entry.Root->GetRenderMode() == RenderMode::WorldSpace &&
            Vector3::Dot(entry.Root->GetTransform().Forward(), camera.GetTransform().Forward()) < 0.0f)
            continue;
        seen.push_back(entry);
    }
    DrawCanvases(seen);
}

void UiRenderer::FindCanvases(Transform& transform, std::vector<CanvasEntry>& entries) {
    GameObject& object = transform.GetGameObject();
    // Ends the walk for the whole subtree: nothing below an inactive object is drawn.
    if (!object.ActiveInHierarchy()) return;
    if (Canvas* canvas = FindComponent<Canvas>(object); canvas && canvas->IsActiveAndEnabled()) {
        const Camera* plane = PlaneCameraOf(*canvas);
        // A nested canvas that neither overrides sorting nor lies on a camera's plane gets no
        // entry; Collect draws it as part of the canvas above.
        if (plane || IsSortingRoot(*canvas)) {
            const Camera* placement = ViewOf(*canvas);
            // The two cameras have different jobs: View decides in whose pass the canvas is drawn,
            // Placement projects its corners. They differ only for a plane canvas, whose placement
            // may even be null under an overlay root. The number of entries so far serves as the
            // sequence, which is hierarchy order.
            entries.push_back({canvas, plane ? plane : placement, canvas->SortingCanvas().SortingLayerValue(),
                               canvas->SortingCanvas().SortingOrder(), entries.size(), plane != nullptr, placement});
        }
    }
    for (int i = 0; i < transform.ChildCount(); ++i) FindCanvases(transform.GetChild(i), entries);
}

void UiRenderer::DrawCanvases(std::vector<CanvasEntry>& entries) {
    // The sequence makes the order total, so a plain sort keeps hierarchy order without a buffer.
    std::sort(entries.begin(), entries.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.Layer != b.Layer) return a.Layer < b.Layer;
        if (a.Order != b.Order) return a.Order < b.Order;
        return a.Sequence < b.Sequence;
    });
    for (const CanvasEntry& entry : entries) {
        // A plane canvas is drawn with its own depth and the state is put back after it, which
        // costs two flushes. Neighbours that are not on a plane can share batches across canvases.
        if (entry.OnPlane) SetPlane(entry.View, entry.Root->PlaneDistance());
        Collect(entry.Root->GetTransform(), *entry.Root, entry.Placement);
        if (entry.OnPlane) SetPlane(nullptr, 0.0f);
    }
    Flush();
}

void UiRenderer::SetPlane(const Camera* camera, float distance) {
    // Waiting batches belong to the old depth and must be drawn with it.
    Flush();
    const float depth = camera ? PlaneDepth(*camera, distance) : 0.0f;
    for (const UiProgram* program : {&_effect, &_plain}) {
        glUseProgram(program->Id);
        glUniform1f(program->Depth, depth);
    }
    // Seen through, as the UI is: it hides nothing drawn after it.
    glDepthMask(camera ? GL_FALSE : GL_TRUE);
    // The test lets 3D objects in front of the plane hide the canvas, and LEQUAL lets its
    // graphics, all at one depth, pass where that depth is already stored. Other canvases ignore
    // depth and lie over the scene.
    if (camera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

// Draws an object's own graphics, opens its mask and clip, draws the children and closes both
// again. Mask and clip therefore limit the children and not the object itself.
void UiRenderer::Collect(Transform& transform, const Canvas& entry, const Camera* view) {
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const Mask* mask = FindComponent<Mask>(object);
    // Null when there is no mask in force, so the steps below need to test only this pointer.
    Graphic* maskGraphic = mask && mask->IsActiveAndEnabled() && mask->MaskEnabled() ? mask->MaskGraphic() : nullptr;
    const RectMask2D* rectMask = FindComponent<RectMask2D>(object);
    if (rectMask && !rectMask->IsActiveAndEnabled()) rectMask = nullptr;
    // Emptied for each object, since its recorded box must hold its own graphics and not those of
    // its parent or siblings.
    _emittedBox = {};
    // A region frame lays out nothing of what stands wholly apart from its region: it would be dropped.
    const bool apart = _regional && _recordBoxes && !FadingOn(object) && DisplayDamage::KeepDrawnBoxApart(transform, _damageBox);
    for (const auto& component : object.Components()) {
        auto* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // A mask may hide its picture and still use its shape, which is written to the stencil
        // below.
        if (graphic == maskGraphic && !mask->ShowMaskGraphic()) continue;
        if (apart) {
            // Still on screen: the idle release keeps the pictures it draws with.
            KeepInUse(*graphic);
            continue;
        }
        if (graphic->Fading()) {
            _animating = true;
            // Listed for the next Damage, because a fade goes on without marking its transform as
            // changed.
            if (_recordBoxes) _fading.emplace_back(&transform);
        }
        ++_laidOut;
        if (auto* text = ComponentCast<Text>(graphic)) {
            EmitText(*text, view);
        } else {
            Emit(*graphic, view);
        }
    }
    // Only what drew is kept: a box from an older frame reads as nothing drawn.
    if (_recordBoxes && !apart && !_emittedBox.Empty()) DisplayDamage::SetDrawnBox(transform, _emittedBox);
    if (maskGraphic) WriteStencil(*maskGraphic, view, true);
    if (rectMask) {
        // What is queued was emitted under the old scissor and must be drawn before it changes.
        Flush();
        Rect clip = rectMask->ScreenClipRect(view);
        if (!_clips.empty()) {
            const Rect& outer = _clips.back();
            // Clips nest by intersection: inside an outer clip from x 0 to 100, one from 60 to 150
            // leaves 60 to 100. Two that do not meet leave a size of zero, and the children draw
            // nothing.
            const float left = std::max(clip.XMin(), outer.XMin());
            const float bottom = std::max(clip.YMin(), outer.YMin());
            const float right = std::min(clip.XMax(), outer.XMax());
            const float top = std::min(clip.YMax(), outer.YMax());
            clip = Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
        }
        _clips.push_back(clip);
        ApplyClip();
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = transform.GetChild(i);
        const Canvas* nested = FindComponent<Canvas>(child.GetGameObject());
        // These nested canvases have entries of their own from FindCanvases; walking into them
        // here would draw them a second time and in the wrong order.
        if (nested && nested != &entry && nested->IsActiveAndEnabled() && (nested->OverrideSorting() || PlaneCameraOf(*nested)))
            continue;
        Collect(child, entry, view);
    }
    if (rectMask) {
        Flush();
        // The flush above draws the children while their clip still holds; only then does the
        // outer one return.
        _clips.pop_back();
        ApplyClip();
    }
    // Draws the same shape again to take the stencil back down, so that siblings see the depth
    // from before the mask.
    if (maskGraphic) WriteStencil(*maskGraphic, view, false);
}

void UiRenderer::SetStencilPass(bool on) {
    // Both programs are set, since the value lives in each program, and the plain one is left
    // bound last for Flush.
    for (const UiProgram* program : {&_effect, &_plain}) {
        glUseProgram(program->Id);
        glUniform1f(program->StencilPass, on ? 1.0f : 0.0f);
    }
}

// Raises or lowers the stencil within the shape of a mask. At depth 0 a mask turns its pixels to
// 1, and its children are drawn where the stencil is 1; a mask inside it raises 1 to 2 only there.
// Closing the inner one tests for 2 and goes back to 1. Triangles that overlap count once, because
// after the first the value no longer equals the tested depth.
void UiRenderer::WriteStencil(Graphic& graphic, const Camera* view, bool increment) {
    Flush();
    // Only the shape matters here; the visible picture, if wanted, was drawn by Collect.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    SetStencilPass(true);
    // Only where every mask around this one passes, so nested masks intersect; undone the same way.
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
    // Emitted as a stencil shape, so a mask that is faded out still masks.
    Emit(graphic, view, true);
    // Has to come before the state below is put back, or the shape would be painted as a normal
    // picture.
    Flush();
    _stencilDepth += increment ? 1 : -1;
    SetStencilPass(false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void UiRenderer::ApplyClip() {
    if (_clips.empty()) {
        NoScissor();
        return;
    }
    const Rect& clip = _clips.back();
    // The edges are rounded, not the width, so that two clips sharing an edge meet without a gap.
    // A clip from 10.4 to 20.6 covers 10 to 21, 11 pixels, where a rounded width would give 10.
    const int left = static_cast<int>(std::lround(clip.XMin()));
    const int bottom = static_cast<int>(std::lround(clip.YMin()));
    Scissor(left, bottom, std::max(0, static_cast<int>(std::lround(clip.XMax())) - left),
            std::max(0, static_cast<int>(std::lround(clip.YMax())) - bottom));
}

// Gives the target pixel of a local point. Without a camera the world coordinates are the pixels.
// False means that the point is nearer than the camera's near plane, and callers then drop the
// whole graphic or glyph.
bool UiRenderer::Project(const Transform& transform, const Vector3& local, const Camera* view, float& x, float& y) const {
    const Vector3 world = transform.TransformPoint(local);
    if (!view) {
        x = world.x;
        y = world.y;
        return true;
    }
    const Vector3 screen = view->WorldToScreenPoint(world);
    x = screen.x;
    y = screen.y;
    // Behind the camera nothing of the graphic is drawn (no clipping of single triangles).
    return screen.z >= view->NearClipPlane;
}

// Expects the new indices to be in the list already and counts back to find their start: 18
// indices with 6 new ones give a first index of 12. Only the last batch can be extended, since
// joining an earlier one would change the order of painting. Effect batches are not extended, as
// their uniforms describe a single graphic.
void UiRenderer::AddBatch(unsigned texture, int indexCount, bool greyscale) {
    if (_batches.empty() || _batches.back().Texture != texture || _batches.back().Greyscale != greyscale ||
        _batches.back().Effect != 0) {
        // Pushed with a count of zero; the line below adds the indices for a new and an extended
        // batch alike.
        _batches.push_back({texture, static_cast<int>(_indices.size()) - indexCount, 0, greyscale});
    }
    _batches.back().IndexCount += indexCount;
}

// Queues the graphic as a batch of its own when its shader name stands for a UI effect. False
// means that nothing was added and the caller has to queue it as a plain one.
bool UiRenderer::AddEffectBatch(const Graphic& graphic, unsigned texture, int indexCount, size_t firstVertex) {
    const auto& material = graphic.MaterialForRendering();
    if (!material || !_effects) return false;
    const unsigned features = _effects->FeaturesOfQuietly(material->ShaderName());
    if (features & ShaderLibrary::ElementIcon) return AddElementIconBatch(*material, texture, indexCount, firstVertex);
    // A graphic takes one effect.
    unsigned effect = 0;
    // The order is the priority: with several bits set, the first one found here is drawn.
    for (const unsigned known : {ShaderLibrary::Gauge, ShaderLibrary::HackDownload, ShaderLibrary::HackDisplay}) {
        if (features & known) {
            effect = known;
            break;
        }
    }
    if (!effect) return false;
    Batch batch{texture, static_cast<int>(_indices.size()) - indexCount, indexCount, false, effect, {}, {}};
    if (effect == ShaderLibrary::Gauge) {
        // The four slots are x, y, z and w of uEffectValues and must keep the order the shader
        // reads them in.
        batch.EffectValues[0] = material->GetFloat("_Fill");
        batch.EffectValues[1] = material->GetFloat("_Particles");
        batch.EffectValues[2] = material->GetFloat("_Blast");
        batch.EffectValues[3] = material->GetFloat("_Reflect");
    } else if (effect == ShaderLibrary::HackDownload) {
        batch.EffectValues[0] = material->GetFloat("_Display_01");
        batch.EffectValues[1] = material->GetFloat("_Display_02");
        batch.EffectValues[2] = material->GetFloat("_Download_Bar");
    } else {
        batch.EffectValues[0] = material->GetFloat("_Display");
    }
    // Emit comes here only with at least one vertex added, so firstVertex exists. The corners are
    // already in target pixels, which is what the shader compares with gl_FragCoord.
    float left = _vertices[firstVertex].X;
    float right = left;
    float bottom = _vertices[firstVertex].Y;
    float top = bottom;
    for (size_t i = firstVertex; i < _vertices.size(); ++i) {
        left = std::min(left, _vertices[i].X);
        right = std::max(right, _vertices[i].X);
        bottom = std::min(bottom, _vertices[i].Y);
        top = std::max(top, _vertices[i].Y);
    }
    batch.EffectRect[0] = left;
    batch.EffectRect[1] = bottom;
    batch.EffectRect[2] = right - left;
    batch.EffectRect[3] = top - bottom;
    _batches.push_back(batch);
    return true;
}

// Differs from the other effects in its rectangle, which is taken from texture coordinates and not
// from the screen.
bool UiRenderer::AddElementIconBatch(const Material& material, unsigned texture, int indexCount, size_t firstVertex) {
    Batch batch{texture, static_cast<int>(_indices.size()) - indexCount, indexCount, false, ShaderLibrary::ElementIcon, {}, {}};
    batch.EffectValues[0] = material.GetFloat("_Display_Light");
    batch.EffectValues[1] = material.GetFloat("_Display_Element");
    // Only y is used, as the halves slide up and down. A left shift of 0.25 makes a pixel at
    // height 0.5 of the icon read the picture at 0.25.
    batch.EffectValues[2] = material.GetVector("_LeftPart").y;
    batch.EffectValues[3] = material.GetVector("_RightPart").y;
    float uMin = _vertices[firstVertex].U;
    float uMax = uMin;
    float vMin = _vertices[firstVertex].V;
    float vMax = vMin;
    for (size_t i = firstVertex; i < _vertices.size(); ++i) {
        uMin = std::min(uMin, _vertices[i].U);
        uMax = std::max(uMax, _vertices[i].U);
        vMin = std::min(vMin, _vertices[i].V);
        vMax = std::max(vMax, _vertices[i].V);
    }
    batch.EffectRect[0] = uMin;
    batch.EffectRect[1] = vMin;
    batch.EffectRect[2] = uMax - uMin;
    batch.EffectRect[3] = vMax - vMin;
    _batches.push_back(batch);
    return true;
}

// Finds the texture a graphic is drawn with. White is the fallback, so a graphic without a picture
// shows its plain colour. Zero stands for a picture that cannot be shown, and Emit then draws
// nothing.
unsigned UiRenderer::TextureOf(Graphic& graphic) {
    unsigned texture = _textures.White();
    if (auto* image = ComponentCast<Image>(&graphic); image && image->GetSprite()) {
        texture = _textures.Get(image->GetSprite()->GetTexture());
    } else if (auto* raw = ComponentCast<RawImage>(&graphic); raw && raw->GetTexture()) {
        if (const auto* target = dynamic_cast<const RenderTexture*>(raw->GetTexture().get())) {
            // Nothing shows before a camera has drawn into it.
            texture = _targets.ColorTexture(target);
        } else {
            texture = _textures.Get(std::dynamic_pointer_cast<Texture2D>(raw->GetTexture()));
        }
    } else if (const auto& material = graphic.MaterialForRendering(); image && material) {
        // An image without a sprite shows its material's main texture, as layered artworks do.
        if (auto main = std::dynamic_pointer_cast<Texture2D>(material->GetTexture("_MainTex"))) texture = _textures.Get(main);
    }
    return texture;
}

// The lookups are made for the use they mark, not for the names they return. Text needs only its
// inline pictures looked up here.
void UiRenderer::KeepInUse(Graphic& graphic) {
    if (auto* text = ComponentCast<Text>(&graphic)) {
        for (const TextLayout::Glyph& glyph : text->Layout().Glyphs()) {
            if (const Sprite* sprite = glyph.InlineSprite.get(); sprite && sprite->GetTexture()) _textures.Get(sprite->GetTexture());
        }
        return;
    }
    TextureOf(graphic);
}

// Appends a graphic's projected mesh to the lists and queues its batch, or leaves the lists as
// they were. As a stencil shape it ignores fading, fill and effects.
void UiRenderer::Emit(Graphic& graphic, const Camera* view, bool stencil) {
    const Color renderer = graphic.RendererColor();
    const float alpha = stencil ? 1.0f : renderer.a * CanvasGroup::CombinedAlpha(graphic.GetGameObject());
    if (alpha <= 0.0f) return;
    const unsigned texture = TextureOf(graphic);
    // Zero means that there is no picture to draw from.
    if (!texture) return;
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.Indices().empty()) return;
    const Transform& transform = graphic.GetTransform();
    // A horizontal fill ("_Fill1", 0 to 1 of the width, as progress bars set it) cuts the mesh at that
    // point of its own extent, its texture coordinates cut with it, so the picture is not squeezed.
    float fillCut = 0.0f;
    float fillLeft = 0.0f;
    float fillRight = 0.0f;
    float uLeft = 0.0f;
    float uRight = 0.0f;
    const auto& fillMaterial = graphic.MaterialForRendering();
    const bool filled = !stencil && fillMaterial && fillMaterial->HasProperty(FILL_PROPERTY) && !mesh.Vertices().empty();
    if (filled) {
        fillLeft = mesh.Vertices().front().Position.x;
        fillRight = fillLeft;
        uLeft = mesh.Vertices().front().Uv0.x;
        uRight = uLeft;
        // Finds the left and right ends of the mesh together with the texture coordinate at each,
        // which the cut interpolates between.
        for (const UIVertex& vertex : mesh.Vertices()) {
            if (vertex.Position.x < fillLeft) fillLeft = vertex.Position.x, uLeft = vertex.Uv0.x;
            if (vertex.Position.x > fillRight) fillRight = vertex.Position.x, uRight = vertex.Uv0.x;
        }
        const float amount = std::clamp(fillMaterial->GetFloat(FILL_PROPERTY), 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        // With a mesh from 0 to 200 and an amount of 0.25 the cut is at 50. A corner at 200 with u
        // from 0 to 1 moves to 50 and takes u 0.25.
        fillCut = fillLeft + (fillRight - fillLeft) * amount;
    }
    const size_t base = _vertices.size();
    bool seen = stencil;
    // Copied by value, since the cut changes the vertex and the graphic's own mesh must stay
    // whole.
    for (UIVertex vertex : mesh.Vertices()) {
        // Corners past the cut are moved onto it and not removed, so the index list still fits;
        // triangles wholly beyond it collapse to no area.
        if (filled && vertex.Position.x > fillCut) {
            vertex.Position.x = fillCut;
            vertex.Uv0.x = fillRight > fillLeft ? uLeft + (uRight - uLeft) * (fillCut - fillLeft) / (fillRight - fillLeft) : uLeft;
        }
        float x = 0.0f;
        float y = 0.0f;
        if (!Project(transform, vertex.Position, view, x, y)) {
            // One corner too near drops the graphic, and the vertices added for it so far go too.
            _vertices.resize(base);
            return;
        }
        const Color tint = vertex.Tint;
        _vertices.push_back({x, y, vertex.Uv0.x, vertex.Uv0.y, Byte(tint.r * renderer.r), Byte(tint.g * renderer.g),
                             Byte(tint.b * renderer.b), Byte(tint.a * alpha)});
        seen = seen || _vertices.back().A > 0;
    }
    // Every shader scales its alpha by the vertices': a graphic whose every corner is clear (a tap area,
    // a layer faded out by its colour) leaves the frame as it was, yet would blend over its whole box.
    if (!seen) {
        _vertices.resize(base);
        return;
    }
    if (!Kept(base)) return;
    // Mesh indices count from the graphic's own first vertex, so its start in the shared list is
    // added. With 8 vertices already queued, index 2 becomes 10.
    for (const int index : mesh.Indices()) _indices.push_back(static_cast<uint32_t>(base + static_cast<size_t>(index)));
    // An effect graphic has queued its own batch by now; a plain one would draw it twice.
    if (!stencil && AddEffectBatch(graphic, texture, static_cast<int>(mesh.Indices().size()), base)) return;
    // The greyscale of items of which none is left.
    const auto& material = graphic.MaterialForRendering();
    AddBatch(texture, static_cast<int>(mesh.Indices().size()), !stencil && material && material->ShaderName() == GREYSCALE_SHADER);
}

// Turns a label into one quad for each visible glyph or inline picture. Each glyph is tested on
// its own, so one that falls outside the region is dropped without the rest.
void UiRenderer::EmitText(Text& text, const Camera* view) {
    // There is no atlas when the renderer was given no font library.
    if (!_glyphs) return;
    const Color color = text.GetColor();
    const Color renderer = text.RendererColor();
    const float alpha = renderer.a * CanvasGroup::CombinedAlpha(text.GetGameObject());
    if (alpha <= 0.0f) return;
    const Transform& transform = text.GetTransform();
    // Glyphs are rasterised at the size they cover on screen, so text stays sharp under the scaler.
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    if (!Project(transform, Vector3(0, 0, 0), view, x0, y0) || !Project(transform, Vector3(0, 1, 0), view, x1, y1)) return;
    // The scale is measured by projecting the local origin and a point one unit above it. If they
    // land 2 pixels apart, a glyph of size 10 is rasterised at 20 pixels.
    const float pixelsPerUnit = std::hypot(x1 - x0, y1 - y0);
    if (pixelsPerUnit <= 0.0f) return;
    const TextLayout& layout = text.Layout();
    const RectTransform* rectTransform = text.GetRectTransform();
    const Rect box = rectTransform ? rectTransform->GetRect() : Rect();
    const bool gradient = text.EnableVertexGradient() && box.width > 0.0f && box.height > 0.0f;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // Line breaks and spaces take room in the layout but have nothing to draw.
        if (glyph.Code == U'\n' || glyph.Code == U' ' || glyph.Size <= 0.0f) continue;
        const TextLayout::Line& line = layout.Lines()[static_cast<size_t>(glyph.Line)];
        const float baseline = line.Top - line.Ascent;
        unsigned texture = 0;
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float us[4] = {};
        float vs[4] = {};
        Color tint = glyph.Tinted ? glyph.Tint : color;
        if (const Sprite* sprite = glyph.InlineSprite.get()) {
            const auto& picture = sprite->GetTexture();
            texture = picture ? _textures.Get(picture) : 0u;
            if (!texture || picture->Width() <= 0 || picture->Height() <= 0) continue;
            // The picture sits a little below the baseline, as a capital with a descender would.
            left = glyph.X;
            right = glyph.X + glyph.Advance;
            // At size 20 the picture reaches from 4 below the baseline to 16 above it. Its width
            // is the advance the layout kept for it.
            bottom = baseline - glyph.Size * 0.2f;
            top = bottom + glyph.Size;
            const Rect area = sprite->GetRect();
            const float w = static_cast<float>(picture->Width());
            const float h = static_cast<float>(picture->Height());
            // Texture rows run bottom up, as sprite rects do.
            const float u0 = area.XMin() / w;
            const float u1 = area.XMax() / w;
            const float v0 = area.YMin() / h;
            const float v1 = area.YMax() / h;
            // The order is bottom left, top left, top right, bottom right, the same as in
            // `corners` below.
            const float su[4] = {u0, u0, u1, u1};
            const float sv[4] = {v0, v1, v1, v0};
            std::copy(std::begin(su), std::end(su), us);
            std::copy(std::begin(sv), std::end(sv), vs);
            // A picture keeps its own colours; only the label's fading reaches it.
            tint = Color(1.0f, 1.0f, 1.0f, tint.a);
        } else {
            if (glyph.Face < 0) continue;
            // Very small text still asks for at least one pixel.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(glyph.Size * pixelsPerUnit)));
            const GlyphAtlas::Entry& entry = _glyphs->Get(glyph.Face, glyph.GlyphId, pixelSize);
            if (!entry.Texture) continue;
            texture = entry.Texture;
            // Units of the label per pixel of the rasterised glyph.
            const float unit = glyph.Size / static_cast<float>(std::min(pixelSize, GlyphAtlas::MaxPixelSize));
            // The atlas does not rasterise above MaxPixelSize, so the unit is taken from the size
            // really used and a larger glyph is stretched to fit. Size 10 at 20 pixels gives 0.5,
            // and a bitmap 12 pixels wide covers 6 units.
            left = glyph.X + static_cast<float>(entry.Left) * unit;
            top = baseline + static_cast<float>(entry.Top) * unit;
            right = left + static_cast<float>(entry.Width) * unit;
            bottom = top - static_cast<float>(entry.Height) * unit;
            const float gu[4] = {entry.U0, entry.U0, entry.U1, entry.U1};
            // V0 goes to the top corners, the other way round from the inline pictures above.
            const float gv[4] = {entry.V1, entry.V0, entry.V0, entry.V1};
            std::copy(std::begin(gu), std::end(gu), us);
            std::copy(std::begin(gv), std::end(gv), vs);
        }
        const Vector3 corners[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
        const size_t base = _vertices.size();
        bool visible = true;
        for (int k = 0; k < 4 && visible; ++k) {
            float x = 0.0f;
            float y = 0.0f;
            visible = Project(transform, corners[k], view, x, y);
            Color corner = tint;
            if (gradient && !glyph.InlineSprite) {
                // The position is taken within the label's whole rectangle, so the gradient runs
                // across the text and does not start again at each glyph.
                const Color blend = text.GradientAt((corners[k].x - box.XMin()) / box.width, (corners[k].y - box.YMin()) / box.height);
                corner = Color(tint.r * blend.r, tint.g * blend.g, tint.b * blend.b, tint.a * blend.a);
            }
            _vertices.push_back({x, y, us[k], vs[k], Byte(corner.r * renderer.r), Byte(corner.g * renderer.g),
                                 Byte(corner.b * renderer.b), Byte(corner.a * alpha)});
        }
        // With a corner too near the camera, Kept is not asked, so a half-built quad adds nothing
        // to the recorded box. In both cases no index refers to the vertices taken back.
        if (!visible || !Kept(base)) {
            _vertices.resize(base);
            continue;
        }
        const auto first = static_cast<uint32_t>(base);
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        // Neighbouring glyphs from one atlas texture join into a single draw call here.
        AddBatch(texture, 6);
    }
}

// Uploads the lists, draws the batches in the order they were queued and empties the lists.
// Everything queued is drawn with the scissor, stencil and depth in force at this moment, so
// callers flush before they change any of them.
void UiRenderer::Flush() {
    if (_batches.empty()) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // New storage is given on each flush, so GL need not wait for an earlier draw that still reads
    // the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    // The plain program is bound between flushes; a batch with an effect draws with the effect program.
    const UiProgram* current = &_plain;
    bool greyscale = false;
    for (const Batch& batch : _batches) {
        const UiProgram* wanted = batch.Effect ? &_effect : &_plain;
        if (wanted != current) {
            current = wanted;
            glUseProgram(current->Id);
            // Each program keeps its own greyscale value, so the one just bound is brought up to
            // date even if the wanted value has not changed.
            glUniform1f(current->Greyscale, greyscale ? 1.0f : 0.0f);
        }
        if (batch.Greyscale != greyscale) {
            greyscale = batch.Greyscale;
            glUniform1f(current->Greyscale, greyscale ? 1.0f : 0.0f);
        }
        if (batch.Effect) {
            glUniform1i(current->Effect, static_cast<int>(batch.Effect));
            glUniform4f(current->EffectValues, batch.EffectValues[0], batch.EffectValues[1], batch.EffectValues[2], batch.EffectValues[3]);
            glUniform4f(current->EffectRect, batch.EffectRect[0], batch.EffectRect[1], batch.EffectRect[2], batch.EffectRect[3]);
        }
        glBindTexture(GL_TEXTURE_2D, batch.Texture);
        // With a buffer bound, the last argument is an offset in bytes: first index 12 starts at
        // byte 48.
        glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(batch.FirstIndex) * sizeof(uint32_t)));
        ++_drawCalls;
    }
    // Puts greyscale back to off in both programs and leaves the plain one bound, which is the
    // state the next flush starts from.
    for (const UiProgram* program : {&_effect, &_plain}) {
        glUseProgram(program->Id);
        glUniform1f(program->Greyscale, 0.0f);
    }
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

// Takes out all waiting GL errors, so none is blamed on a later frame. The result is false for any
// error, also for a code logged before; the list only keeps a repeated error from filling the log.
bool UiRenderer::CheckErrors() {
    bool clean = true;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        clean = false;
        if (std::find(_loggedErrors.begin(), _loggedErrors.end(), error) != _loggedErrors.end()) continue;
        _loggedErrors.push_back(error);
        PlatformLog::Error("UiRenderer: GL error " + std::to_string(error) + "; the frame is skipped");
    }
    return clean;
}

}  // namespace VMR::Platform
