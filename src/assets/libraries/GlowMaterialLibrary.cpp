/*
 * Reads the glow record from its data file and turns each material name in it into a loaded
 * material, keeping the rarity beside it. The record types mirror the file's layout and stay
 * private to this source, while callers get only resolved binds.
 */
#include "assets/libraries/GlowMaterialLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;

struct GlowRecord {
    DTO::TcgCommon::CardRarity Rarity = DTO::TcgCommon::CardRarity::COMMON;
    std::string GlowMat;

    // The table is a local static: it is built on the first call and shared by later ones.
    static const Json::RecordTable<GlowRecord>& JsonTable() {
        static const Json::RecordTable<GlowRecord> table{Json::Rules::Media, {
            Json::Field<&GlowRecord::Rarity>("Rarity"),
            Json::Field<&GlowRecord::GlowMat>("GlowMat"),
        }};
        return table;
    }
};

struct GlowsRecord {
    std::vector<GlowRecord> GlowMaterials;

    static const Json::RecordTable<GlowsRecord>& JsonTable() {
        static const Json::RecordTable<GlowsRecord> table{Json::Rules::Media, {Json::Field<&GlowsRecord::GlowMaterials>("GlowMaterials")}};
        return table;
    }
};

}  // namespace

std::optional<GlowMaterialLibrary> GlowMaterialLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<GlowsRecord>(path, LOG);
    if (!record) return std::nullopt;
    GlowMaterialLibrary library;
    // File order is kept and a repeated rarity gives a second bind, since nothing here merges
    // entries.
    for (const GlowRecord& entry : record->GlowMaterials) {
        GlowMaterialBind bind{entry.Rarity, nullptr};
        // One name that does not resolve fails the whole load, and the binds gathered so far are
        // dropped.
        if (!assets.Resolve(path, entry.GlowMat, bind.GlowMat)) return std::nullopt;
        library.glowMaterials.push_back(std::move(bind));
    }
    return library;
}

}  // namespace VMR::Core::Services::Addressables
