/*
 * Draws the loaded scenes through cameras with GL. BeginFrame runs once per frame before any
 * camera: it walks the scenes, lists what can draw and stores the light values. DrawCamera then
 * uses that list for each camera, turning it into items, sorting them, uploading the geometry
 * built for this view and drawing item by item. Meshes stay in GPU buffers between frames, while
 * sprites, particles, lines and trails are rebuilt per camera in one shared pair of buffers. The
 * gathered list holds plain pointers, so its components must live until the frame's last camera is
 * drawn, and the GL context must be current throughout.
 */
#include "platform/gfx/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstring>

#include "platform/core/PlatformLog.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/GlRenderTargets.h"
#include "platform/gfx/GlTextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace VMR::Platform {

namespace {

// Render queues above this blend and are sorted by depth; 2500 itself still counts as opaque.
constexpr int TransparentAbove = 2500;
// Engine cull modes: 0 draws both faces, 1 hides front faces, 2 hides back faces.
constexpr int CullOff = 0;
constexpr int CullFront = 1;

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Mixes the raw bytes into the running hash, so T has to be a plain value type without padding.
template <class T>
void HashBytes(uint64_t& hash, const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const size_t size = values.size() * sizeof(T);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
    // The size goes in after the bytes, so the same bytes divided differently between two
    // neighbouring arrays give another hash, and an empty array still leaves its mark.
    hash ^= size;
    hash *= 1099511628211ULL;
}

// Covers the arrays that Upload copies to the GPU, so an edit to any of them is noticed without
// the mesh having to announce it. The cost is a pass over the whole mesh at each call.
uint64_t Fingerprint(const Mesh& mesh) {
    uint64_t hash = 14695981039346656037ULL;
    HashBytes(hash, mesh.Vertices);
    HashBytes(hash, mesh.Normals);
    HashBytes(hash, mesh.UV);
    HashBytes(hash, mesh.Colors);
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) HashBytes(hash, mesh.GetTriangles(subMesh));
    return hash;
}

// A renderer's override, else the material's value; absent when neither has it. A material keeps ints,
// floats, colours and vectors apart, and an unset one reads as its default (0, zero, white).
std::optional<float> ReadFloat(const Material& material, const MaterialPropertyBlock& block, std::string_view name) {
    if (auto value = block.TryGetFloat(name)) return value;
    if (auto value = block.TryGetInt(name)) return static_cast<float>(*value);
    if (!material.HasProperty(name)) return std::nullopt;
    const float value = material.GetFloat(name);
    // A float of 0 may mean that the property was set as an int, so the int is read then. A
    // property that really is 0 reads as 0 either way.
    return value != 0.0f ? value : static_cast<float>(material.GetInt(name));
}

std::optional<Color> ReadColor(const Material& material, const MaterialPropertyBlock& block, std::string_view name) {
    if (auto value = block.TryGetColor(name)) return value;
    if (auto value = block.TryGetVector(name)) return Color(value->x, value->y, value->z, value->w);
    if (!material.HasProperty(name)) return std::nullopt;
    const Color color = material.GetColor(name);
    const Vector4 vector = material.GetVector(name);
    // Set as a vector, the colour reads as its default white.
    if (color == Color::White() && !(vector == Vector4::Zero())) return Color(vector.x, vector.y, vector.z, vector.w);
    return color;
}

// Mirrors ReadColor: a zero vector is taken as unset and the colour of that name is read instead.
// A vector set to zero on the material therefore yields that colour, whereas a zero vector in the
// block is returned as it is.
std::optional<Vector4> ReadVector(const Material& material, const MaterialPropertyBlock& block, std::string_view name) {
    if (auto value = block.TryGetVector(name)) return value;
    if (auto value = block.TryGetColor(name)) return Vector4(value->r, value->g, value->b, value->a);
    if (!material.HasProperty(name)) return std::nullopt;
    const Vector4 vector = material.GetVector(name);
    if (!(vector == Vector4::Zero())) return vector;
    const Color color = material.GetColor(name);
    return Vector4(color.r, color.g, color.b, color.a);
}

// An override in the block wins without a look at the material. The result can be null, which Bind
// uses to move on to the next texture name.
std::shared_ptr<Texture> ReadTexture(const Material& material, const MaterialPropertyBlock& block, std::string_view name) {
    if (auto value = block.TryGetTexture(name)) return *value;
    return material.GetTexture(name);
}

// Needs the vertex array and its GL_ARRAY_BUFFER bound, because each attribute pointer records the
// buffer bound at that moment. Layout repeats the field order in which the vertices are filled:
// position at byte 0, normal at 12, texture coordinates at 24, colour at 32, 36 bytes in all. A
// change to the vertex has to be made here too, and in the shaders' attribute locations 0 to 3.
void SetVertexLayout() {
    struct Layout {
        float X, Y, Z, NX, NY, NZ, U, V;
        uint8_t R, G, B, A;
    };
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Layout), reinterpret_cast<void*>(offsetof(Layout, X)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Layout), reinterpret_cast<void*>(offsetof(Layout, NX)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Layout), reinterpret_cast<void*>(offsetof(Layout, U)));
    // Normalised, so the shader reads the bytes 0 to 255 as 0.0 to 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Layout), reinterpret_cast<void*>(offsetof(Layout, R)));
}

}  // namespace

