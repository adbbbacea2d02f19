#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/api/records/FDeckSpecialAttack.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// One level of a blast offered for decks.
struct SpecialAttackLevelDataModel {
    int32_t Level = 0;
    DTO::TcgCommon::SpecialAttackStatus Status = DTO::TcgCommon::SpecialAttackStatus::LOCKED;
    // The server sends no threshold.
    int32_t Threshold = 0;
    int32_t Cost = 0;
    // Absent for a level without a charge count.
    std::optional<int32_t> Uses;

    explicit SpecialAttackLevelDataModel(const DTO::TcgApi::FSpecialAttackLevelData& record)
        : Level(record.Level), Status(record.Status), Cost(record.Cost), Uses(record.Uses) {}
};

// One blast offered for decks, its levels in the server's order.
struct DeckSpecialAttackModel {
    int32_t Season = 0;
    int32_t Set = 0;
    int32_t CurrentThreshold = 0;
    DTO::TcgCommon::SpecialAttack SpecialAttack = DTO::TcgCommon::SpecialAttack::SA_NONE;
    std::vector<SpecialAttackLevelDataModel> SpecialAttackLevelData;

    explicit DeckSpecialAttackModel(const DTO::TcgApi::FDeckSpecialAttack& record)
        : Season(record.Season), Set(record.Set), SpecialAttack(record.SpecialAttack) {
        if (!record.LevelData) return;
        SpecialAttackLevelData.reserve(record.LevelData->size());
        for (const auto& level : *record.LevelData) SpecialAttackLevelData.emplace_back(level);
    }
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
