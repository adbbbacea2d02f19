#include "platform/content/ContentBundle.h"

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/MappedFile.h"
#include "platform/zip/ZipArchive.h"
#include "platform/image/RowOrder.h"

namespace VMR::Platform {

namespace json = boost::json;

namespace {

std::unordered_map<std::string, ContentTemplate::Builder>& TemplateBuilders() {
    static std::unordered_map<std::string, ContentTemplate::Builder> builders;
    return builders;
}

// A member that is no text reads as none.
void AssignText(std::string& out, const json::value& value) {
    if (const json::string* text = value.if_string()) out.assign(text->data(), text->size());
}

// Up to four numbers, read into place: the index gives a few per entry and thousands of entries.
struct Numbers {
    float Values[4] = {};
    size_t Count = 0;
};

bool ReadNumbers(const json::value& value, size_t count, Numbers& out) {
    if (!value.is_array() || value.as_array().size() != count) return false;
    for (const json::value& item : value.as_array()) {
        if (!item.is_number()) return false;
        out.Values[out.Count++] = static_cast<float>(item.to_number<double>());
    }
    return true;
}

template <class T, class Convert>
bool Map(const json::value& value, std::map<std::string, T>& out, Convert convert) {
    if (!value.is_object()) return false;
    for (const auto& [key, item] : value.as_object()) {
        T converted{};
        if (!convert(item, converted)) return false;
        out[std::string(key)] = converted;
    }
    return true;
}

bool FourNumbers(const json::value& item, Numbers& out) {
    if (!item.is_array() || item.as_array().size() != 4) return false;
    for (const json::value& number : item.as_array()) {
        if (!number.is_number()) return false;
        out.Values[out.Count++] = static_cast<float>(number.to_number<double>());
    }
    return true;
}

// An installed font named by the content: relative, plain segments, below the fonts folder.
std::optional<std::filesystem::path> InstalledFont(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return std::nullopt;
    std::filesystem::path path(ContentBundle::INSTALLED_FONTS);
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string_view segment(relative.data() + start, end - start);
        if (!ContentCatalog::IsPlainFileName(segment)) return std::nullopt;
        path /= std::string(segment);
        start = end + 1;
    }
    return path;
}

// The pixels of a picture file, rows bottom up; empty, with an error line, when it cannot be decoded.
std::vector<uint8_t> DecodedRows(const std::string& encoded, const std::string& name) {
    std::string decodeError;
    const auto* from = reinterpret_cast<const uint8_t*>(encoded.data());
    auto image = ImageCodec::Decode(std::span<const uint8_t>(from, encoded.size()), &decodeError);
    if (!image) {
        PlatformLog::Error("ContentBundle | '" + name + "' could not be decoded: " + decodeError);
        return {};
    }
    return RowsBottomUp(std::move(*image));
}

}  // namespace

void ContentTemplate::Register(std::string name, Builder builder) { TemplateBuilders()[std::move(name)] = std::move(builder); }

bool ContentTemplate::IsRegistered(std::string_view name) { return TemplateBuilders().contains(std::string(name)); }

GameObject* ContentTemplate::Instantiate(Transform* parent) const {
    auto found = TemplateBuilders().find(_builder);
    if (found == TemplateBuilders().end()) return nullptr;
    return &found->second(parent);
}