// Makes the fallback materials for sprites, particles and strips that have none of their own. No
// GL call is made here for the shared buffers; Prepare makes those at the first draw.
SceneRenderer::SceneRenderer(GlTextureCache& textures, GlRenderTargets& targets)
    : _textures(textures), _targets(targets) {
    _spriteMaterial = Material::Create("Sprites/Default");
    _spriteMaterial->SetRenderQueue(Material::TransparentQueue);
    _particleMaterial = Material::Create("Particles/Standard Unlit");
    _particleMaterial->SetRenderQueue(Material::TransparentQueue);
    _lineMaterial = Material::Create("Sprites/Default");
    _lineMaterial->SetRenderQueue(Material::TransparentQueue);
}

// Deletes GL objects by name, so the context they were made in must still be current.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.VertexArray);
        glDeleteBuffers(1, &mesh.VertexBuffer);
        glDeleteBuffers(1, &mesh.IndexBuffer);
    }
    if (_dynamicArray) glDeleteVertexArrays(1, &_dynamicArray);
    if (_dynamicVertices) glDeleteBuffers(1, &_dynamicVertices);
    if (_dynamicIndices) glDeleteBuffers(1, &_dynamicIndices);
}

// Makes the shared buffers once, when a camera first draws; _dynamicArray doubles as the mark that
// this is done.
bool SceneRenderer::Prepare() {
    if (_dynamicArray) return true;
    glGenVertexArrays(1, &_dynamicArray);
    glBindVertexArray(_dynamicArray);
    glGenBuffers(1, &_dynamicVertices);
    glGenBuffers(1, &_dynamicIndices);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicVertices);
    // The vertex array remembers its index buffer. DrawCamera relies on this: it binds the array
    // and fills GL_ELEMENT_ARRAY_BUFFER without binding the buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _dynamicIndices);
    SetVertexLayout();
    // Unbound so that a later index buffer binding elsewhere does not change what this array
    // remembers.
    glBindVertexArray(0);
    return true;
}

// Resets the frame's state, drops the GPU copies of meshes that are gone, then gathers objects and
// lights. The light values start at black with no point lights, so a scene without lights is lit
// by the ambient colour alone.
void SceneRenderer::BeginFrame(Engine& engine) {
    _gathered.clear();
    _drawCalls = 0;
    _drewObjects = false;
    _lightColor = Color::Black();
    _lightDirection = Vector3(0.0f, 0.0f, 1.0f);
    _pointCount = 0;
    _time = static_cast<float>(engine.Loop().GetTime().Time);
    _shaders.SetTime(engine.Loop().GetTime().RealtimeSinceStartup);
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.Source.expired()) {
            glDeleteVertexArrays(1, &it->second.VertexArray);
            glDeleteBuffers(1, &it->second.VertexBuffer);
            glDeleteBuffers(1, &it->second.IndexBuffer);
            // The log list is keyed by address. Without this, a new broken mesh placed at the same
            // address would never be reported.
            std::erase(_loggedInvalid, it->first);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    _frameScenes.clear();
    // The default scene goes first and is left out if it is also among the loaded ones; listed
    // twice, its objects would be gathered and drawn twice.
    _frameScenes.push_back(&engine.DefaultScene());
    for (Scene* scene : engine.Scenes().Loaded()) {
        if (std::find(_frameScenes.begin(), _frameScenes.end(), scene) == _frameScenes.end()) _frameScenes.push_back(scene);
    }
    bool lit = false;
    // One walk finds both what draws and the lights, each depth first from the roots.
    _frameLights.clear();
    for (Scene* scene : _frameScenes) {
        for (Transform* root : scene->Roots()) Gather(*root);
    }
    // The first directional light and the point lights light every lit material.
    for (Light* light : _frameLights) {
        if (!light->IsActiveAndEnabled()) continue;
        if (light->Type == LightType::Point) {
            // Goes on instead of stopping, because a directional light may still follow. Point
            // lights past the limit are left out in walk order, not by distance or strength.
            if (_pointCount >= ShaderLibrary::MaxPointLights) continue;
            const Vector3 at = light->GetTransform().Position();
            const int i = _pointCount++;
            // Three floats per light, packed as glUniform3fv reads them: light 2 fills elements 6,
            // 7 and 8.
            _pointPositions[3 * i] = at.x;
            _pointPositions[3 * i + 1] = at.y;
            _pointPositions[3 * i + 2] = at.z;
            _pointColors[3 * i] = light->LightColor.r * light->Intensity;
            _pointColors[3 * i + 1] = light->LightColor.g * light->Intensity;
            _pointColors[3 * i + 2] = light->LightColor.b * light->Intensity;
            _pointRanges[i] = light->Range;
            continue;
        }
        if (lit || light->Type != LightType::Directional) continue;
        lit = true;
        _lightDirection = light->GetTransform().Forward().Normalized();
        _lightColor = Color(light->LightColor.r * light->Intensity, light->LightColor.g * light->Intensity,
                            light->LightColor.b * light->Intensity, 1.0f);
    }
}

