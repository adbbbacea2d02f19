/*
 * Reads the waiting limits of a chest opening from a JSON record and accepts them only as a whole:
 * one bad value drops the entire record in favour of the defaults.
 */
#include "inventory/screen/ChestOpeningLimits.h"

#include <filesystem>
#include <string>

#include "platform/app/Application.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

namespace Json = Utils::Json;

// The table is built on the first call and shared by later ones. A field added to the struct needs
// an entry here to be read from the record.
const Json::RecordTable<ChestOpeningLimits>& ChestOpeningLimits::JsonTable() {
    static const Json::RecordTable<ChestOpeningLimits> table{{
        Json::Field<&ChestOpeningLimits::ContentRetrySeconds>("ContentRetrySeconds").Required(),
        Json::Field<&ChestOpeningLimits::LegacyRetrySeconds>("LegacyRetrySeconds").Required(),
        Json::Field<&ChestOpeningLimits::MaxTries>("MaxTries").Required(),
        Json::Field<&ChestOpeningLimits::MaxWaitSeconds>("MaxWaitSeconds").Required(),
    }};
    return table;
}

ChestOpeningLimits ChestOpeningLimits::LoadOrDefault() {
    const std::string path = (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / FILE).string();
    auto record = Utils::RecordFile::Read<ChestOpeningLimits>(path, RECORD);
    if (!record) return {};
    // Written as !(x > 0.0) so that NaN fails too, which x <= 0.0 would let through. A record with
    // MaxTries 20 but LegacyRetrySeconds 0 is refused, and the caller gets 150 tries, not 20.
    if (!(record->ContentRetrySeconds > 0.0) || !(record->LegacyRetrySeconds > 0.0) || record->MaxTries < 1 ||
        !(record->MaxWaitSeconds > 0.0)) {
        Utils::RecordFile::ReportInvalid(path, RECORD, "a pause, the tries or the wait is not positive");
        return {};
    }
    return *record;
}

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