ContentBundle::~ContentBundle() = default;

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::string_view bytes, std::string& error) {
    return Read(std::move(name), std::make_shared<const std::string>(bytes), error);
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const std::string> bytes, std::string& error,
                                                   Checked checked) {
    if (!bytes) bytes = std::make_shared<const std::string>();
    const std::string_view view = *bytes;
    return Read(std::move(name), std::shared_ptr<const void>(std::move(bytes)), view, error, checked);
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const MappedFile> file, std::string& error,
                                                   Checked checked) {
    if (!file) {
        error = "bundle '" + name + "' is no archive: no file";
        return nullptr;
    }
    const std::string_view bytes = file->Bytes();
    auto letGo = [file] { file->LetGoOfPages(); };
    return Read(std::move(name), std::shared_ptr<const void>(file), bytes, error, checked, std::move(letGo));
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const void> owner, std::string_view bytes,
                                                   std::string& error, Checked checked) {
    return Read(std::move(name), std::move(owner), bytes, error, checked, {});
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const void> owner, std::string_view bytes,
                                                   std::string& error, Checked checked, std::function<void()> afterRead) {
    std::string archiveError;
    std::shared_ptr<const ZipArchive::Reader> archive =
        ZipArchive::Reader::Open(std::move(owner), bytes, MAX_EXPANDED_BYTES, archiveError, std::move(afterRead));
    if (!archive) {
        error = "bundle '" + name + "' is no archive: " + archiveError;
        return nullptr;
    }
    if (!archive->Contains(INDEX)) {
        error = "bundle '" + name + "' has no index";
        return nullptr;
    }
    const auto index = archive->Read(INDEX, archiveError);
    if (!index) {
        error = "bundle '" + name + "' is no archive: " + archiveError;
        return nullptr;
    }
    // The tree lives only while the entries are read from it: one block, freed at once.
    json::monotonic_resource tree(index->size() * 4);
    boost::system::error_code ec;
    const json::value root = json::parse(*index, ec, &tree);
    const json::value* assets = !ec && root.is_object() ? root.as_object().if_contains("assets") : nullptr;
    if (!assets || !assets->is_array()) {
        error = "bundle '" + name + "' has a malformed index";
        return nullptr;
    }
    auto bundle = std::unique_ptr<ContentBundle>(new ContentBundle());
    bundle->_name = std::move(name);
    bundle->_archive = std::move(archive);
    bundle->_checked = checked;
    bundle->_entries.reserve(assets->as_array().size());
    for (const json::value& item : assets->as_array()) {
        if (!item.is_object()) {
            error = "bundle '" + bundle->_name + "' has an index entry that is no object";
            return nullptr;
        }
        Entry& entry = bundle->_entries.emplace_back();
        Numbers rect, pivot, border;
        // One pass over the entry's few members, whatever their order: an index holds thousands of entries.
        bool valid = true;
        for (const json::key_value_pair& member : item.as_object()) {
            const std::string_view name = member.key();
            const json::value& value = member.value();
            if (name == "key") {
                AssignText(entry.Key, value);
            } else if (name == "type") {
                AssignText(entry.Type, value);
            } else if (name == "file") {
                AssignText(entry.File, value);
            } else if (name == "installed") {
                AssignText(entry.Installed, value);
            } else if (name == "builder") {
                AssignText(entry.Builder, value);
            } else if (name == "shader") {
                AssignText(entry.Shader, value);
            } else if (name == "rect") {
                valid = ReadNumbers(value, 4, rect) && valid;
            } else if (name == "pivot") {
                valid = ReadNumbers(value, 2, pivot) && valid;
            } else if (name == "border") {
                valid = ReadNumbers(value, 4, border) && valid;
            } else if (name == "floats") {
                valid = Map(value, entry.Floats,
                            [](const json::value& v, float& out) {
                                if (!v.is_number()) return false;
                                out = static_cast<float>(v.to_number<double>());
                                return true;
                            }) &&
                        valid;
            } else if (name == "ints") {
                valid = Map(value, entry.Ints,
                            [](const json::value& v, int& out) {
                                if (!v.is_int64()) return false;
                                out = static_cast<int>(v.as_int64());
                                return true;
                            }) &&
                        valid;
            } else if (name == "colors") {
                valid = Map(value, entry.Colors,
                            [](const json::value& v, Color& out) {
                                Numbers c;
                                if (!FourNumbers(v, c)) return false;
                                out = Color(c.Values[0], c.Values[1], c.Values[2], c.Values[3]);
                                return true;
                            }) &&
                        valid;
            } else if (name == "vectors") {
                valid = Map(value, entry.Vectors,
                            [](const json::value& v, Vector4& out) {
                                Numbers c;
                                if (!FourNumbers(v, c)) return false;
                                out = Vector4(c.Values[0], c.Values[1], c.Values[2], c.Values[3]);
                                return true;
                            }) &&
                        valid;
            } else if (name == "length" && value.is_number()) {
                entry.Length = value.to_number<double>();
            }
        }
        if (entry.Key.empty() || entry.Type.empty() || !valid) {
            error = "bundle '" + bundle->_name + "' has a malformed index entry '" + entry.Key + "'";
            return nullptr;
        }
        if (rect.Count == 4) entry.SpriteRect = Rect(rect.Values[0], rect.Values[1], rect.Values[2], rect.Values[3]);
        if (pivot.Count == 2) entry.Pivot = Vector2(pivot.Values[0], pivot.Values[1]);
        if (border.Count == 4) entry.Border = Vector4(border.Values[0], border.Values[1], border.Values[2], border.Values[3]);
    }
    return bundle;
}

