#include "assets/libraries/EditorAssets.h"

#include <filesystem>
#include <span>
#include <vector>

#include "platform/image/ImageCodec.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"
#include "platform/io/FileBytes.h"
#include "platform/image/RowOrder.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;

struct SheetSprite {
    std::string Name;
    int Page = 0;
    std::vector<float> Rect;
    std::vector<float> Pivot;
    std::vector<float> Border;

    static const Json::RecordTable<SheetSprite>& JsonTable() {
        static const Json::RecordTable<SheetSprite> table{Json::Rules::Media, {
            Json::Field<&SheetSprite::Name>("Name"),
            Json::Field<&SheetSprite::Page>("Page"),
            Json::Field<&SheetSprite::Rect>("Rect"),
            Json::Field<&SheetSprite::Pivot>("Pivot"),
            Json::Field<&SheetSprite::Border>("Border"),
        }};
        return table;
    }
};

struct SheetIndex {
    std::vector<std::string> Pages;
    std::vector<SheetSprite> Sprites;

    static const Json::RecordTable<SheetIndex>& JsonTable() {
        static const Json::RecordTable<SheetIndex> table{Json::Rules::Media, {
            Json::Field<&SheetIndex::Pages>("Pages"),
            Json::Field<&SheetIndex::Sprites>("Sprites"),
        }};
        return table;
    }
};

struct MaterialEntry {
    std::string Name;
    std::string Shader;
    std::map<std::string, float> Floats;
    std::map<std::string, int> Ints;
    std::map<std::string, std::vector<float>> Colors;
    std::map<std::string, std::vector<float>> Vectors;

    static const Json::RecordTable<MaterialEntry>& JsonTable() {
        static const Json::RecordTable<MaterialEntry> table{Json::Rules::Media, {
            Json::Field<&MaterialEntry::Name>("Name"),
            Json::Field<&MaterialEntry::Shader>("Shader"),
            Json::Field<&MaterialEntry::Floats>("Floats"),
            Json::Field<&MaterialEntry::Ints>("Ints"),
            Json::Field<&MaterialEntry::Colors>("Colors"),
            Json::Field<&MaterialEntry::Vectors>("Vectors"),
        }};
        return table;
    }
};

struct MaterialsRecord {
    std::vector<MaterialEntry> Materials;

    static const Json::RecordTable<MaterialsRecord>& JsonTable() {
        static const Json::RecordTable<MaterialsRecord> table{Json::Rules::Media, {
            Json::Field<&MaterialsRecord::Materials>("Materials"),
        }};
        return table;
    }
};

// A page's size from its header alone; its pixels, rows bottom up as textures hold them, are decoded when
// first read, since few pages are shown before the first screens. A page damaged past its header gives
// its error line then, naming the page, and shows nothing.
std::shared_ptr<Platform::Texture2D> ReadPage(const std::filesystem::path& file, const std::string& indexPath,
                                              std::string& error) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!Platform::ReadFileInto(file, *bytes)) {
        error = "cannot read the page";
        return nullptr;
    }
    const std::span<const uint8_t> data(*bytes);
    int width = 0;
    int height = 0;
    if (Platform::ImageCodec::Sniff(data) != Platform::ImageFormat::Png) {
        Platform::ImageCodec::DecodePng(data, &error);
        return nullptr;
    }
    if (!Platform::ImageCodec::ReadSize(data, width, height, &error)) return nullptr;
    const std::string page = file.filename().string();
    auto texture = Platform::Texture2D::Create(page, width, height);
    texture->SetPixelSource([bytes, indexPath, page] {
        std::string decodeError;
        auto image = Platform::ImageCodec::DecodePng(std::span<const uint8_t>(*bytes), &decodeError);
        if (!image) {
            Utils::RecordFile::ReportInvalid(indexPath, EditorAssets::LOG, "page '" + page + "': " + decodeError);
            return std::vector<uint8_t>();
        }
        return Platform::RowsBottomUp(std::move(*image));
    });
    return texture;
}

Platform::Vector4 VectorOf(const std::vector<float>& values) {
    Platform::Vector4 v;
    if (values.size() > 0) v.x = values[0];
    if (values.size() > 1) v.y = values[1];
    if (values.size() > 2) v.z = values[2];
    if (values.size() > 3) v.w = values[3];
    return v;
}

}  // namespace

