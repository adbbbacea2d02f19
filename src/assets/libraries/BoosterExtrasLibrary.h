#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

// The content keys of the booster images, numbered from 1 ("data/BoosterExtrasLibrary.json"); bound by
// the opening-result overlay's installer.
struct BoosterExtrasLibrary {
    static constexpr std::string_view LOG = "BoosterExtrasLibrary";

    std::string _boosterKey;
    int _differentBoosters = 0;

    // {0} of the key takes the number written with at least two digits.
    std::string GetBoosterKey(int number) const;
    int GetNumberDifferentBooster() const { return _differentBoosters; }

    static std::optional<BoosterExtrasLibrary> Load(const std::string& path);
    static const Utils::Json::RecordTable<BoosterExtrasLibrary>& JsonTable();
};

}  // namespace VMR::Core::Services::Addressables