std::unique_ptr<ContentBundle> ContentBundle::Reopen(std::unique_ptr<ContentBundle> released) {
    auto bundle = std::unique_ptr<ContentBundle>(new ContentBundle());
    bundle->_name = std::move(released->_name);
    bundle->_archive = std::move(released->_archive);
    bundle->_files = std::move(released->_files);
    bundle->_entries = std::move(released->_entries);
    bundle->_textures = std::move(released->_textures);
    bundle->_checked = released->_checked;
    bundle->_sizes = std::move(released->_sizes);
    bundle->_headerReads = released->_headerReads;
    return bundle;
}

const ContentBundle::Entry* ContentBundle::Find(std::string_view key, std::string_view type) const {
    for (const Entry& entry : _entries)
        if (entry.Key == key && entry.Type == type) return &entry;
    return nullptr;
}

bool ContentBundle::Contains(std::string_view key, std::string_view type) const { return Find(key, type) != nullptr; }

Vector4 ContentBundle::BorderOf(std::string_view key) const {
    const Entry* entry = Find(key, ContentType<Sprite>::Name);
    return entry ? entry->Border : Vector4();
}

ContentFontFile ContentBundle::FontFileOf(const FontAsset* font) const {
    if (!font || !Holds(font)) return {};
    return {font->FilePath(), font->FileBytes()};
}

bool ContentBundle::Holds(const void* asset) const {
    for (const auto& [key, made] : _made)
        if (made.Address == asset && (made.Kept || !made.Held.expired())) return true;
    return false;
}

size_t ContentBundle::LiveTextures() const {
    size_t live = 0;
    for (const auto& [file, texture] : _textures) live += texture.expired() ? 0 : 1;
    return live;
}

std::shared_ptr<void> ContentBundle::Asset(std::string_view key, std::string_view type, std::string& error) {
    const std::string id = std::string(type) + "/" + std::string(key);
    if (auto made = _made.find(id); made != _made.end())
        if (auto asset = made->second.Lock()) return asset;
    const Entry* entry = Find(key, type);
    if (!entry) {
        error = "bundle '" + _name + "' holds no " + std::string(type) + " '" + std::string(key) + "'";
        return nullptr;
    }
    std::shared_ptr<void> asset = Make(*entry, error);
    if (!asset) return nullptr;
    Made& made = _made[id];
    made = Made{};
    made.Address = asset.get();
    const bool heavy = type == ContentType<Sprite>::Name || type == ContentType<Texture2D>::Name || type == ContentType<AudioClip>::Name;
    if (heavy)
        made.Held = asset;
    else
        made.Kept = asset;
    // Entries of freed pictures go once they outnumber the bundle's entries, so the table stays bounded.
    if (_made.size() > 2 * _entries.size())
        std::erase_if(_made, [](const auto& item) { return !item.second.Kept && item.second.Held.expired(); });
    return asset;
}