// Visits the object's components, then its children. An inactive object ends the walk for its
// whole subtree, so a light below it is not found either.
void SceneRenderer::Gather(Transform& transform) {
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        Component* source = component.get();
        Kind kind;
        // Renderer types without a kind of their own are skipped, ParticleSystemRenderer among
        // them: its particles are drawn from the ParticleSystem component, and AddParticles looks
        // the renderer up for the material.
        if (ComponentCast<Renderer>(source)) {
            if (ComponentCast<MeshRenderer>(source)) kind = Kind::Mesh;
            else if (ComponentCast<SpriteRenderer>(source)) kind = Kind::Sprite;
            else if (ComponentCast<LineRenderer>(source)) kind = Kind::Line;
            else if (ComponentCast<TrailRenderer>(source)) kind = Kind::Trail;
            else continue;
        } else if (ComponentCast<ParticleSystem>(source)) {
            kind = Kind::Particles;
        } else {
            // Lights are kept whether enabled or not; BeginFrame checks that when it reads them.
            if (auto* light = ComponentCast<Light>(source)) _frameLights.push_back(light);
            continue;
        }
        if (!source->IsActiveAndEnabled()) continue;
        // The position in the list serves as the sequence number, so walk order settles the draw
        // order wherever the sort finds nothing else to go by.
        _gathered.push_back({source, kind, _gathered.size()});
    }
    for (int i = 0; i < transform.ChildCount(); ++i) Gather(transform.GetChild(i));
}

