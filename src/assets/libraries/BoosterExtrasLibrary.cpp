/*
 * Reads the booster image record, refuses one it could not work with, and builds content keys from
 * its pattern.
 */
#include "assets/libraries/BoosterExtrasLibrary.h"

#include <cstdio>

#include "utils/CompositeFormat.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Services::Addressables {

std::string BoosterExtrasLibrary::GetBoosterKey(int number) const {
    // Sixteen characters hold any 32-bit number with its sign and end mark.
    char digits[16];
    // Pads but never cuts: 7 becomes "07" and 123 stays "123".
    std::snprintf(digits, sizeof digits, "%02d", number);
    // If formatting fails, the raw pattern is returned, with {0} still in it.
    return Utils::CompositeFormat::Format(_boosterKey, {digits}).value_or(_boosterKey);
}

std::optional<BoosterExtrasLibrary> BoosterExtrasLibrary::Load(const std::string& path) {
    auto library = Utils::RecordFile::Read<BoosterExtrasLibrary>(path, LOG);
    // The record is tested first, so a failed read passes straight through as empty. A count of 0
    // is accepted, -1 is refused.
    if (library && (library->_boosterKey.find("{0}") == std::string::npos || library->_differentBoosters < 0)) {
        Utils::RecordFile::ReportInvalid(path, LOG, "BoosterKey needs {0} and DifferentBoosters a count");
        return std::nullopt;
    }
    return library;
}

const Utils::Json::RecordTable<BoosterExtrasLibrary>& BoosterExtrasLibrary::JsonTable() {
    static const Utils::Json::RecordTable<BoosterExtrasLibrary> table{Utils::Json::Rules::Media, {
        Utils::Json::Field<&BoosterExtrasLibrary::_boosterKey>("_boosterKey", "BoosterKey"),
        Utils::Json::Field<&BoosterExtrasLibrary::_differentBoosters>("_differentBoosters", "DifferentBoosters"),
    }};
    return table;
}

}  // namespace VMR::Core::Services::Addressables
