/*
 * Defines the kinds of icon and the table that ties each of them to its text name. The icon
 * library compares the type names in its data with this table, so a kind can be bound to a sprite
 * only under the exact spelling listed here. The enum and the table are separate lists and have to
 * be changed together.
 */
#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Addressables {

// The numbers follow the order of the list from Info = 0, which makes AFFINITY_STACKING 19.
// Inserting a kind in the middle shifts the numbers of those after it, while adding one at the end
// leaves the present ones alone.
enum class IconType : int32_t {
    Info, Redeem, Vudoru, Prana, Token, Xp, EventPoint, Frame, Avatar, RandomCard, RankedGamemode, CustomGamemode,
    NormalGamemode, TournamentGamemode, TrainingGamemode, Craft, DailyMission, WeeklyMission, DeckSlot, AFFINITY_STACKING,
    BLITZ, CLASSIC, ELEMENTAL, EXTENDED_REACH, FIELD_OVERFLOW, GOLDEN_REDRAW, INSPIRING, LIMITED_REACH, REVOLUTION,
    SCORE_TWIST, SHIFT, Affixe, InboxCard, InboxManyCard, Cosmetic, Ascension, Flex, Eternal, Static, Lock, Unlock,
    Solvane, Korvell, QuestionMark, Chest, Booster, AchievementPoint, IconCommonDifficultyEasy,
    IconCommonDifficultyMedium, IconCommonDifficultyHard, GamePoint, StaticStone, EternalStone, Gold, Arena, Adventure,
    SANone, AdventureGamemode, FlexRoll, PowerUp, Awakening, Merge, Foil, DeckSlotReward, Physical, Frozen,
};

// The unnamed argument only selects the overload by its type, and its value plays no part, so
// callers pass IconType{}. Argument-dependent lookup finds the function from other namespaces too.
constexpr auto JsonEnumTable(IconType) {
    using enum IconType;
    // A kind left out here still compiles as an enumerator, but a binding that names it fails
    // verification. Names match with their letter case, so "AffinityStacking" does not find
    // AFFINITY_STACKING.
    return Utils::Json::MakeEnumTable<IconType>({
        {Info, "Info"}, {Redeem, "Redeem"}, {Vudoru, "Vudoru"}, {Prana, "Prana"}, {Token, "Token"}, {Xp, "Xp"},
        {EventPoint, "EventPoint"}, {Frame, "Frame"}, {Avatar, "Avatar"}, {RandomCard, "RandomCard"},
        {RankedGamemode, "RankedGamemode"}, {CustomGamemode, "CustomGamemode"}, {NormalGamemode, "NormalGamemode"},
        {TournamentGamemode, "TournamentGamemode"}, {TrainingGamemode, "TrainingGamemode"}, {Craft, "Craft"},
        {DailyMission, "DailyMission"}, {WeeklyMission, "WeeklyMission"}, {DeckSlot, "DeckSlot"},
        {AFFINITY_STACKING, "AFFINITY_STACKING"}, {BLITZ, "BLITZ"}, {CLASSIC, "CLASSIC"}, {ELEMENTAL, "ELEMENTAL"},
        {EXTENDED_REACH, "EXTENDED_REACH"}, {FIELD_OVERFLOW, "FIELD_OVERFLOW"}, {GOLDEN_REDRAW, "GOLDEN_REDRAW"},
        {INSPIRING, "INSPIRING"}, {LIMITED_REACH, "LIMITED_REACH"}, {REVOLUTION, "REVOLUTION"},
        {SCORE_TWIST, "SCORE_TWIST"}, {SHIFT, "SHIFT"}, {Affixe, "Affixe"}, {InboxCard, "InboxCard"},
        {InboxManyCard, "InboxManyCard"}, {Cosmetic, "Cosmetic"}, {Ascension, "Ascension"}, {Flex, "Flex"},
        {Eternal, "Eternal"}, {Static, "Static"}, {Lock, "Lock"}, {Unlock, "Unlock"}, {Solvane, "Solvane"},
        {Korvell, "Korvell"}, {QuestionMark, "QuestionMark"}, {Chest, "Chest"}, {Booster, "Booster"},
        {AchievementPoint, "AchievementPoint"}, {IconCommonDifficultyEasy, "IconCommonDifficultyEasy"},
        {IconCommonDifficultyMedium, "IconCommonDifficultyMedium"}, {IconCommonDifficultyHard, "IconCommonDifficultyHard"},
        {GamePoint, "GamePoint"}, {StaticStone, "StaticStone"}, {EternalStone, "EternalStone"}, {Gold, "Gold"},
        {Arena, "Arena"}, {Adventure, "Adventure"}, {SANone, "SANone"}, {AdventureGamemode, "AdventureGamemode"},
        {FlexRoll, "FlexRoll"}, {PowerUp, "PowerUp"}, {Awakening, "Awakening"}, {Merge, "Merge"}, {Foil, "Foil"},
        {DeckSlotReward, "DeckSlotReward"}, {Physical, "Physical"}, {Frozen, "Frozen"},
    });
}

}  // namespace VMR::Core::Services::Addressables