// Draws the gathered objects into the rectangle of the frame buffer that is bound. It clears
// nothing, so the caller prepares the target.
void SceneRenderer::DrawCamera(const Camera& camera, const Rect& pixels) {
    // An empty rectangle is refused before the aspect ratio divides by its height.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f || !Prepare()) return;
    const Transform& eye = camera.GetTransform();
    const float aspect = pixels.width / pixels.height;
    const Matrix4x4 projection =
        camera.Orthographic
            ? Matrix4x4::Orthographic(camera.OrthographicSize, aspect, camera.NearClipPlane, camera.FarClipPlane)
            : Matrix4x4::Perspective(camera.FieldOfView, aspect, camera.NearClipPlane, camera.FarClipPlane);
    _viewProjection = projection * Matrix4x4::View(eye.Position(), eye.Rotation());
    // Emptied for each camera, since sprites, billboards and strips depend on the view and the
    // items' index ranges count from the start of these arrays.
    _items.clear();
    _vertices.clear();
    _indices.clear();
    for (const Gathered& entry : _gathered) {
        // One bit per layer: layer 5 is drawn when the mask has bit 32 set. The & 31 keeps the
        // shift inside an int's width.
        if ((camera.CullingMask & (1 << (entry.Source->GetGameObject().Layer() & 31))) == 0) continue;
        AddItems(entry, camera);
    }
    // Leaves before any GL state changes, and _drewObjects stays as it was.
    if (_items.empty()) return;
    _drewObjects = true;
    // Opaque items come first, by queue and then in walk order, so that their depth is in place
    // before anything blends. Transparent ones go by sorting order, then farthest first: depth 8
    // is drawn before depth 3, and the nearer one blends over it. Their queue is not compared.
    // Order differs for each item, so no two items tie and the result does not vary between
    // frames.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.Transparent != b.Transparent) return !a.Transparent;
        if (!a.Transparent) {
            if (a.Queue != b.Queue) return a.Queue < b.Queue;
            if (a.Sequence != b.Sequence) return a.Sequence < b.Sequence;
            return a.Order < b.Order;
        }
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
        if (a.Depth != b.Depth) return a.Depth > b.Depth;
        if (a.Sequence != b.Sequence) return a.Sequence < b.Sequence;
        return a.Order < b.Order;
    });
    // All dynamic geometry goes up in one upload before the first draw, and the items refer to
    // ranges of it. This has to follow the AddItems loop, when the arrays have stopped growing.
    if (!_vertices.empty()) {
        glBindVertexArray(_dynamicArray);
        glBindBuffer(GL_ARRAY_BUFFER, _dynamicVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)),
                     _indices.data(), GL_STREAM_DRAW);
    }
    glViewport(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
               static_cast<int>(pixels.height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    for (const Item& item : _items) DrawItem(item, camera);
    // Transparent items leave depth writes off, and glClear obeys that mask: without this line the
    // next depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

// The kind chosen in Gather vouches for the casts here and in the methods called, so a new kind
// needs both places changed together.
void SceneRenderer::AddItems(const Gathered& entry, const Camera& camera) {
    switch (entry.What) {
        case Kind::Mesh: AddMesh(*static_cast<Renderer*>(entry.Source), camera, entry.Sequence); break;
        case Kind::Sprite: AddSprite(*static_cast<Renderer*>(entry.Source), camera, entry.Sequence); break;
        case Kind::Particles: AddParticles(*static_cast<ParticleSystem*>(entry.Source), camera, entry.Sequence); break;
        case Kind::Line: AddLine(*static_cast<Renderer*>(entry.Source), camera, entry.Sequence); break;
        case Kind::Trail: AddTrail(*static_cast<Renderer*>(entry.Source), camera, entry.Sequence); break;
    }
}

// Gives the GPU copy of a mesh, filling it when the mesh is new or its content has changed.
// Returns null for a mesh whose triangles point outside its vertices. The result points into
// _meshes, and BeginFrame removes an entry only when its mesh is gone.
SceneRenderer::GpuMesh* SceneRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = _meshes[mesh.get()];
    // The map is keyed by address, and a new mesh can be given the address of a destroyed one. The
    // weak pointer tells them apart, so old buffers are not taken for the new mesh.
    const bool fresh = gpu.Source.expired() || gpu.Source.lock() != mesh;
    const uint64_t fingerprint = Fingerprint(*mesh);
    if (!fresh && gpu.VertexArray && gpu.Fingerprint == fingerprint) return gpu.Invalid ? nullptr : &gpu;
    gpu.Source = mesh;
    gpu.Fingerprint = fingerprint;
    gpu.SubMeshes.clear();
    // Checked before anything is uploaded, since indices outside the vertex buffer would make GL
    // read past its end.
    gpu.Invalid = !mesh->TrianglesValid();
    if (gpu.Invalid) {
        if (std::find(_loggedInvalid.begin(), _loggedInvalid.end(), mesh.get()) == _loggedInvalid.end()) {
            _loggedInvalid.push_back(mesh.get());
            PlatformLog::Error("SceneRenderer: the mesh " + mesh->Name + " has triangles outside its vertices; it is not drawn");
        }
        return nullptr;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(mesh->Vertices.size());
    for (size_t i = 0; i < mesh->Vertices.size(); ++i) {
        const Vector3 p = mesh->Vertices[i];
        // Shorter or missing arrays are filled up per vertex: a backward normal, zero texture
        // coordinates and white. Position alone decides how many vertices there are.
        const Vector3 n = i < mesh->Normals.size() ? mesh->Normals[i] : Vector3::Back();
        const Vector2 uv = i < mesh->UV.size() ? mesh->UV[i] : Vector2{};
        const Color c = i < mesh->Colors.size() ? mesh->Colors[i] : Color::White();
        vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
    std::vector<uint32_t> indices;
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh->GetTriangles(subMesh);
        // The start and length of each sub-mesh in the joined index list: sub-meshes of 6 and 3
        // indices give (0, 6) and (6, 3).
        gpu.SubMeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(triangles.size()));
        for (int index : triangles) indices.push_back(static_cast<uint32_t>(index));
    }
    // The names are made once per entry and used again after a change; glBufferData below then
    // replaces the old contents, whatever their size.
    if (!gpu.VertexArray) {
        glGenVertexArrays(1, &gpu.VertexArray);
        glGenBuffers(1, &gpu.VertexBuffer);
        glGenBuffers(1, &gpu.IndexBuffer);
        glBindVertexArray(gpu.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.VertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.IndexBuffer);
        SetVertexLayout();
    }
    glBindVertexArray(gpu.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return &gpu;
}

// Adds one item for each material that is set. The geometry stays in the mesh's own space and is
// placed by the item's Model matrix, so moving an object costs no upload.
void SceneRenderer::AddMesh(Renderer& renderer, const Camera& camera, size_t sequence) {
    auto* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh || renderer.SharedMaterials().empty()) return;
    GpuMesh* gpu = Upload(filter->SharedMesh);
    if (!gpu || gpu->SubMeshes.empty()) return;
    const Transform& transform = renderer.GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Matrix4x4 model = Matrix4x4::TRS(transform.Position(), transform.Rotation(), scale);
    const Vector3 centre = model.MultiplyPoint(filter->SharedMesh->GetBounds().center);
    // Distance along the view direction to the middle of the mesh's bounds, shared by all its
    // sub-meshes; transparent ones are sorted by it as a whole, not triangle by triangle.
    const float depth = Vector3::Dot(centre - camera.GetTransform().Position(), camera.GetTransform().Forward());
    const auto& materials = renderer.SharedMaterials();
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        // Materials past the last sub-mesh draw it again, each over the one before.
        const auto& [first, count] = gpu->SubMeshes[std::min(i, gpu->SubMeshes.size() - 1)];
        if (count == 0) continue;
        Item item;
        item.Source = &renderer;
        item.SurfaceMaterial = materials[i].get();
        item.Geometry = gpu;
        item.FirstIndex = first;
        item.IndexCount = count;
        item.Model = model;
        // An odd number of negative axes turns the winding over: scale (-1, 1, 1) gives -1 and is
        // mirrored, (-1, -1, 1) gives 1 and is not. DrawItem swaps the front face to match.
        item.Mirrored = scale.x * scale.y * scale.z < 0.0f;
        item.Queue = materials[i]->RenderQueue();
        item.Transparent = item.Queue > TransparentAbove;
        item.SortingOrder = renderer.SortingOrder;
        item.Depth = depth;
        // Sixteen places per object keep its materials in order between neighbouring objects:
        // sequence 3, material 2 gives 50, and the next object starts at 64. Materials from the
        // sixteenth on share place 15, and Order then separates them.
        item.Sequence = sequence * 16 + std::min<size_t>(i, 15);
        item.Order = _items.size();
        _items.push_back(item);
    }
}

// Makes an item of the indices appended since firstIndex. Callers add their vertices in world
// space first and then call this once, so Model is left untouched. The renderer may be null, for
// particles without one.
void SceneRenderer::AddDynamic(Renderer* renderer, const Material* material, const Camera& camera, size_t sequence,
                               size_t firstIndex, Vector3 centre) {
    // With nothing appended there is no item, so a caller must not assume that the last item is
    // its own.
    if (_indices.size() == firstIndex) return;
    Item item;
    item.Source = renderer;
    item.SurfaceMaterial = material;
    item.FirstIndex = static_cast<int>(firstIndex);
    item.IndexCount = static_cast<int>(_indices.size() - firstIndex);
    // DrawItem then ignores the material's "_Cull", so a flipped sprite or a twisted strip still
    // shows.
    item.DoubleSided = true;
    item.Queue = material->RenderQueue();
    // Sprites, particles and strips blend whatever their material's queue.
    item.Transparent = true;
    item.SortingOrder = renderer ? renderer->SortingOrder : 0;
    item.Depth = Vector3::Dot(centre - camera.GetTransform().Position(), camera.GetTransform().Forward());
    item.Sequence = sequence * 16;
    item.Order = _items.size();
    _items.push_back(item);
}

