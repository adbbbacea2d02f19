#include "assets/libraries/ChestExtrasLibrary.h"

#include <set>

#include "utils/RecordFile.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;

struct ChestRecord {
    std::string Type, Chest, ChestMirror, ChestBackground, ChestHeader, ChestSoundOpening, ChestOpeningVideoKey,
        ChestFullScreenVideoKey;

    static const Json::RecordTable<ChestRecord>& JsonTable() {
        static const Json::RecordTable<ChestRecord> table{Json::Rules::Media, {
            Json::Field<&ChestRecord::Type>("Type"),
            Json::Field<&ChestRecord::Chest>("Chest"),
            Json::Field<&ChestRecord::ChestMirror>("ChestMirror"),
            Json::Field<&ChestRecord::ChestBackground>("ChestBackground"),
            Json::Field<&ChestRecord::ChestHeader>("ChestHeader"),
            Json::Field<&ChestRecord::ChestSoundOpening>("ChestSoundOpening"),
            Json::Field<&ChestRecord::ChestOpeningVideoKey>("ChestOpeningVideoKey"),
            Json::Field<&ChestRecord::ChestFullScreenVideoKey>("ChestFullScreenVideoKey"),
        }};
        return table;
    }
};

struct ChestsRecord {
    std::vector<ChestRecord> Datas;

    static const Json::RecordTable<ChestsRecord>& JsonTable() {
        static const Json::RecordTable<ChestsRecord> table{Json::Rules::Media, {Json::Field<&ChestsRecord::Datas>("Datas")}};
        return table;
    }
};

}  // namespace

std::optional<ChestExtrasLibrary> ChestExtrasLibrary::Load(const std::string& path) {
    auto record = Utils::RecordFile::Read<ChestsRecord>(path, LOG);
    if (!record) return std::nullopt;
    ChestExtrasLibrary library;
    std::set<std::string> types;
    for (const ChestRecord& entry : record->Datas) {
        if (!types.insert(entry.Type).second) {
            Utils::RecordFile::ReportInvalid(path, LOG, "the chest type '" + entry.Type + "' comes twice");
            return std::nullopt;
        }
        library.Datas.push_back({entry.Type, {entry.Chest}, {entry.ChestMirror}, {entry.ChestBackground}, {entry.ChestHeader},
                                 {entry.ChestSoundOpening}, entry.ChestOpeningVideoKey, entry.ChestFullScreenVideoKey});
    }
    return library;
}

}  // namespace VMR::Core::Services::Addressables
