#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VMR::Platform {

// A font of the text renderer: its name and the fonts it consults, in order, for the characters it
// lacks.
class FontAsset {
public:
    explicit FontAsset(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    std::vector<std::shared_ptr<FontAsset>> FallbackFontAssetTable;

private:
    std::string _name;
};

}  // namespace VMR::Platform
