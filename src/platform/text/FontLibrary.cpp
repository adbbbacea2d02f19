/*
 * Turns a font name, style and size into shaped glyphs, choosing a face for each character and
 * caching the finished runs. A JSON record supplies the families, the default and the shared
 * fallbacks; fonts can be added later under their own names. Names resolve to file keys, and keys
 * to indices into a list of faces that only grows. Uses are stamped with the library's current
 * time, and a sweep drops runs and lets go of faces idle too long, without invalidating an index.
 */
#include "platform/text/FontLibrary.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

namespace {

// Past this many distinct runs the cache starts over, so a stream of changing texts cannot grow it.
constexpr size_t MaxShapedRuns = 8192;

// Missing keys and values of other types both read as empty, which later means the style has no
// file.
std::string Text(const boost::json::object& object, const char* key) {
    const boost::json::value* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

std::string& SharedRecord() {
    static std::string path;
    return path;
}

}  // namespace

// Takes effect only before the first call to Shared(), which reads the path once.
void FontLibrary::SetSharedRecord(std::string path) { SharedRecord() = std::move(path); }

FontLibrary& FontLibrary::Shared() {
    static const std::unique_ptr<FontLibrary> shared = [] {
        std::string path = SharedRecord();
        if (path.empty()) path = (std::filesystem::path(Application::ReadOnlyDataPath()) / "Fonts.json").string();
        std::string error;
        auto config = LoadConfig(path, error);
        if (!config) PlatformLog::Error("FontLibrary: " + error + "; text takes no room and is not drawn");
        // Without a config the library still answers: until a font is added, no lookup finds a
        // face and characters get default entries.
        return std::make_unique<FontLibrary>(config ? std::move(*config) : Config{});
    }();
    return *shared;
}

std::optional<FontLibrary::Config> FontLibrary::LoadConfig(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the fonts record '" + path + "' cannot be read";
        return std::nullopt;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    boost::system::error_code parseError;
    const boost::json::value root = boost::json::parse(contents.str(), parseError);
    if (parseError || !root.is_object()) {
        error = "the fonts record '" + path + "' is not a JSON object";
        return std::nullopt;
    }
    const auto& object = root.as_object();
    Config config;
    config.DefaultFamily = Text(object, "default");
    if (const auto* families = object.if_contains("families"); families && families->is_object()) {
        for (const auto& [name, value] : families->as_object()) {
            if (!value.is_object()) continue;
            const auto& styles = value.as_object();
            config.Families[std::string(name)] = {Text(styles, "regular"), Text(styles, "bold"), Text(styles, "italic"),
                                                  Text(styles, "boldItalic"), {}};
        }
    }
    if (const auto* fallbacks = object.if_contains("fallbacks"); fallbacks && fallbacks->is_array()) {
        for (const auto& value : fallbacks->as_array()) {
            if (value.is_string()) config.Fallbacks.emplace_back(value.as_string());
        }
    }
    // Lookups that fail elsewhere end at the default family's regular file, so a record without
    // one is refused. The count comes before the subscript, which would otherwise insert an empty
    // family.
    if (config.DefaultFamily.empty() || !config.Families.count(config.DefaultFamily) ||
        config.Families[config.DefaultFamily].Regular.empty()) {
        error = "the fonts record '" + path + "' names no default family with a regular file";
        return std::nullopt;
    }
    return config;
}

FontLibrary::FontLibrary(Config config) : _config(std::move(config)) {}

FontLibrary::~FontLibrary() {
    // Withdraws only itself; another library installed since then stays current.
    if (TextMetrics::Installed() == this) TextMetrics::SetCurrent(nullptr);
}

// A font without carried bytes is keyed by its path, carried bytes by their address. The number
// tells apart different bytes with the same path: the first is "carried #0 A.ttf", the next
// "carried #1 A.ttf". Asking again for the same bytes gives the same key.
std::string FontLibrary::KeyOf(const FontAsset& font) {
    const std::shared_ptr<const std::string>& bytes = font.FileBytes();
    if (!bytes) return font.FilePath();
    if (auto known = _keyOfBytes.find(bytes.get()); known != _keyOfBytes.end()) return known->second;
    // Kept with the bytes it names, so the address is never reused for other bytes.
    std::string key = "carried #" + std::to_string(_carried.size()) + " " + font.FilePath();
    _carried[key] = CarriedFile{font.FilePath(), bytes};
    _keyOfBytes[bytes.get()] = key;
    return key;
}

void FontLibrary::AddFont(const FontAsset& font) {
    if (font.Name() == _config.DefaultFamily) {
        PlatformLog::Error("FontLibrary: the font '" + font.Name() + "' cannot replace the default family");
        return;
    }
    if (font.FilePath().empty()) {
        PlatformLog::Error("FontLibrary: the font '" + font.Name() + "' has no file; its text draws with the default family");
        return;
    }
    Family family;
    // Only the regular file is set, so bold and italic requests end up drawn with it. Nothing is
    // opened until text needs it.
    family.Regular = KeyOf(font);
    for (const std::shared_ptr<FontAsset>& fallback : font.FallbackFontAssetTable) {
        if (!fallback) continue;
        if (fallback->FilePath().empty()) {
            PlatformLog::Error("FontLibrary: the fallback '" + fallback->Name() + "' of '" + font.Name() + "' has no file");
            continue;
        }
        family.Fallbacks.push_back(KeyOf(*fallback));
    }
    _config.Families[font.Name()] = std::move(family);
    // Runs cached under this name may have been shaped with the default family or with an earlier
    // font.
    _shaped.clear();
    FontsChanged();
}

// Returns the index of an open face, or -1. Failures are cached too, so an unreadable file is
// tried and logged once.
int FontLibrary::OpenFace(const std::string& key) {
    if (key.empty()) return -1;
    if (auto found = _faceByPath.find(key); found != _faceByPath.end()) return found->second;
    const auto carried = _carried.find(key);
    auto face = carried != _carried.end() ? FontFace::Open(carried->second.Path, carried->second.Bytes) : FontFace::Open(key);
    int index = -1;
    if (face) {
        index = static_cast<int>(_faces.size());
        _faces.push_back(std::move(face));
        _faceUses.push_back({_now, true});
        ++_facesHolding;
    }
    _faceByPath[key] = index;
    return index;
}

const FontLibrary::Family& FontLibrary::FamilyOf(const std::string& font) const {
    if (auto found = _config.Families.find(font); found != _config.Families.end()) return found->second;
    static const Family none;
    auto fallback = _config.Families.find(_config.DefaultFamily);
    return fallback != _config.Families.end() ? fallback->second : none;
}

int FontLibrary::FaceFor(const std::string& font, bool bold, bool italic) {
    const Family& family = FamilyOf(font);
    // A style the family has no file for draws with its regular face.
    const std::string& styled = bold && italic ? family.BoldItalic : bold ? family.Bold : italic ? family.Italic : family.Regular;
    int face = OpenFace(styled);
    if (face < 0) face = OpenFace(family.Regular);
    // Comparing addresses ends the recursion: an unknown name already resolved to the default
    // family, so there is nothing further to try.
    if (face < 0 && &family != &FamilyOf(_config.DefaultFamily)) face = FaceFor(_config.DefaultFamily, bold, italic);
    return face;
}

FontFace& FontLibrary::Use(int index) const {
    FaceUse& use = _faceUses[static_cast<size_t>(index)];
    use.At = _now;
    // A sweep let this face go; it counts as holding again because the coming use may reload what
    // was freed.
    if (!use.Holding) {
        use.Holding = true;
        ++_facesHolding;
    }
    return *_faces[static_cast<size_t>(index)];
}

FontFace* FontLibrary::Face(int index) const {
    return index >= 0 && index < static_cast<int>(_faces.size()) ? &Use(index) : nullptr;
}

void FontLibrary::Shape(const std::string& font, bool bold, bool italic, float size, std::span<const char32_t> codes,
                        std::vector<ShapedGlyph>& out) {
    // The key is built in a buffer kept between calls, so a run shaped before costs no allocation.
    std::string& key = _key;
    key.assign(font);
    // The style packs into one byte: 0 regular, 1 bold, 2 italic, 3 both.
    key.push_back(static_cast<char>((bold ? 1 : 0) | (italic ? 2 : 0)));
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(reinterpret_cast<const char*>(codes.data()), codes.size_bytes());
    if (auto found = _shaped.find(key); found != _shaped.end()) {
        // A hit renews only the run; the faces it used are not stamped here and can go idle on
        // their own.
        found->second.LastUsed = _now;
        out.insert(out.end(), found->second.Glyphs.begin(), found->second.Glyphs.end());
        return;
    }
    const int primary = FaceFor(font, bold, italic);
    std::vector<ShapedGlyph> shaped;
    if (primary < 0) {
        shaped.resize(codes.size());
    } else {
        if (!_fallbacksOpened) {
            _fallbacksOpened = true;
            for (const std::string& path : _config.Fallbacks) {
                if (const int face = OpenFace(path); face >= 0) _fallbacks.push_back(face);
            }
        }
        std::vector<int> own;
        for (const std::string& file : FamilyOf(font).Fallbacks) {
            if (const int face = OpenFace(file); face >= 0) own.push_back(face);
        }
        // Each character goes to the first face that has it; spaces and controls stay with the primary.
        auto faceOf = [&](char32_t code) {
            if (code <= U' ' || Use(primary).HasGlyph(code)) return primary;
            for (const int fallback : own) {
                if (Use(fallback).HasGlyph(code)) return fallback;
            }
            for (const int fallback : _fallbacks) {
                if (Use(fallback).HasGlyph(code)) return fallback;
            }
            return primary;
        };
        // A tab has no glyph in most fonts: it shapes as a space rather than as the missing-glyph box.
        std::vector<char32_t> spaced;
        if (std::find(codes.begin(), codes.end(), U'\t') != codes.end()) {
            spaced.assign(codes.begin(), codes.end());
            std::replace(spaced.begin(), spaced.end(), U'\t', U' ');
            // The span now points into spaced, which is declared outside this block so that it
            // lives until shaping ends. The cache key was already built from the original text.
            codes = spaced;
        }
        size_t first = 0;
        // Consecutive characters with the same face are shaped together: if only the third of four
        // comes from a fallback, the runs are 0-1, 2 and 3. Each call appends in order, so entry i
        // still belongs to code i.
        while (first < codes.size()) {
            const int face = faceOf(codes[first]);
            size_t end = first + 1;
            while (end < codes.size() && faceOf(codes[end]) == face) ++end;
            Use(face).Shape(codes.subspan(first, end - first), size, face, shaped);
            first = end;
        }
    }
    out.insert(out.end(), shaped.begin(), shaped.end());
    // Checked before inserting, so the cache holds at most 8192 runs. The glyphs were copied out
    // above because the next line moves them.
    if (_shaped.size() >= MaxShapedRuns) _shaped.clear();
    _shaped.emplace(key, ShapedRun{std::move(shaped), _now});
}

// The time passed in must come from the same clock as _now, since idle time is measured against
// stamps taken from it.
size_t FontLibrary::ReleaseIdle(double now) {
    _sweptAt = now;
    size_t freed = 0;
    std::erase_if(_shaped, [&](const auto& run) {
        if (now - run.second.LastUsed <= IDLE_SECONDS) return false;
        freed += run.first.capacity() + run.second.Glyphs.capacity() * sizeof(ShapedGlyph) + sizeof run;
        return true;
    });
    for (size_t i = 0; i < _faces.size(); ++i) {
        FaceUse& use = _faceUses[i];
        if (!use.Holding || now - use.At <= IDLE_SECONDS) continue;
        // The face stays in the list, so indices already handed out remain valid and the next use
        // makes it hold again.
        freed += _faces[i]->LetGo();
        use.Holding = false;
        --_facesHolding;
    }
    return freed;
}

LineMetrics FontLibrary::Line(const std::string& font, float size) {
    const FontFace* face = Face(FaceFor(font, false, false));
    // With no face, approximate metrics still keep lines apart: 18 and 24 at size 20.
    if (!face) return {size * 0.9f, size * 1.2f};
    return face->Line(size);
}

}  // namespace VMR::Platform
