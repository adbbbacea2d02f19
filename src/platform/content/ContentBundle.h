#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/FontAsset.h"
#include "platform/zip/ZipArchive.h"

namespace VMR::Platform {

class GameObject;
class MappedFile;
class Transform;

// An object template held in the content: the name of a builder that the client registered.
class ContentTemplate {
public:
    using Builder = std::function<GameObject&(Transform* parent)>;

    ContentTemplate(std::string key, std::string builder) : _key(std::move(key)), _builder(std::move(builder)) {}
    const std::string& Key() const { return _key; }
    const std::string& BuilderName() const { return _builder; }

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Null when no builder of that name is registered.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string _key;
    std::string _builder;
};

// A scene held in the content: the name of a scene registered with the engine's scene manager.
struct ContentScene {
    std::string Key;
    std::string SceneName;
};

// A sprite's nine-slice borders in pixels (left, bottom, right, top), as the content gave them.
struct ContentSpriteBorder {
    Vector4 Border;
};

// Where a font's glyphs come from: an installed font file, or the bytes of a font file carried by the
// bundle (the path then names the file inside its bundle).
struct ContentFontFile {
    std::string FilePath;
    std::shared_ptr<const std::string> FileBytes;
};

// The type names of the index and the catalogue, one per asset class.
template <class T>
struct ContentType;
template <>
struct ContentType<Sprite> {
    static constexpr std::string_view Name = "sprite";
};
template <>
struct ContentType<Texture2D> {
    static constexpr std::string_view Name = "texture";
};
template <>
struct ContentType<FontAsset> {
    static constexpr std::string_view Name = "font";
};
template <>
struct ContentType<AudioClip> {
    static constexpr std::string_view Name = "audio";
};
template <>
struct ContentType<Material> {
    static constexpr std::string_view Name = "material";
};
template <>
struct ContentType<ContentTemplate> {
    static constexpr std::string_view Name = "template";
};
template <>
struct ContentType<ContentScene> {
    static constexpr std::string_view Name = "scene";
};

// One bundle in memory: a zip of "index.json" and its files, read from bytes, never extracted. Only the
// index is read at load; a file is unzipped when an asset of it is first asked for (a checked bundle's
// picture or sound only when it is first decoded, see Checked). Assets are made on
// first request and shared while the bundle stays loaded and someone holds them; a picture is decoded
// when it is first drawn or read, a sound when it is first played.
//
//   index.json: { "assets": [
//     { "key": "k", "type": "sprite", "file": "atlas.png", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//       "border": [l, b, r, t] },
//     { "key": "k", "type": "texture", "file": "atlas.png" },
//     { "key": "k", "type": "font", "file": "f.ttf" }  or  { ..., "installed": "truetype/dejavu/DejaVuSans.ttf" },
//     { "key": "k", "type": "audio", "file": "a.wav", "length": 1.5 },
//     { "key": "k", "type": "material", "shader": "UI/Default", "floats": {"_A": 1}, "ints": {},
//       "colors": {"_Color": [r, g, b, a]}, "vectors": {} },
//     { "key": "k", "type": "template", "builder": "Name" },  { "key": "k", "type": "scene", "builder": "Name" } ] }
class ContentBundle {
public:
    static constexpr std::string_view INDEX = "index.json";
    // Installed fonts are looked up below this folder only.
    static constexpr std::string_view INSTALLED_FONTS = "/usr/share/fonts";
    static constexpr uint64_t MAX_EXPANDED_BYTES = 512ull * 1024ull * 1024ull;

    // Bytes already checked against their digest are trusted whole: a picture's size is taken from the
    // sizes given (see SetPictureSizes) or read from its header, its file unzipped when it is first
    // decoded; a sound whose length the index gives is unzipped when it is first decoded too. Unchecked
    // bytes unzip a picture's or a sound's file when an asset of it is made, so a damaged file fails that
    // asset.
    enum class Checked { No, AgainstDigest };
    // How much of a picture's file its size is looked for in; a longer header unzips the whole file.
    static constexpr size_t PICTURE_HEADER_BYTES = 512;

    // Null with the reason when the bytes are no bundle or the index is malformed.
    static std::unique_ptr<ContentBundle> Read(std::string name, std::string_view bytes, std::string& error);
    static std::unique_ptr<ContentBundle> Read(std::string name, std::shared_ptr<const std::string> bytes, std::string& error,
                                               Checked checked = Checked::No);
    // Over bytes that `owner` keeps valid (a mapped file) while the bundle or anything made from it lives.
    static std::unique_ptr<ContentBundle> Read(std::string name, std::shared_ptr<const void> owner, std::string_view bytes,
                                               std::string& error, Checked checked = Checked::No);
    // Over a mapped file's bytes, whose pages are let go after each read of a file in it: what is read
    // from a bundle is copied out (and decoded) at once, so its encoded bytes need not stay in memory.
    static std::unique_ptr<ContentBundle> Read(std::string name, std::shared_ptr<const MappedFile> file, std::string& error,
                                               Checked checked = Checked::No);
    ~ContentBundle();

