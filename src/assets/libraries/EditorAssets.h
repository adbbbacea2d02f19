#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {

// The sprites and materials that editor-set records name: the shipped sprite sheet ("SpriteSheet.json",
// its PNG pages beside it) and the materials record ("Materials.json"), both in the read-only data folder.
class EditorAssets {
public:
    static constexpr std::string_view LOG = "EditorAssets";
    static constexpr std::string_view SHEET_INDEX = "SpriteSheet.json";
    static constexpr std::string_view MATERIALS_FILE = "Materials.json";

    // Absent, with one error line naming the file, when the sheet, a page or the materials cannot be read.
    static std::optional<EditorAssets> Load(const std::string& readOnlyFolder);

    std::shared_ptr<Platform::Sprite> FindSprite(std::string_view name) const;
    std::shared_ptr<Platform::Material> FindMaterial(std::string_view name) const;
    void AddSprite(std::shared_ptr<Platform::Sprite> sprite);
    void AddMaterial(std::string name, std::shared_ptr<Platform::Material> material);

    // A reference of the record at that path: an empty name leaves the slot empty; a name that names
    // nothing is refused with one error line naming the record and the name.
    bool Resolve(std::string_view record, const std::string& name, std::shared_ptr<Platform::Sprite>& out) const;
    bool Resolve(std::string_view record, const std::string& name, std::shared_ptr<Platform::Material>& out) const;

    size_t SpriteCount() const { return _sprites.size(); }

private:
    std::map<std::string, std::shared_ptr<Platform::Sprite>, std::less<>> _sprites;
    std::map<std::string, std::shared_ptr<Platform::Material>, std::less<>> _materials;
};

}  // namespace VMR::Core::Services::Addressables