std::optional<EditorAssets> EditorAssets::Load(const std::string& readOnlyFolder) {
    const std::filesystem::path root(readOnlyFolder);
    const std::string indexPath = (root / SHEET_INDEX).string();
    auto index = Utils::RecordFile::Read<SheetIndex>(indexPath, LOG);
    if (!index) return std::nullopt;

    EditorAssets assets;
    std::vector<std::shared_ptr<Platform::Texture2D>> pages;
    for (const std::string& page : index->Pages) {
        // Pages lie beside the index: a bare file name only.
        const std::filesystem::path name(page);
        std::string error = "a page is a file name beside the index";
        std::shared_ptr<Platform::Texture2D> texture;
        if (!page.empty() && name.filename() == name && page != "." && page != "..")
            texture = ReadPage(std::filesystem::path(indexPath).parent_path() / name, indexPath, error);
        if (!texture) {
            Utils::RecordFile::ReportInvalid(indexPath, LOG, "page '" + page + "': " + error);
            return std::nullopt;
        }
        pages.push_back(std::move(texture));
    }
    for (const SheetSprite& entry : index->Sprites) {
        const bool pageKnown = entry.Page >= 0 && static_cast<size_t>(entry.Page) < pages.size();
        std::string reason;
        if (entry.Name.empty()) reason = "a sprite without a name";
        else if (!pageKnown) reason = "sprite '" + entry.Name + "' names no page";
        else if (entry.Rect.size() != 4) reason = "sprite '" + entry.Name + "' needs a rect of four numbers";
        if (reason.empty()) {
            const auto& texture = pages[static_cast<size_t>(entry.Page)];
            const Platform::Rect rect(entry.Rect[0], entry.Rect[1], entry.Rect[2], entry.Rect[3]);
            if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
                rect.x + rect.width > static_cast<float>(texture->Width()) ||
                rect.y + rect.height > static_cast<float>(texture->Height())) {
                reason = "sprite '" + entry.Name + "' lies outside its page";
            } else {
                Platform::Vector2 pivot{0.5f, 0.5f};
                if (entry.Pivot.size() == 2) pivot = {entry.Pivot[0], entry.Pivot[1]};
                auto sprite = std::make_shared<Platform::Sprite>(entry.Name, texture, rect, pivot);
                sprite->SetBorder(VectorOf(entry.Border));
                assets.AddSprite(std::move(sprite));
            }
        }
        if (!reason.empty()) {
            Utils::RecordFile::ReportInvalid(indexPath, LOG, reason);
            return std::nullopt;
        }
    }

    const std::string materialsPath = (root / MATERIALS_FILE).string();
    auto materials = Utils::RecordFile::Read<MaterialsRecord>(materialsPath, LOG);
    if (!materials) return std::nullopt;
    for (const MaterialEntry& entry : materials->Materials) {
        if (entry.Name.empty() || entry.Shader.empty()) {
            Utils::RecordFile::ReportInvalid(materialsPath, LOG, "a material needs a name and a shader");
            return std::nullopt;
        }
        auto material = Platform::Material::Create(entry.Shader);
        material->Name = entry.Name;
        for (const auto& [name, value] : entry.Floats) material->SetFloat(name, value);
        for (const auto& [name, value] : entry.Ints) material->SetInt(name, value);
        for (const auto& [name, value] : entry.Vectors) material->SetVector(name, VectorOf(value));
        for (const auto& [name, value] : entry.Colors) {
            const Platform::Vector4 v = VectorOf(value);
            material->SetColor(name, Platform::Color(v.x, v.y, v.z, value.size() > 3 ? v.w : 1.0f));
        }
        assets.AddMaterial(entry.Name, std::move(material));
    }
    return assets;
}

std::shared_ptr<Platform::Sprite> EditorAssets::FindSprite(std::string_view name) const {
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

std::shared_ptr<Platform::Material> EditorAssets::FindMaterial(std::string_view name) const {
    auto found = _materials.find(name);
    return found == _materials.end() ? nullptr : found->second;
}

void EditorAssets::AddSprite(std::shared_ptr<Platform::Sprite> sprite) {
    if (!sprite) return;
    const std::string name = sprite->Name;
    _sprites.insert_or_assign(name, std::move(sprite));
}

void EditorAssets::AddMaterial(std::string name, std::shared_ptr<Platform::Material> material) {
    _materials.insert_or_assign(std::move(name), std::move(material));
}

bool EditorAssets::Resolve(std::string_view record, const std::string& name, std::shared_ptr<Platform::Sprite>& out) const {
    out = nullptr;
    if (name.empty()) return true;
    out = FindSprite(name);
    if (!out) Utils::RecordFile::ReportInvalid(std::string(record), LOG, "the sprite sheet has no sprite '" + name + "'");
    return out != nullptr;
}

bool EditorAssets::Resolve(std::string_view record, const std::string& name, std::shared_ptr<Platform::Material>& out) const {
    out = nullptr;
    if (name.empty()) return true;
    out = FindMaterial(name);
    if (!out) Utils::RecordFile::ReportInvalid(std::string(record), LOG, "the materials record has no material '" + name + "'");
    return out != nullptr;
}

}  // namespace VMR::Core::Services::Addressables
