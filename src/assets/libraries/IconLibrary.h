#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/libraries/IconType.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

struct IconBinding {
    std::string Type;
    std::shared_ptr<Platform::Sprite> Sprite;
    bool IsValid = false;
    IconType Parsed = IconType::Info;
};

// The icon sprites by kind ("data/IconLibrary.json"). Only bindings that passed Verify are served.
class IconLibrary {
public:
    static constexpr std::string_view LOG = "IconLibrary";

    IconLibrary() = default;
    explicit IconLibrary(std::vector<IconBinding> bindings) : _iconsBindings(std::move(bindings)) {}

    // Reads the record and verifies it; a failing report is logged as an error and the library still loads.
    static std::optional<IconLibrary> Load(const std::string& path, const EditorAssets& assets);

    std::shared_ptr<Platform::Sprite> GetIconSprite(IconType type);
    // Sets IsValid and Parsed of every binding; the report is the second value.
    std::pair<bool, std::string> Verify();

    const std::vector<IconBinding>& Bindings() const { return _iconsBindings; }

private:
    std::vector<IconBinding> _iconsBindings;
    std::optional<std::map<IconType, std::shared_ptr<Platform::Sprite>>> _dictionnary;
};

}  // namespace VMR::Core::Services::Addressables
