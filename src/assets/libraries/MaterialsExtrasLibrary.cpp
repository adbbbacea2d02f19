/*
 * Reads a single record of material names and resolves each name into the library field of the
 * same name. The load is all or nothing: callers get a library with every material resolved or an
 * empty optional.
 */
#include "assets/libraries/MaterialsExtrasLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;

// A new material needs four changes that the compiler does not tie together: a name here, an entry
// in the table, a Resolve call in Load and a field in the library.
struct MaterialsRecord {
    std::string Greyscale, FoilInGame, FoilInUI, FoilExport, SpriteDefault, AtlasMaterial, Card3DMaterial, Card3DTransparentMaterial;

    // The strings are the keys in the data file, so renaming a member leaves the file format alone
    // as long as its string stays.
    static const Json::RecordTable<MaterialsRecord>& JsonTable() {
        static const Json::RecordTable<MaterialsRecord> table{Json::Rules::Media, {
            Json::Field<&MaterialsRecord::Greyscale>("Greyscale"),
            Json::Field<&MaterialsRecord::FoilInGame>("FoilInGame"),
            Json::Field<&MaterialsRecord::FoilInUI>("FoilInUI"),
            Json::Field<&MaterialsRecord::FoilExport>("FoilExport"),
            Json::Field<&MaterialsRecord::SpriteDefault>("SpriteDefault"),
            Json::Field<&MaterialsRecord::AtlasMaterial>("AtlasMaterial"),
            Json::Field<&MaterialsRecord::Card3DMaterial>("Card3DMaterial"),
            Json::Field<&MaterialsRecord::Card3DTransparentMaterial>("Card3DTransparentMaterial"),
        }};
        return table;
    }
};

}  // namespace

std::optional<MaterialsExtrasLibrary> MaterialsExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<MaterialsRecord>(path, LOG);
    if (!record) return std::nullopt;
    MaterialsExtrasLibrary library;
    // The chain stops at the first name that does not resolve, and the names after it are not
    // tried. A field left out of the chain would keep its null pointer without failing the load.
    const bool resolved = assets.Resolve(path, record->Greyscale, library.Greyscale) &&
                          assets.Resolve(path, record->FoilInGame, library.FoilInGame) &&
                          assets.Resolve(path, record->FoilInUI, library.FoilInUI) &&
                          assets.Resolve(path, record->FoilExport, library.FoilExport) &&
                          assets.Resolve(path, record->SpriteDefault, library.SpriteDefault) &&
                          assets.Resolve(path, record->AtlasMaterial, library.AtlasMaterial) &&
                          assets.Resolve(path, record->Card3DMaterial, library.Card3DMaterial) &&
                          assets.Resolve(path, record->Card3DTransparentMaterial, library.Card3DTransparentMaterial);
    // Fields resolved before the failure go away with the local library, so no half-filled one
    // gets out.
    if (!resolved) return std::nullopt;
    return library;
}

}  // namespace VMR::Core::Services::Addressables
