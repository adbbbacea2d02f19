/*
 * Loads the box pictures from a JSON record and picks one by season, set and prestige. Load reads
 * the file into a BoxRecord of text references, then resolves each into a sprite of the library.
 * It yields either a complete library or nothing, so GetBoxSprite can return its members without
 * checking them.
 */
#include "cards/display/NewCollectionBoxLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Cards {

namespace {

namespace Json = Utils::Json;

// Mirrors the file: one text per box, kept apart from the library, which holds the resolved
// sprites.
struct BoxRecord {
    std::string SolvaneBox, SolvanePrestigeBox, KorvellBox, KorvellPrestigeBox, VarrowBox, VarrowPrestigeBox, IronDuskBox,
        IronDuskPrestigeBox, GsBox;

    // The table ties each JSON key to its member. It is built at the first call and shared
    // afterwards. A new box needs a member, an entry here, a Resolve line in Load and a case in
    // GetBoxSprite.
    static const Json::RecordTable<BoxRecord>& JsonTable() {
        static const Json::RecordTable<BoxRecord> table{Json::Rules::Media, {
            Json::Field<&BoxRecord::SolvaneBox>("SolvaneBox"),
            Json::Field<&BoxRecord::SolvanePrestigeBox>("SolvanePrestigeBox"),
            Json::Field<&BoxRecord::KorvellBox>("KorvellBox"),
            Json::Field<&BoxRecord::KorvellPrestigeBox>("KorvellPrestigeBox"),
            Json::Field<&BoxRecord::VarrowBox>("VarrowBox"),
            Json::Field<&BoxRecord::VarrowPrestigeBox>("VarrowPrestigeBox"),
            Json::Field<&BoxRecord::IronDuskBox>("IronDuskBox"),
            Json::Field<&BoxRecord::IronDuskPrestigeBox>("IronDuskPrestigeBox"),
            Json::Field<&BoxRecord::GsBox>("GsBox"),
        }};
        return table;
    }
};

}  // namespace

NewCollectionBoxLibrary::SpritePtr NewCollectionBoxLibrary::GetBoxSprite(int season, int set, bool isPrestige) const {
    if (season == 1) return isPrestige ? _solvanePrestigeBoxSprite : _solvaneBoxSprite;
    // Season 2 is the one season where the set matters. Season 2 with set 3 matches neither of its
    // lines and falls through to the end.
    if (season == 2 && set == 1) return isPrestige ? _korvellPrestigeBoxSprite : _korvellBoxSprite;
    if (season == 2 && set == 2) return _gsBoxSprite;
    if (season == 3) return isPrestige ? _varrowPrestigeBoxSprite : _varrowBoxSprite;
    if (season == 4) return isPrestige ? _ironDuskPrestigeBoxSprite : _ironDuskBoxSprite;
    // The fallback ignores prestige: season 9 gets the plain box even when isPrestige is true.
    return _solvaneBoxSprite;
}

std::optional<NewCollectionBoxLibrary> NewCollectionBoxLibrary::Load(const std::string& path, const Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<BoxRecord>(path, LOG);
    if (!record) return std::nullopt;
    NewCollectionBoxLibrary library;
    // The chain stops at the first reference that fails, leaving the later sprites unset; the
    // partly filled library is then dropped below.
    const bool resolved = assets.Resolve(path, record->SolvaneBox, library._solvaneBoxSprite) &&
                          assets.Resolve(path, record->SolvanePrestigeBox, library._solvanePrestigeBoxSprite) &&
                          assets.Resolve(path, record->KorvellBox, library._korvellBoxSprite) &&
                          assets.Resolve(path, record->KorvellPrestigeBox, library._korvellPrestigeBoxSprite) &&
                          assets.Resolve(path, record->VarrowBox, library._varrowBoxSprite) &&
                          assets.Resolve(path, record->VarrowPrestigeBox, library._varrowPrestigeBoxSprite) &&
                          assets.Resolve(path, record->IronDuskBox, library._ironDuskBoxSprite) &&
                          assets.Resolve(path, record->IronDuskPrestigeBox, library._ironDuskPrestigeBoxSprite) &&
                          assets.Resolve(path, record->GsBox, library._gsBoxSprite);
    if (!resolved) return std::nullopt;
    return library;
}

}  // namespace VMR::Core::Services::Cards
