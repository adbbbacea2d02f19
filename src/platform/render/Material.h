#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DisplayChanges.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

// The values a shader would read: named floats, ints, vectors, colours and textures, and a render queue.
// Nothing draws; tests read back what was set.
enum class MaterialPropertyType { Int, Float, Vector, Texture };

class Material {
public:
    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    static std::shared_ptr<Material> Create(std::string shaderName = "Standard") {
        return std::make_shared<Material>(std::move(shaderName));
    }
    // A new material with every value of this one.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string Name;
    const std::string& ShaderName() const { return _shader; }
    void SetShader(std::string shaderName) {
        _shader = std::move(shaderName);
        DisplayChanges::Mark();
    }
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) {
        _renderQueue = queue;
        DisplayChanges::Mark();
    }

    void SetFloat(std::string_view name, float value) { DisplayChanges::Store(_floats, name, value); }
    void SetInt(std::string_view name, int value) { DisplayChanges::Store(_ints, name, value); }
    void SetVector(std::string_view name, Vector4 value) { DisplayChanges::Store(_vectors, name, value); }
    void SetColor(std::string_view name, Color value) { DisplayChanges::Store(_colors, name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        DisplayChanges::Store(_textures, name, std::move(texture));
    }

    // Unset properties read as the shader defaults: 0, zero, white (colours), none (textures).
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    // Every property set so far, sorted by name.
    std::vector<std::string> PropertyNames() const;
    // Names of one kind of property, sorted; colours are vectors, as shaders see them.
    std::vector<std::string> PropertyNames(MaterialPropertyType type) const;

    // The conventional main colour and texture.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

private:
    std::string _shader;
    int _renderQueue = GeometryQueue;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::vector<std::string> _keywords;
};

}  // namespace VMR::Platform