// Builds a quad in world space from the sprite's size, pivot and part of the texture. Without a
// picture nothing is drawn; a picture without a texture gets the full 0 to 1 range.
void SceneRenderer::AddSprite(Renderer& renderer, const Camera& camera, size_t sequence) {
    auto& sprite = static_cast<SpriteRenderer&>(renderer);
    const auto& picture = sprite.GetSprite();
    if (!picture) return;
    const Vector2 size = sprite.Size();
    const Vector2 pivot = picture->Pivot();
    const Rect rect = picture->GetRect();
    const auto& texture = picture->GetTexture();
    const float textureWidth = texture && texture->Width() > 0 ? static_cast<float>(texture->Width()) : 1.0f;
    const float textureHeight = texture && texture->Height() > 0 ? static_cast<float>(texture->Height()) : 1.0f;
    // The rectangle is in texture pixels: 64 to 128 on a texture 256 wide gives 0.25 to 0.5. The
    // width falls back to 1 above, which avoids a division by zero.
    float u0 = texture ? rect.XMin() / textureWidth : 0.0f;
    float u1 = texture ? rect.XMax() / textureWidth : 1.0f;
    float v0 = texture ? rect.YMin() / textureHeight : 0.0f;
    float v1 = texture ? rect.YMax() / textureHeight : 1.0f;
    // Flipping swaps texture coordinates and leaves the corners alone, so the sprite keeps its
    // place around the pivot.
    if (sprite.FlipX) std::swap(u0, u1);
    if (sprite.FlipY) std::swap(v0, v1);
    const Transform& transform = sprite.GetTransform();
    // The pivot is a fraction of the size: pivot (0.5, 0.5) with size (2, 1) puts the corners at
    // -1 to 1 and -0.5 to 0.5 around the object.
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const Vector3 corners[4] = {{left, bottom, 0}, {left, bottom + size.y, 0}, {left + size.x, bottom + size.y, 0},
                                {left + size.x, bottom, 0}};
    const float us[4] = {u0, u0, u1, u1};
    const float vs[4] = {v0, v1, v1, v0};
    const Color tint = sprite.Tint;
    const Vector3 normal = transform.TransformDirection(Vector3::Back());
    const size_t base = _vertices.size();
    const size_t firstIndex = _indices.size();
    for (int k = 0; k < 4; ++k) {
        const Vector3 p = transform.TransformPoint(corners[k]);
        _vertices.push_back({p.x, p.y, p.z, normal.x, normal.y, normal.z, us[k], vs[k], Byte(tint.r), Byte(tint.g),
                             Byte(tint.b), Byte(tint.a)});
    }
    const auto first = static_cast<uint32_t>(base);
    // Two triangles share the diagonal from corner 0 to corner 2. The indices count from the start
    // of the shared array, hence the base.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    const Material* material = sprite.SharedMaterial() ? sprite.SharedMaterial().get() : _spriteMaterial.get();
    AddDynamic(&sprite, material, camera, sequence, firstIndex, transform.Position());
    // Bind prefers this picture to the material's "_MainTex", so sprites with different textures
    // can share one material. The source is compared so that another object's item is never
    // changed.
    if (!_items.empty() && _items.back().Source == &sprite) _items.back().Picture = texture;
}

// Each particle becomes a square turned to the camera, and the whole system is one item, sorted by
// the average position of its particles. Within the system they are drawn in stored order.
void SceneRenderer::AddParticles(ParticleSystem& system, const Camera& camera, size_t sequence) {
    if (system.Particles().empty()) return;
    auto* renderer = system.GetGameObject().GetComponent<ParticleSystemRenderer>();
    // A disabled renderer hides the particles, while a missing one only means the default material
    // and sorting order 0.
    if (renderer && !renderer->IsActiveAndEnabled()) return;
    const Material* material = renderer && renderer->SharedMaterial() ? renderer->SharedMaterial().get()
                                                                       : _particleMaterial.get();
    const Transform& eye = camera.GetTransform();
    // The camera's own axes span the squares, so they lie parallel to the image plane wherever the
    // particle stands.
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    const Vector3 normal = -eye.Forward();
    const size_t firstIndex = _indices.size();
    Vector3 centre;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Color color = system.ColorOf(particle);
        const float half = particle.Size * 0.5f;
        const Vector3 corners[4] = {particle.Position - right * half - up * half, particle.Position - right * half + up * half,
                                    particle.Position + right * half + up * half, particle.Position + right * half - up * half};
        const float us[4] = {0, 0, 1, 1};
        const float vs[4] = {0, 1, 1, 0};
        const auto first = static_cast<uint32_t>(_vertices.size());
        for (int k = 0; k < 4; ++k) {
            _vertices.push_back({corners[k].x, corners[k].y, corners[k].z, normal.x, normal.y, normal.z, us[k], vs[k],
                                 Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)});
        }
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        centre += particle.Position;
    }
    // The early return for an empty system keeps this divisor above zero.
    centre = centre / static_cast<float>(system.Particles().size());
    AddDynamic(renderer, material, camera, sequence, firstIndex, centre);
}

