/*
 * Keeps optional overrides in one map per value type, written through DisplayChanges::Store. The
 * TryGet methods share Find, which answers an unset name with an empty optional, so a caller can
 * fall back to the material's value. GetFloat and GetInt give up that distinction and return zero.
 * Clear asks IsEmpty whether emptying the block counts as a change.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DisplayChanges.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

// Property values attached to one renderer: a shader reads them in place of its material's values, so
// many renderers can share one material and still differ. Only what was set is held.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { DisplayChanges::Store(_floats, name, value); }
    void SetInt(std::string_view name, int value) { DisplayChanges::Store(_ints, name, value); }
    void SetVector(std::string_view name, Vector4 value) { DisplayChanges::Store(_vectors, name, value); }
    void SetColor(std::string_view name, Color value) { DisplayChanges::Store(_colors, name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        DisplayChanges::Store(_textures, name, std::move(texture));
    }

    std::optional<float> TryGetFloat(std::string_view name) const { return Find(_floats, name); }
    std::optional<int> TryGetInt(std::string_view name) const { return Find(_ints, name); }
    std::optional<Vector4> TryGetVector(std::string_view name) const { return Find(_vectors, name); }
    std::optional<Color> TryGetColor(std::string_view name) const { return Find(_colors, name); }
    // Two levels of empty: no optional means the name was never set, while an optional holding a
    // null pointer means a null texture is stored under it.
    std::optional<std::shared_ptr<Texture>> TryGetTexture(std::string_view name) const { return Find(_textures, name); }

    // Unset values read as the shader defaults, as on a material.
    float GetFloat(std::string_view name) const { return TryGetFloat(name).value_or(0.0f); }
    int GetInt(std::string_view name) const { return TryGetInt(name).value_or(0); }

    bool IsEmpty() const {
        // Must name each map. Clear relies on this test, so a map left out here could be emptied
        // without a mark.
        return _floats.empty() && _ints.empty() && _vectors.empty() && _colors.empty() && _textures.empty();
    }
    void Clear() {
        if (!IsEmpty()) DisplayChanges::Mark();
        *this = MaterialPropertyBlock();
    }

private:
    // Returns a copy of the stored value, so the result stays valid after the block is changed or
    // cleared.
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, std::string_view name) {
        auto it = map.find(name);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }

    // The transparent comparator std::less<> lets Find search with a string_view without building
    // a std::string first.
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace VMR::Platform
