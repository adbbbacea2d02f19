/*
 * Loads the duel client's tuning from a file and hands it out only when its values pass the
 * checks. JsonTable ties the field names in the file to the members, and Load stops at the first
 * problem, so a caller gets a complete record or none.
 */
#include "duel/client/DuelParameters.h"

#include <algorithm>

#include "utils/RecordFile.h"

namespace VMR::Core::Services::Duel {

// The table is built once, on the first call, and shared afterwards, so the returned reference
// stays valid.
const Utils::Json::RecordTable<DuelParameters>& DuelParameters::JsonTable() {
    static const Utils::Json::RecordTable<DuelParameters> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&DuelParameters::NotDelayeds>("NotDelayeds"),
        Utils::Json::Field<&DuelParameters::EndDelay>("EndDelay"),
        Utils::Json::Field<&DuelParameters::MaxExecuteDelay>("MaxExecuteDelay"),
    }};
    return table;
}

std::optional<DuelParameters> DuelParameters::Load(const std::string& path) {
    auto record = Utils::RecordFile::Read<DuelParameters>(path, LOG);
    if (!record) return std::nullopt;
    // A misspelt win type would silently delay that ending; the record is refused instead.
    const bool unknown = std::any_of(record->NotDelayeds.begin(), record->NotDelayeds.end(), [](auto winType) {
        return winType == DTO::TcgCommon::DuelWinType::Unknown;
    });
    if (unknown) {
        Utils::RecordFile::ReportInvalid(path, LOG, "unknown win type in NotDelayeds");
        return std::nullopt;
    }
    // Zero is allowed here and for MaxExecuteDelay; only values below it are refused.
    if (record->EndDelay < 0) {
        Utils::RecordFile::ReportInvalid(path, LOG, "negative EndDelay");
        return std::nullopt;
    }
    if (record->MaxExecuteDelay < 0) {
        Utils::RecordFile::ReportInvalid(path, LOG, "negative MaxExecuteDelay");
        return std::nullopt;
    }
    return record;
}

}  // namespace VMR::Core::Services::Duel