    // A picture file's width and height.
    struct PictureSize {
        int Width = 0;
        int Height = 0;
        bool operator==(const PictureSize&) const = default;
    };
    using PictureSizes = std::map<std::string, PictureSize, std::less<>>;
    // The sizes of every picture its index names, read from their headers (a file whose header gives none is
    // left out): what a checked bundle's record keeps, so that later loads of the same bytes read no picture.
    PictureSizes MeasurePictures();
    // Sizes measured on these same bytes: a checked bundle sizes the pictures they name from them, the
    // others from their headers.
    void SetPictureSizes(PictureSizes sizes) { _sizes = std::move(sizes); }
    // How many picture headers this bundle has read so far.
    int HeaderReads() const { return _headerReads; }

    const std::string& Name() const { return _name; }
    bool Contains(std::string_view key, std::string_view type) const;
    // The asset, made on first request; null with the reason when its entry cannot be made.
    std::shared_ptr<void> Asset(std::string_view key, std::string_view type, std::string& error);
    // The font file of a font asset made by this bundle; empty for any other.
    ContentFontFile FontFileOf(const FontAsset* font) const;
    // The borders given for a sprite key (zero when none were).
    Vector4 BorderOf(std::string_view key) const;
    // Every asset made so far reads as released from now on.
    void MarkReleased() { _released = true; }
    // A released bundle's read taken over by a new one: the same archive, index and picture sizes, and the
    // pictures still alive, with no asset made yet, so what the old one made still reads as released.
    static std::unique_ptr<ContentBundle> Reopen(std::unique_ptr<ContentBundle> released);
    bool IsReleased() const { return _released; }
    bool Holds(const void* asset) const;
    // How many pictures of this bundle are alive now (held by something that shows or keeps them).
    size_t LiveTextures() const;

private:
    struct Entry {
        std::string Key;
        std::string Type;
        std::string File;
        std::string Installed;
        std::string Builder;
        std::string Shader;
        std::optional<Rect> SpriteRect;
        Vector2 Pivot{0.5f, 0.5f};
        Vector4 Border;
        double Length = 0;
        std::map<std::string, float> Floats;
        std::map<std::string, int> Ints;
        std::map<std::string, Color> Colors;
        std::map<std::string, Vector4> Vectors;
    };
    // The index read from its text event by event into the entries, as its parsed tree would read.
    struct IndexReader;

    static std::unique_ptr<ContentBundle> Read(std::string name, std::shared_ptr<const void> owner, std::string_view bytes,
                                               std::string& error, Checked checked, std::function<void()> afterRead);
    std::shared_ptr<Texture2D> TextureOf(const std::string& file, std::string& error);
    // A picture's size from its file's header alone; none when the header does not give it in time.
    std::optional<PictureSize> SizeFromHeader(const std::string& file);
    // A checked picture's texture of that size, its file unzipped at its first decode.
    std::shared_ptr<Texture2D> CheckedTexture(const std::string& file, PictureSize size);
    // A checked sound of known length, its file unzipped at its first decode.
    std::shared_ptr<AudioClip> CheckedSound(const Entry& entry) const;
    // A file's bytes, unzipped on first use and shared while someone holds them.
    std::shared_ptr<const std::string> FileOf(const std::string& file, std::string& error);
    std::shared_ptr<void> Make(const Entry& entry, std::string& error);
    // The first entry of that key and type; NONE when there is none.
    static constexpr size_t NONE = SIZE_MAX;
    size_t IndexOf(std::string_view key, std::string_view type) const;
    const Entry* Find(std::string_view key, std::string_view type) const;

    // A made asset: kept for the bundle's life, or only while someone holds it (the pictures and sounds,
    // whose decoded forms are what a loaded bundle costs). One per entry, so the cache is bounded by the
    // entries; a freed one asked again is made again.
    struct Made {
        std::shared_ptr<void> Kept;
        std::weak_ptr<void> Held;
        const void* Address = nullptr;
        std::shared_ptr<void> Lock() const { return Kept ? Kept : Held.lock(); }
    };

    std::string _name;
    std::shared_ptr<const ZipArchive::Reader> _archive;
    // Bounded by the bundle's files; an entry lives while a texture, sound or font holds its bytes.
    std::map<std::string, std::weak_ptr<const std::string>> _files;
    std::vector<Entry> _entries;
    // By entry.
    std::vector<Made> _made;
    std::map<std::string, std::weak_ptr<Texture2D>> _textures;
    Checked _checked = Checked::No;
    PictureSizes _sizes;
    int _headerReads = 0;
    bool _released = false;
};

}  // namespace VMR::Platform
