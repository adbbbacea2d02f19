#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/ShaderLibrary.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"

namespace VMR::Platform {

class Camera;
class Component;
class Engine;
class GlRenderTargets;
class GlTextureCache;
class Light;
class Material;
class MaterialPropertyBlock;
class Mesh;
class ParticleSystem;
class Renderer;
class Scene;
class Texture;
class Transform;

// Draws the 3D side of a frame, one camera at a time: mesh renderers (their sub-meshes with their
// materials), sprite renderers, particle systems, lines and trails, on the layers the camera's culling
// mask shows. Opaque objects first with depth writes, then transparent ones (render queue above 2500)
// back to front without. Meshes are uploaded on first draw and again when their contents change.
class SceneRenderer {
public:
    SceneRenderer(GlTextureCache& textures, GlRenderTargets& targets);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Gathers, once per frame, the renderers and the light of the loaded scenes.
    void BeginFrame(Engine& engine);
    // Draws what the camera sees into the bound frame buffer, in `pixels` of it; leaves the depth test
    // and blending as it used them.
    void DrawCamera(const Camera& camera, const Rect& pixels);
    int DrawCallCount() const { return _drawCalls; }
    // Whether a camera drew any object since BeginFrame. Cameras, lights, meshes and particles hold their
    // state in plain fields that mark no change, so a frame that shows them asks for the next one.
    bool DrewObjects() const { return _drewObjects; }
    size_t MeshCount() const { return _meshes.size(); }
    // The shader programs idle past their bound (see ShaderLibrary::IDLE_SECONDS), and their release
    // outside a frame, which needs the context current.
    bool HasIdlePrograms(double now) const { return _shaders.HasIdle(now); }
    size_t ReleaseIdlePrograms(double now) { return _shaders.ReleaseIdle(now); }
    size_t ProgramCount() const { return _shaders.ProgramCount(); }

private:
    struct Vertex {
        float X, Y, Z;
        float NX, NY, NZ;
        float U, V;
        uint8_t R, G, B, A;
    };
    struct GpuMesh {
        std::weak_ptr<Mesh> Source;
        unsigned VertexArray = 0;
        unsigned VertexBuffer = 0;
        unsigned IndexBuffer = 0;
        uint64_t Fingerprint = 0;
        // First index and count of each sub-mesh.
        std::vector<std::pair<int, int>> SubMeshes;
        bool Invalid = false;
    };
    struct Item {
        Renderer* Source = nullptr;
        const Material* SurfaceMaterial = nullptr;
        GpuMesh* Geometry = nullptr;
        // Into the camera's own vertex list when there is no uploaded mesh.
        int FirstIndex = 0;
        int IndexCount = 0;
        Matrix4x4 Model;
        // A sprite's picture, drawn in place of the material's main texture.
        std::shared_ptr<Texture> Picture;
        bool Mirrored = false;
        bool DoubleSided = false;
        bool Transparent = false;
        int Queue = 0;
        int SortingOrder = 0;
        float Depth = 0.0f;
        size_t Sequence = 0;
        // Its place in the list: the last tie-break, so that an unstable sort (which needs no buffer)
        // keeps equal items in the order they were added.
        size_t Order = 0;
    };
    enum class Kind { Mesh, Sprite, Particles, Line, Trail };
    struct Gathered {
        Component* Source = nullptr;
        Kind What = Kind::Mesh;
        size_t Sequence = 0;
    };

    void Gather(Transform& transform);
    void AddItems(const Gathered& entry, const Camera& camera);
    void AddMesh(Renderer& renderer, const Camera& camera, size_t sequence);
    void AddSprite(Renderer& renderer, const Camera& camera, size_t sequence);
    void AddParticles(ParticleSystem& system, const Camera& camera, size_t sequence);
    void AddLine(Renderer& renderer, const Camera& camera, size_t sequence);
    void AddTrail(Renderer& renderer, const Camera& camera, size_t sequence);
    // Geometry built this frame, in world space: a strip of quads along points, facing the camera.
    void AddStrip(Renderer& renderer, const Camera& camera, size_t sequence, const std::vector<Vector3>& points,
                  const std::vector<float>& widths, const std::vector<Color>& colors, bool loop);
    void AddDynamic(Renderer* renderer, const Material* material, const Camera& camera, size_t sequence,
                    size_t firstVertex, Vector3 centre);
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    void DrawItem(const Item& item, const Camera& camera);
    void Bind(const ShaderLibrary::Program& program, const Material& material, const MaterialPropertyBlock& block,
              const Camera& camera, const std::shared_ptr<Texture>& picture);
    unsigned TextureName(const std::shared_ptr<Texture>& texture) const;
    bool Prepare();

    GlTextureCache& _textures;
    GlRenderTargets& _targets;
    ShaderLibrary _shaders;
    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::vector<Gathered> _gathered;
    std::vector<Item> _items;
    // A frame's scenes and one root's lights, kept so that a steady frame allocates nothing.
    std::vector<Scene*> _frameScenes;
    std::vector<Light*> _frameLights;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    unsigned _dynamicArray = 0;
    unsigned _dynamicVertices = 0;
    unsigned _dynamicIndices = 0;
    std::shared_ptr<Material> _spriteMaterial;
    std::shared_ptr<Material> _particleMaterial;
    std::shared_ptr<Material> _lineMaterial;
    Matrix4x4 _viewProjection;
    Vector3 _lightDirection{0.0f, 0.0f, 1.0f};
    Color _lightColor = Color::Black();
    // The active point lights of the frame, in the order the scenes hold them: world positions, colours
    // scaled by intensity, ranges.
    int _pointCount = 0;
    float _pointPositions[3 * ShaderLibrary::MaxPointLights] = {};
    float _pointColors[3 * ShaderLibrary::MaxPointLights] = {};
    float _pointRanges[ShaderLibrary::MaxPointLights] = {};
    float _time = 0.0f;
    int _drawCalls = 0;
    bool _drewObjects = false;
    std::vector<const Mesh*> _loggedInvalid;
};

}  // namespace VMR::Platform