std::shared_ptr<const std::string> ContentBundle::FileOf(const std::string& file, std::string& error) {
    if (auto found = _files.find(file); found != _files.end())
        if (auto bytes = found->second.lock()) return bytes;
    if (!_archive->Contains(file)) {
        error = "bundle '" + _name + "' lacks the file '" + file + "'";
        return nullptr;
    }
    std::string readError;
    auto read = _archive->Read(file, readError);
    if (!read) {
        error = "bundle '" + _name + "': '" + file + "' cannot be read: " + readError;
        return nullptr;
    }
    auto bytes = std::make_shared<const std::string>(std::move(*read));
    _files[file] = bytes;
    return bytes;
}

std::shared_ptr<Texture2D> ContentBundle::TextureOf(const std::string& file, std::string& error) {
    if (auto found = _textures.find(file); found != _textures.end())
        if (auto texture = found->second.lock()) return texture;
    if (_checked == Checked::AgainstDigest && _archive->Contains(file)) {
        const auto known = _sizes.find(file);
        const auto size = known != _sizes.end() ? std::optional<PictureSize>(known->second) : SizeFromHeader(file);
        if (size) {
            auto texture = CheckedTexture(file, *size);
            _textures[file] = texture;
            return texture;
        }
    }
    const std::shared_ptr<const std::string> encoded = FileOf(file, error);
    if (!encoded) return nullptr;
    const auto data = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(encoded->data()), encoded->size());
    int width = 0;
    int height = 0;
    std::string sizeError;
    if (!ImageCodec::ReadSize(data, width, height, &sizeError)) {
        error = "bundle '" + _name + "': '" + file + "' is no image: " + sizeError;
        return nullptr;
    }
    auto texture = Texture2D::Create(file, width, height);
    // Decoded when first drawn or read; the encoded bytes stay with the texture, whose bundle may go first.
    texture->SetPixelSource([encoded, name = _name + "/" + file] { return DecodedRows(*encoded, name); });
    _textures[file] = texture;
    return texture;
}

std::optional<ContentBundle::PictureSize> ContentBundle::SizeFromHeader(const std::string& file) {
    ++_headerReads;
    std::string readError;
    const auto start = _archive->ReadStart(file, PICTURE_HEADER_BYTES, readError);
    if (!start) return std::nullopt;
    PictureSize size;
    const auto* from = reinterpret_cast<const uint8_t*>(start->data());
    if (!ImageCodec::ReadSize(std::span<const uint8_t>(from, start->size()), size.Width, size.Height)) return std::nullopt;
    return size;
}

ContentBundle::PictureSizes ContentBundle::MeasurePictures() {
    PictureSizes sizes;
    for (const Entry& entry : _entries) {
        const bool picture = entry.Type == ContentType<Sprite>::Name || entry.Type == ContentType<Texture2D>::Name;
        if (!picture || entry.File.empty() || sizes.contains(entry.File) || !_archive->Contains(entry.File)) continue;
        if (auto size = SizeFromHeader(entry.File)) sizes.emplace(entry.File, *size);
    }
    return sizes;
}

std::shared_ptr<Texture2D> ContentBundle::CheckedTexture(const std::string& file, PictureSize size) {
    auto texture = Texture2D::Create(file, size.Width, size.Height);
    // Unzipped at the first decode, then the encoded bytes alone stay: the bundle's may go before the texture.
    texture->SetPixelSource([archive = _archive, file, name = _name + "/" + file,
                             encoded = std::shared_ptr<const std::string>()]() mutable {
        if (!encoded) {
            std::string error;
            auto read = archive->Read(file, error);
            if (!read) {
                PlatformLog::Error("ContentBundle | '" + name + "' cannot be read: " + error);
                return std::vector<uint8_t>();
            }
            encoded = std::make_shared<const std::string>(std::move(*read));
            archive.reset();
        }
        return DecodedRows(*encoded, name);
    });
    return texture;
}

