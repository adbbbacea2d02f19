/*
 * Looks up and lists a material's shader values, which sit in one map per value type, and keeps
 * its list of keywords. The getters share one helper that returns a fallback for an unset name, so
 * HasProperty is needed to tell an unset value from a stored default. Keyword changes call
 * DisplayChanges::Mark only when the list really changes.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <set>

namespace VMR::Platform {

// Name copies the string before _shader takes it by move. Name is declared first in the class, and
// swapping the two members would make it copy from a moved string.
Material::Material(std::string shaderName) : Name(shaderName), _shader(std::move(shaderName)) {}

namespace {
// Value is deduced from the fallback alone, so the fallback's type decides what is returned.
template <class Map, class Value>
Value Read(const Map& map, std::string_view name, Value fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

float Material::GetFloat(std::string_view name) const { return Read(_floats, name, 0.0f); }
int Material::GetInt(std::string_view name) const { return Read(_ints, name, 0); }
Vector4 Material::GetVector(std::string_view name) const { return Read(_vectors, name, Vector4::Zero()); }
Color Material::GetColor(std::string_view name) const { return Read(_colors, name, Color::White()); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    // A bare nullptr would make Read deduce the wrong type, so an empty pointer of the stored type
    // is passed.
    return Read(_textures, name, std::shared_ptr<Texture>());
}

bool Material::HasProperty(std::string_view name) const {
    return _floats.contains(name) || _ints.contains(name) || _vectors.contains(name) || _colors.contains(name) ||
           _textures.contains(name);
}

std::vector<std::string> Material::PropertyNames() const {
    // The set removes duplicates as well as sorting: a name stored both as a float and as a colour
    // is listed once.
    std::set<std::string> names;
    for (const auto& [name, value] : _floats) names.insert(name);
    for (const auto& [name, value] : _ints) names.insert(name);
    for (const auto& [name, value] : _vectors) names.insert(name);
    for (const auto& [name, value] : _colors) names.insert(name);
    for (const auto& [name, value] : _textures) names.insert(name);
    return {names.begin(), names.end()};
}

std::vector<std::string> Material::PropertyNames(MaterialPropertyType type) const {
    std::set<std::string> names;
    auto collect = [&names](const auto& values) {
        for (const auto& [name, value] : values) names.insert(name);
    };
    switch (type) {
        case MaterialPropertyType::Int:
            collect(_ints);
            break;
        case MaterialPropertyType::Float:
            collect(_floats);
            break;
        case MaterialPropertyType::Vector:
            collect(_vectors);
            collect(_colors);
            break;
        case MaterialPropertyType::Texture:
            collect(_textures);
            break;
    }
    return {names.begin(), names.end()};
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list at most once, and a repeated call marks no change.
    if (IsKeywordEnabled(keyword)) return;
    _keywords.emplace_back(keyword);
    DisplayChanges::Mark();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (std::erase_if(_keywords, [keyword](const std::string& k) { return k == keyword; }) > 0) DisplayChanges::Mark();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

}  // namespace VMR::Platform