// Builds a ribbon through the points, two vertices at each, widened across the line of sight.
// Widths and colours are read by the points' index, so both need at least as many entries as there
// are points, all in world space.
void SceneRenderer::AddStrip(Renderer& renderer, const Camera& camera, size_t sequence, const std::vector<Vector3>& points,
                             const std::vector<float>& widths, const std::vector<Color>& colors, bool loop) {
    const size_t count = points.size();
    if (count < 2) return;
    const Transform& eye = camera.GetTransform();
    const size_t base = _vertices.size();
    const size_t firstIndex = _indices.size();
    Vector3 centre;
    for (size_t i = 0; i < count; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths the
        // corners. An open strip's ends use the point itself in place of the missing neighbour; a
        // loop takes the one from the other end.
        const Vector3& previous = i > 0 ? points[i - 1] : (loop ? points[count - 1] : points[i]);
        const Vector3& next = i + 1 < count ? points[i + 1] : (loop ? points[0] : points[i]);
        const Vector3 along = (next - previous).Normalized();
        // Across the strip, in the plane facing the camera.
        const Vector3 toEye = camera.Orthographic ? -eye.Forward() : (eye.Position() - points[i]).Normalized();
        Vector3 across = Vector3::Cross(along, toEye).Normalized();
        // Looking straight along the strip, the cross product vanishes and gives no sideways
        // direction. The camera's up axis stands in, so the ribbon keeps its width.
        if (across.SqrMagnitude() < 1e-8f) across = eye.Up();
        const Vector3 side = across * (widths[i] * 0.5f);
        const Color& c = colors[i];
        // Runs from 0 at the first point to 1 at the last: five points give 0, 0.25, 0.5, 0.75 and
        // 1. The check for two points above keeps the divisor from being 0.
        const float u = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 edges[2] = {points[i] - side, points[i] + side};
        for (int k = 0; k < 2; ++k) {
            const Vector3& p = edges[k];
            _vertices.push_back({p.x, p.y, p.z, toEye.x, toEye.y, toEye.z, u, static_cast<float>(k), Byte(c.r),
                                 Byte(c.g), Byte(c.b), Byte(c.a)});
        }
        centre += points[i];
    }
    // A loop has one more segment, back to the start. With 4 points and i = 3, (3 + 1) % 4 = 0
    // joins the last pair of vertices to the first.
    const size_t segments = loop ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        const auto a = static_cast<uint32_t>(base + 2 * i);
        const auto b = static_cast<uint32_t>(base + 2 * ((i + 1) % count));
        _indices.insert(_indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    const Material* material = renderer.SharedMaterial() ? renderer.SharedMaterial().get() : _lineMaterial.get();
    AddDynamic(&renderer, material, camera, sequence, firstIndex, centre / static_cast<float>(count));
}

// Turns a line's positions into world points with a width and colour each, and leaves the geometry
// to AddStrip.
void SceneRenderer::AddLine(Renderer& renderer, const Camera& camera, size_t sequence) {
    auto& line = static_cast<LineRenderer&>(renderer);
    const size_t count = line.Positions().size();
    if (count < 2) return;
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    points.reserve(count);
    for (const Vector3& position : line.Positions())
        points.push_back(line.UseWorldSpace ? position : line.GetTransform().TransformPoint(position));
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // A width curve with keys replaces the start and end widths. Without one, widths 1 and 0
        // over three points give 1, 0.5 and 0. The share t counts points, not distance, so
        // unevenly spaced points change width unevenly.
        const float width = line.WidthCurve.Length() > 0 ? line.WidthCurve.Evaluate(t) : line.StartWidth + (line.EndWidth - line.StartWidth) * t;
        widths.push_back(line.WidthMultiplier * width);
        colors.push_back(line.StartColor + (line.EndColor - line.StartColor) * t);
    }
    AddStrip(line, camera, sequence, points, widths, colors, line.Loop);
}

// Draws the recorded points as a strip whose width and colour follow each point's age, newest
// first.
void SceneRenderer::AddTrail(Renderer& renderer, const Camera& camera, size_t sequence) {
    auto& trail = static_cast<TrailRenderer&>(renderer);
    const auto& recorded = trail.Points();
    if (recorded.empty()) return;
    // From the object's current place back to the oldest point.
    std::vector<Vector3> points{trail.GetTransform().Position()};
    std::vector<double> ages{0.0};
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
        // Points that nearly coincide with the last one kept are dropped, since two equal
        // neighbours give the strip no direction. An object at rest thus does not double its
        // newest point.
        if (Vector3::Distance(it->Position, points.back()) < 1e-5f) continue;
        points.push_back(it->Position);
        ages.push_back(trail.Now() - it->Time);
    }
    if (points.size() < 2) return;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (double age : ages) {
        // Age as a share of the trail's lifetime: 0.5 s in a trail of 2 s gives 0.25. A lifetime
        // of 0 counts as fully aged, which avoids the division.
        const float t = trail.Time > 0.0f ? std::clamp(static_cast<float>(age / trail.Time), 0.0f, 1.0f) : 1.0f;
        widths.push_back(trail.WidthMultiplier * (trail.StartWidth + (trail.EndWidth - trail.StartWidth) * t));
        colors.push_back(trail.ColorGradient.Evaluate(t));
    }
    AddStrip(trail, camera, sequence, points, widths, colors, false);
}

