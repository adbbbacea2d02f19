#include "platform/gfx/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Platform {

namespace {

constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        PlatformLog::Error(std::string("UiRenderer: a shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The canvas whose sorting applies to a canvas: itself when it is a root or overrides.
bool IsSortingRoot(const Canvas& canvas) { return canvas.IsRootCanvas() || canvas.OverrideSorting(); }

const Camera* ViewOf(const Canvas& canvas) {
    const Canvas& root = canvas.RootCanvas();
    if (root.GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Camera* camera = root.EventCamera();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

}  // namespace

UiRenderer::UiRenderer(GraphicsDevice& device) : _device(device), _textures(device.MaxTextureSize()) {}

UiRenderer::~UiRenderer() {
    if (!_device.MakeCurrent()) return;
    if (_program) glDeleteProgram(_program);
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

bool UiRenderer::Prepare() {
    if (_program) return true;
    if (_broken) return false;
    const unsigned vertex = Compile(GL_VERTEX_SHADER, VertexShader);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    if (!vertex || !fragment) {
        _broken = true;
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        PlatformLog::Error("UiRenderer: the UI shader does not link");
        glDeleteProgram(_program);
        _program = 0;
        _broken = true;
        return false;
    }
    _screenLocation = glGetUniformLocation(_program, "uScreen");
    glGenVertexArrays(1, &_vertexArray);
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
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, R)));
    return true;
}

bool UiRenderer::DrawFrame(Engine& engine, int width, int height) {
    _drawCalls = 0;
    if (!_device.MakeCurrent() || !_device.BeginFrame(width, height) || !Prepare()) return false;
    _width = _device.FrameWidth();
    _height = _device.FrameHeight();
    _textures.Prune();
    glUseProgram(_program);
    glUniform2f(_screenLocation, static_cast<float>(_width), static_cast<float>(_height));
    glBindVertexArray(_vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Canvases to draw, each root (or sorting override) once, with the camera that sees it.
    std::vector<CanvasEntry> entries;
    std::vector<Scene*> scenes{&engine.DefaultScene()};
    for (Scene* scene : engine.Scenes().LoadedScenes()) {
        if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
    }
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) FindCanvases(root->GetTransform(), entries);
    }
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    bool first = true;
    for (Camera* camera : cameras) {
        const Rect pixels = camera->PixelRect();
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                  static_cast<int>(pixels.height));
        if (first) {
            const Color background = camera->BackgroundColor;
            glClearColor(background.r, background.g, background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            first = false;
        } else {
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        std::vector<CanvasEntry> seen;
        for (const CanvasEntry& entry : entries) {
            if (entry.View == camera) seen.push_back(entry);
        }
        DrawCanvases(seen);
    }
    std::vector<CanvasEntry> overlays;
    for (const CanvasEntry& entry : entries) {
        if (!entry.View) overlays.push_back(entry);
    }
    DrawCanvases(overlays);
    glBindVertexArray(0);
    return CheckErrors();
}

void UiRenderer::FindCanvases(Transform& transform, std::vector<CanvasEntry>& entries) {
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled() && IsSortingRoot(*canvas)) {
        entries.push_back({canvas, ViewOf(*canvas), canvas->SortingCanvas().SortingLayerValue(),
                           canvas->SortingCanvas().SortingOrder(), entries.size()});
    }
    for (int i = 0; i < transform.ChildCount(); ++i) FindCanvases(transform.GetChild(i), entries);
}

void UiRenderer::DrawCanvases(std::vector<CanvasEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.Layer != b.Layer) return a.Layer < b.Layer;
        if (a.Order != b.Order) return a.Order < b.Order;
        return a.Sequence < b.Sequence;
    });
    for (const CanvasEntry& entry : entries) Collect(entry.Root->GetTransform(), *entry.Root, entry.View);
    Flush();
}

void UiRenderer::Collect(Transform& transform, const Canvas& entry, const Camera* view) {
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // Labels wait for glyph drawing; their character boxes would only hide what is under them.
        if (graphic && graphic->IsActiveAndEnabled() && !dynamic_cast<Text*>(graphic)) Emit(*graphic, view);
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = transform.GetChild(i);
        const Canvas* nested = child.GetGameObject().GetComponent<Canvas>();
        if (nested && nested != &entry && nested->IsActiveAndEnabled() && nested->OverrideSorting()) continue;
        Collect(child, entry, view);
    }
}

void UiRenderer::Emit(Graphic& graphic, const Camera* view) {
    const Color renderer = graphic.RendererColor();
    const float alpha = renderer.a * CanvasGroup::CombinedAlpha(graphic.GetGameObject());
    if (alpha <= 0.0f) return;
    unsigned texture = _textures.White();
    if (auto* image = dynamic_cast<Image*>(&graphic); image && image->GetSprite()) {
        texture = _textures.Get(image->GetSprite()->GetTexture());
    } else if (auto* raw = dynamic_cast<RawImage*>(&graphic); raw && raw->GetTexture()) {
        texture = _textures.Get(std::dynamic_pointer_cast<Texture2D>(raw->GetTexture()));
    }
    if (!texture) return;
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.Indices().empty()) return;
    const Transform& transform = graphic.GetTransform();
    const size_t base = _vertices.size();
    for (const UIVertex& vertex : mesh.Vertices()) {
        const Vector3 world = transform.TransformPoint(vertex.Position);
        Vector3 screen = world;
        if (view) {
            screen = view->WorldToScreenPoint(world);
            // Behind the camera nothing of the graphic is drawn (no clipping of single triangles).
            if (screen.z < view->NearClipPlane) {
                _vertices.resize(base);
                return;
            }
        }
        const Color tint = vertex.Tint;
        _vertices.push_back({screen.x, screen.y, vertex.Uv0.x, vertex.Uv0.y, Byte(tint.r * renderer.r),
                             Byte(tint.g * renderer.g), Byte(tint.b * renderer.b), Byte(tint.a * alpha)});
    }
    if (_batches.empty() || _batches.back().Texture != texture) {
        _batches.push_back({texture, static_cast<int>(_indices.size()), 0});
    }
    for (const int index : mesh.Indices()) _indices.push_back(static_cast<uint32_t>(base + static_cast<size_t>(index)));
    _batches.back().IndexCount += static_cast<int>(mesh.Indices().size());
}

void UiRenderer::Flush() {
    if (_batches.empty()) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : _batches) {
        glBindTexture(GL_TEXTURE_2D, batch.Texture);
        glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(batch.FirstIndex) * sizeof(uint32_t)));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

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
