#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Services::Cards {

// How one artwork is shown: its focus point as fractions of its size, the layers that carry the foil
// and the foil's strength. Missing members read as 0 (numbers) and absent (the list).
struct CardDisplayData {
    float PivotX = 0.0f;
    float PivotY = 0.0f;
    std::optional<std::vector<int32_t>> FoilLayers;
    float FoilStrength = 0.0f;

    // For an artwork without an entry: centred, foil on layer 0, full strength.
    static CardDisplayData Defaults() { return CardDisplayData{0.5f, 0.5f, std::vector<int32_t>{0}, 1.0f}; }

    static const Utils::Json::RecordTable<CardDisplayData>& JsonTable() {
        static const Utils::Json::RecordTable<CardDisplayData> table{Utils::Json::Rules::Helper, {
            Utils::Json::Field<&CardDisplayData::PivotX>("PivotX"),
            Utils::Json::Field<&CardDisplayData::PivotY>("PivotY"),
            Utils::Json::Field<&CardDisplayData::FoilLayers>("FoilLayers"),
            Utils::Json::Field<&CardDisplayData::FoilStrength>("FoilStrength"),
        }};
        return table;
    }
};

// One entry of the older pivot file, which only the developer tools read.
struct Pivot {
    float X = 0.0f;
    float Y = 0.0f;

    static const Utils::Json::RecordTable<Pivot>& JsonTable() {
        static const Utils::Json::RecordTable<Pivot> table{Utils::Json::Rules::Helper, {
            Utils::Json::Field<&Pivot::X>("X"),
            Utils::Json::Field<&Pivot::Y>("Y"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Cards