// Finds the GL name for an engine texture. A render texture is looked up among the targets, and
// white stands in when it has none yet, when the texture is null or when its type is unknown.
unsigned SceneRenderer::TextureName(const std::shared_ptr<Texture>& texture) const {
    if (!texture) return _textures.White();
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture.get())) {
        const unsigned name = _targets.ColorTexture(target);
        return name ? name : _textures.White();
    }
    if (auto picture = std::dynamic_pointer_cast<Texture2D>(texture)) return _textures.Get(picture);
    return _textures.White();
}

// Sets the program's uniforms and textures for one item. GL keeps uniform values in the program
// between draws, so defaults are sent as well; a skipped one would leave the previous material's
// value in place. Values come from the property block first, then the material. Features gate the
// optional groups, so a program gets just the ones it declares.
void SceneRenderer::Bind(const ShaderLibrary::Program& program, const Material& material,
                         const MaterialPropertyBlock& block, const Camera& camera,
                         const std::shared_ptr<Texture>& picture) {
    glUseProgram(program.Id);
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, _viewProjection.m);
    // A video's frame goes to "_ArtTexture" of the surface's material, in place of its picture.
    auto main = ReadTexture(material, block, "_ArtTexture");
    // The sprite's own picture comes before "_MainTex", and the other names are tried only when
    // nothing was found so far.
    if (!main) main = picture ? picture : ReadTexture(material, block, "_MainTex");
    if (!main) main = ReadTexture(material, block, "_BaseMap");
    if (!main) main = ReadTexture(material, block, "_MainTexture");
    glActiveTexture(GL_TEXTURE0);
    unsigned mainName = TextureName(main);
    glBindTexture(GL_TEXTURE_2D, mainName ? mainName : _textures.White());
    // Scale in x and y, offset in z and w; the default leaves the texture coordinates as they are.
    const Vector4 st = ReadVector(material, block, "_MainTex_ST").value_or(Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    glUniform4f(program.MainTextureTransform, st.x, st.y, st.z, st.w);
    Color color = Color::White();
    // The first name that is present wins, even when its value is white; with none of them the
    // colour stays white.
    if (auto value = ReadColor(material, block, "_Color")) color = *value;
    else if (auto base = ReadColor(material, block, "_BaseColor")) color = *base;
    else if (auto backdrop = ReadColor(material, block, "_BackgroundColor")) color = *backdrop;
    // A duel card's glow carries its side's colours: the base fills it, the highlight lights its rim.
    else if (auto side = (program.Features & ShaderLibrary::Glow) ? ReadColor(material, block, "_Color_Base") : std::optional<Color>())
        color = *side;
    glUniform4f(program.Color, color.r, color.g, color.b, color.a);
    const Color emission = ReadColor(material, block, "_EmissionColor").value_or(Color::Clear());
    glUniform3f(program.Emission, emission.r, emission.g, emission.b);
    // Overlays that fade through "_Opacity" instead (an affinity's concord) draw with it.
    const auto alpha = ReadFloat(material, block, "_Alpha");
    // "_Alpha" wins where both exist, and with neither the item is opaque. The clamp keeps a fade
    // that overshoots, say 1.2, at 1.
    glUniform1f(program.Alpha, std::clamp(alpha ? *alpha : ReadFloat(material, block, "_Opacity").value_or(1.0f), 0.0f, 1.0f));
    glUniform1f(program.Time, _time);
    const Vector3 eye = camera.GetTransform().Position();
    glUniform3f(program.CameraPosition, eye.x, eye.y, eye.z);
    if (program.Features & ShaderLibrary::Lit) {
        const Color ambient = RenderSettings::AmbientLight();
        glUniform3f(program.LightDirection, _lightDirection.x, _lightDirection.y, _lightDirection.z);
        glUniform3f(program.LightColor, _lightColor.r, _lightColor.g, _lightColor.b);
        glUniform3f(program.Ambient, ambient.r, ambient.g, ambient.b);
        // Sent even when it is 0, or the program would go on using the count from an earlier
        // frame. The arrays are skipped then, as there is nothing in them to read.
        glUniform1i(program.PointCount, _pointCount);
        if (_pointCount > 0) {
            glUniform3fv(program.PointPositions, _pointCount, _pointPositions);
            glUniform3fv(program.PointColors, _pointCount, _pointColors);
            glUniform1fv(program.PointRanges, _pointCount, _pointRanges);
        }
    }
    if (program.Features & ShaderLibrary::Dissolve) {
        glActiveTexture(GL_TEXTURE1);
        const unsigned noise = TextureName(ReadTexture(material, block, "_NoiseTex"));
        glBindTexture(GL_TEXTURE_2D, noise ? noise : _textures.White());
        // Back to unit 0, where the main texture sits, so that later code binding a texture does
        // not replace the noise on unit 1.
        glActiveTexture(GL_TEXTURE0);
        glUniform1f(program.DissolveAmount, ReadFloat(material, block, "_Dissolve").value_or(0.0f));
        const Color edge = ReadColor(material, block, "_EdgeColor").value_or(Color::White());
        glUniform4f(program.EdgeColor, edge.r, edge.g, edge.b, edge.a);
        glUniform1f(program.EdgeWidth, std::max(0.0f, ReadFloat(material, block, "_EdgeWidth").value_or(0.0f)));
    }
    if (program.Features & ShaderLibrary::Artwork) {
        glActiveTexture(GL_TEXTURE2);
        const auto art = ReadTexture(material, block, "_Artwork");
        glBindTexture(GL_TEXTURE_2D, TextureName(art));
        glActiveTexture(GL_TEXTURE0);
        // Without art the window lies off the face, so none of it is drawn.
        const Vector4 window = art ? ReadVector(material, block, "_ArtworkRect").value_or(Vector4(0.08f, 0.06f, 0.92f, 0.94f))
                                   : Vector4(2.0f, 2.0f, 2.0f, 2.0f);
        glUniform4f(program.ArtworkWindow, window.x, window.y, window.z, window.w);
        const Vector4 st = ReadVector(material, block, "_Artwork_ST").value_or(Vector4(1.0f, 1.0f, 0.0f, 0.0f));
        glUniform4f(program.ArtworkTransform, st.x, st.y, st.z, st.w);
    }
    if (program.Features & ShaderLibrary::Glow) {
        std::optional<Color> rim = ReadColor(material, block, "_GlowColor");
        // The older name is read only when "_GlowColor" is absent; white is the last resort.
        if (!rim) rim = ReadColor(material, block, "_Color_Highlight");
        const Color glow = rim.value_or(Color::White());
        glUniform4f(program.GlowColor, glow.r, glow.g, glow.b, glow.a);
        glUniform1f(program.GlowIntensity, ReadFloat(material, block, "_Intensity").value_or(1.0f));
    }
    if (program.Features & ShaderLibrary::Tint) {
        const Color tint = ReadColor(material, block, "_TintColor").value_or(Color::White());
        glUniform4f(program.TintColor, tint.r, tint.g, tint.b, tint.a);
    }
    if (program.Features & ShaderLibrary::Scroll) {
        const Vector4 speed = ReadVector(material, block, "_ScrollSpeed").value_or(Vector4::Zero());
        glUniform2f(program.ScrollSpeed, speed.x, speed.y);
    }
    if (program.Features & ShaderLibrary::Vortex) glUniform1f(program.VortexPower, ReadFloat(material, block, "_Power").value_or(0.0f));
    if (program.Features & ShaderLibrary::Height)
        glUniform1f(program.Height, std::clamp(ReadFloat(material, block, "_Height").value_or(0.0f), 0.0f, 1.0f));
    if (program.Features & ShaderLibrary::Transparency)
        glUniform1f(program.Transparency, std::clamp(ReadFloat(material, block, "_Transparency").value_or(1.0f), 0.0f, 1.0f));
    if (program.Features & ShaderLibrary::Visibility)
        glUniform1f(program.Visibility, std::clamp(ReadFloat(material, block, "_Visibility").value_or(1.0f), 0.0f, 1.0f));
    if (program.Features & ShaderLibrary::Ripple) {
        glUniform1f(program.RippleSpeed, ReadFloat(material, block, "_Speed").value_or(0.0f));
        glUniform1f(program.RippleVertical, ReadFloat(material, block, "_IsVertical").value_or(0.0f));
    }
}