std::shared_ptr<AudioClip> ContentBundle::CheckedSound(const Entry& entry) const {
    // The clip asks its source once, at its first play: the file is unzipped then, and the archive let go.
    const auto decode = [archive = _archive, file = entry.File](std::vector<int16_t>& samples, std::string& decodeError) {
        const auto read = archive->Read(file, decodeError);
        return read && FfmpegAudioDecoder::DecodeBytes(*read, FfmpegAudioDecoder::OutputRate, samples, decodeError);
    };
    return std::make_shared<AudioClip>(entry.Key, entry.Length, _name + "/" + entry.File, decode, FfmpegAudioDecoder::OutputRate, 2);
}

std::shared_ptr<void> ContentBundle::Make(const Entry& entry, std::string& error) {
    if (entry.Type == ContentType<Sprite>::Name) {
        auto texture = TextureOf(entry.File, error);
        if (!texture) return nullptr;
        const Rect rect = entry.SpriteRect.value_or(
            Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
        if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
            rect.x + rect.width > static_cast<float>(texture->Width()) ||
            rect.y + rect.height > static_cast<float>(texture->Height())) {
            error = "bundle '" + _name + "': sprite '" + entry.Key + "' lies outside its image";
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>(entry.Key, std::move(texture), rect, entry.Pivot);
        sprite->SetBorder(entry.Border);
        return sprite;
    }
    if (entry.Type == ContentType<Texture2D>::Name) return TextureOf(entry.File, error);
    if (entry.Type == ContentType<FontAsset>::Name) {
        auto font = std::make_shared<FontAsset>(entry.Key);
        if (!entry.Installed.empty()) {
            auto path = InstalledFont(entry.Installed);
            if (!path) {
                error = "bundle '" + _name + "': font '" + entry.Key + "' names no installed font";
                return nullptr;
            }
            font->SetFile(path->string());
            return font;
        }
        auto bytes = FileOf(entry.File, error);
        if (!bytes) return nullptr;
        font->SetFile(entry.File, std::move(bytes));
        return font;
    }
    if (entry.Type == ContentType<AudioClip>::Name) {
        if (entry.File.empty()) return std::make_shared<AudioClip>(entry.Key, entry.Length);
        if (_checked == Checked::AgainstDigest && entry.Length > 0 && _archive->Contains(entry.File)) return CheckedSound(entry);
        auto bytes = FileOf(entry.File, error);
        if (!bytes) return nullptr;
        const auto decode = [bytes](std::vector<int16_t>& samples, std::string& decodeError) {
            return FfmpegAudioDecoder::DecodeBytes(*bytes, FfmpegAudioDecoder::OutputRate, samples, decodeError);
        };
        // A sound whose length the index gives is decoded when first played; without it, now.
        if (entry.Length > 0)
            return std::make_shared<AudioClip>(entry.Key, entry.Length, _name + "/" + entry.File, decode,
                                               FfmpegAudioDecoder::OutputRate, 2);
        std::vector<int16_t> samples;
        std::string decodeError;
        if (!decode(samples, decodeError)) {
            error = "bundle '" + _name + "': '" + entry.File + "' is no sound: " + decodeError;
            return nullptr;
        }
        return std::make_shared<AudioClip>(entry.Key, std::move(samples), FfmpegAudioDecoder::OutputRate, 2);
    }
    if (entry.Type == ContentType<Material>::Name) {
        auto material = Material::Create(entry.Shader.empty() ? "Standard" : entry.Shader);
        material->Name = entry.Key;
        for (const auto& [name, value] : entry.Floats) material->SetFloat(name, value);
        for (const auto& [name, value] : entry.Ints) material->SetInt(name, value);
        for (const auto& [name, value] : entry.Colors) material->SetColor(name, value);
        for (const auto& [name, value] : entry.Vectors) material->SetVector(name, value);
        return material;
    }
    if (entry.Type == ContentType<ContentTemplate>::Name) return std::make_shared<ContentTemplate>(entry.Key, entry.Builder);
    if (entry.Type == ContentType<ContentScene>::Name) return std::make_shared<ContentScene>(ContentScene{entry.Key, entry.Builder});
    error = "bundle '" + _name + "': unknown asset type '" + entry.Type + "'";
    return nullptr;
}

}  // namespace VMR::Platform
