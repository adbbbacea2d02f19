#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/TextMetrics.h"

namespace VMR::Platform {

// The fonts text is laid out and drawn with: families by name (a file per style), and the fallback files
// consulted, in order, for characters a family lacks: the family's own (a content font's fallback
// fonts), then the record's. A character no font has draws the missing-glyph box of its family. Shaped
// runs are kept while texts are laid out with them, so laying out the same text again costs no shaping.
class FontLibrary final : public TextMetrics {
public:
    // The process's fonts, used in every mode (measuring needs no display, only drawing does): read on
    // first use from the fonts record set below, or else from the read-only data's "Fonts.json". When
    // that record cannot be read (one error line), text has no font: it takes no room and draws nothing.
    static FontLibrary& Shared();
    // The record the shared fonts are read from; only before their first use (tests pin the shipped one).
    static void SetSharedRecord(std::string path);

    struct Family {
        std::string Regular;
        std::string Bold;
        std::string Italic;
        std::string BoldItalic;
        std::vector<std::string> Fallbacks;
    };
    struct Config {
        std::string DefaultFamily;
        std::map<std::string, Family> Families;
        std::vector<std::string> Fallbacks;
    };

    // Reads the fonts record (JSON: "default", "families" of "regular"/"bold"/"italic"/"boldItalic"
    // file paths, "fallbacks"); nullopt, with the reason, when it is missing or malformed.
    static std::optional<Config> LoadConfig(const std::string& path, std::string& error);

    explicit FontLibrary(Config config);
    ~FontLibrary() override;

    // A font that content brought, drawn from now on for text that names it: its file (installed or
    // carried) and, in order, the files of its fallback fonts. It replaces a family of that name, but
    // never the default one; a font without a file is refused with an error line.
    void AddFont(const FontAsset& font);

    void Shape(const std::string& font, bool bold, bool italic, float size, std::span<const char32_t> codes,
               std::vector<ShapedGlyph>& out) override;
    LineMetrics Line(const std::string& font, float size) override;

    // Bound: runs no text was laid out with for this long are dropped by ReleaseIdle. A closed screen's
    // texts would otherwise stay shaped, spread among the heap pages its objects freed, until the count
    // bound clears the lot. A face no text needed for as long lets go of its rasteriser and its file's
    // pages (a fallback only a closed screen's text needed would otherwise keep them resident).
    static constexpr double IDLE_SECONDS = 10.0;
    // The clock (seconds) that shaping stamps the runs it serves with.
    void SetTime(double now) { _now = now; }
    // Whether a sweep for idle runs is due: at most one per IDLE_SECONDS (no walk of the runs).
    bool HasIdle(double now) const { return (!_shaped.empty() || _facesHolding > 0) && now - _sweptAt > IDLE_SECONDS; }
    // Drops the runs not used for IDLE_SECONDS, and faces not used as long let go (FontFace::LetGo);
    // the heap bytes freed.
    size_t ReleaseIdle(double now);
    // The runs kept (for tests).
    size_t ShapedRuns() const { return _shaped.size(); }

    // The face a shaped glyph names, stamped as used; null for none.
    FontFace* Face(int index) const;
    // The face a family draws a style with; -1 when none of its files opens.
    int FaceFor(const std::string& font, bool bold, bool italic);

private:
    struct CarriedFile {
        std::string Path;
        std::shared_ptr<const std::string> Bytes;
    };

    // The key a family names a file by: its path when installed, else one key per carried copy (two
    // bundles may carry different files under one name).
    std::string KeyOf(const FontAsset& font);
    int OpenFace(const std::string& key);
    const Family& FamilyOf(const std::string& font) const;
    // A face, stamped as needed now.
    FontFace& Use(int index) const;

    Config _config;
    std::vector<std::unique_ptr<FontFace>> _faces;
    struct FaceUse {
        double At = 0.0;
        bool Holding = true;  // pages may be resident since the last let-go
    };
    mutable std::vector<FaceUse> _faceUses;  // by face index
    mutable size_t _facesHolding = 0;
    std::unordered_map<std::string, int> _faceByPath;  // -1 for files that failed
    std::map<std::string, CarriedFile> _carried;
    std::map<const std::string*, std::string> _keyOfBytes;
    std::vector<int> _fallbacks;
    bool _fallbacksOpened = false;
    struct ShapedRun {
        std::vector<ShapedGlyph> Glyphs;
        double LastUsed = 0.0;
    };
    std::unordered_map<std::string, ShapedRun> _shaped;
    std::string _key;
    double _now = 0.0;
    double _sweptAt = 0.0;
};

}  // namespace VMR::Platform
