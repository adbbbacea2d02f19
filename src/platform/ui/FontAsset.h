#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VMR::Platform {

// A font of the text renderer: its name, the file its glyphs come from and the fonts it consults, in
// order, for the characters it lacks.
class FontAsset {
public:
    explicit FontAsset(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // An installed font file, or the bytes of a font file carried by a content bundle (the path then
    // names the file inside its bundle). Empty for a font made without one.
    const std::string& FilePath() const { return _filePath; }
    const std::shared_ptr<const std::string>& FileBytes() const { return _fileBytes; }
    void SetFile(std::string path, std::shared_ptr<const std::string> bytes = nullptr) {
        _filePath = std::move(path);
        _fileBytes = std::move(bytes);
    }

    std::vector<std::shared_ptr<FontAsset>> FallbackFontAssetTable;

private:
    std::string _name;
    std::string _filePath;
    std::shared_ptr<const std::string> _fileBytes;
};

}  // namespace VMR::Platform