// Sets the state for one item and draws its index range. Culling, winding, blending and depth
// writes are set again for every item drawn, so none depends on the one before it.
void SceneRenderer::DrawItem(const Item& item, const Camera& camera) {
    const Material& material = *item.SurfaceMaterial;
    const ShaderLibrary::Program* program = _shaders.For(material);
    // Without a program the item is skipped and not counted as a draw call.
    if (!program) return;
    static const MaterialPropertyBlock none;
    // Particles without a renderer have no property block, so a shared empty one lets Bind read
    // them like the others.
    const MaterialPropertyBlock& block = item.Source ? item.Source->PropertyBlock() : none;
    Bind(*program, material, block, camera, item.Picture);
    glUniformMatrix4fv(program->Model, 1, GL_FALSE, item.Model.m);
    // Without "_Cull" back faces are hidden. A value other than 0 and 1 also ends up hiding back
    // faces below.
    int cull = item.DoubleSided ? CullOff : static_cast<int>(ReadFloat(material, block, "_Cull").value_or(2.0f));
    if (cull == CullOff) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == CullFront ? GL_FRONT : GL_BACK);
    }
    // The engine's front faces wind clockwise as the camera sees them; a mirrored object turns them over.
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    if (item.Transparent) {
        glEnable(GL_BLEND);
        // Alpha gets factors of its own so that coverage adds up in the target: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. With the colour's factors it would come to 0.5, and the target
        // would look too transparent when it is itself drawn as a picture.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are still tested against the opaque depth but write none, so they do
        // not hide other transparent items drawn later.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Items without a mesh of their own index into the shared buffers filled by DrawCamera.
    glBindVertexArray(item.Geometry ? item.Geometry->VertexArray : _dynamicArray);
    glDrawElements(GL_TRIANGLES, item.IndexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(item.FirstIndex) * sizeof(uint32_t)));
    ++_drawCalls;
}

}  // namespace VMR::Platform
