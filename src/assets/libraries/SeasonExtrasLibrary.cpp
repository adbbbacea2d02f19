/*
 * Reads the season icons and the common icon from one record and resolves them to sprites. Entries
 * stay a plain list in file order with repeats kept; choosing between repeats is left to the
 * service that indexes them.
 */
#include "assets/libraries/SeasonExtrasLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;

struct SeasonBindRecord {
    int Season = 0;
    int Set = 0;
    std::string Reference;

    // The local static is built once, on first use, and then shared by every read.
    static const Json::RecordTable<SeasonBindRecord>& JsonTable() {
        static const Json::RecordTable<SeasonBindRecord> table{Json::Rules::Media, {
            Json::Field<&SeasonBindRecord::Season>("Season"),
            Json::Field<&SeasonBindRecord::Set>("Set"),
            Json::Field<&SeasonBindRecord::Reference>("Reference"),
        }};
        return table;
    }
};

struct SeasonRecord {
    std::vector<SeasonBindRecord> SeasonIcons;
    std::string CommonIcons;

    static const Json::RecordTable<SeasonRecord>& JsonTable() {
        static const Json::RecordTable<SeasonRecord> table{Json::Rules::Media, {
            Json::Field<&SeasonRecord::SeasonIcons>("SeasonIcons"),
            Json::Field<&SeasonRecord::CommonIcons>("CommonIcons"),
        }};
        return table;
    }
};

}  // namespace

std::optional<SeasonExtrasLibrary> SeasonExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<SeasonRecord>(path, LOG);
    if (!record) return std::nullopt;
    SeasonExtrasLibrary library;
    for (const SeasonBindRecord& entry : record->SeasonIcons) {
        SeasonBind bind{entry.Season, entry.Set, nullptr};
        // A single icon that does not resolve fails the load, even though the common icon could
        // have stood in for it at lookup.
        if (!assets.Resolve(path, entry.Reference, bind.reference)) return std::nullopt;
        library.seasonIcons.push_back(std::move(bind));
    }
    // The common icon is required as well, since the service returns it for pairs without an icon
    // of their own.
    if (!assets.Resolve(path, record->CommonIcons, library.commonIcons)) return std::nullopt;
    return library;
}

}  // namespace VMR::Core::Services::Addressables
