/*
 * Defines small tables that map a card attribute to a shared object through named slots. Where a
 * table has a Get, it switches over the attribute's enumeration and returns the matching slot,
 * null if nothing was put there. The slots are public members, so a loader can fill them through
 * member pointers while readers go through Get.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "contracts/helpers/CardUtils.h"

namespace VMR::Core::Services::Addressables {

// Per-attribute tables of the card body: one slot per value of the key, empty until the record sets it.
// A missing key, or a number the enumeration does not name, reads as none.
template <class V>
struct ElementRelatedExtra {
    std::shared_ptr<V> Air, Dark, Earth, Fire, Life, Light, Water;

    // Returns a copy of the shared pointer, so the object stays alive for the caller even if the
    // table goes.
    std::shared_ptr<V> Get(std::optional<DTO::TcgCommon::CardElement> element) const {
        if (!element) return nullptr;
        using enum DTO::TcgCommon::CardElement;
        switch (*element) {
            case AIR: return Air;
            case DARK: return Dark;
            case EARTH: return Earth;
            case FIRE: return Fire;
            case LIFE: return Life;
            case LIGHT: return Light;
            case WATER: return Water;
            // A new enumerator ends up here and reads as none until it gets both a slot and a
            // case.
            default: break;
        }
        return nullptr;
    }
};

template <class V>
struct RarityRelatedExtra {
    std::shared_ptr<V> Common, Uncommon, Rare, SpecialRare, UltraRare, Divine, Mythic, Exclusive, Unique;

    std::shared_ptr<V> Get(std::optional<DTO::TcgCommon::CardRarity> rarity) const {
        if (!rarity) return nullptr;
        using enum DTO::TcgCommon::CardRarity;
        switch (*rarity) {
            case COMMON: return Common;
            case UNCOMMON: return Uncommon;
            case RARE: return Rare;
            case SPECIAL_RARE: return SpecialRare;
            case ULTRA_RARE: return UltraRare;
            case DIVINE: return Divine;
            case MYTHIC: return Mythic;
            case EXCLUSIVE: return Exclusive;
            case UNIQUE: return Unique;
            default: break;
        }
        return nullptr;
    }
};

template <class V>
struct GradeRelatedExtra {
    std::shared_ptr<V> S, A, B, C;

    std::shared_ptr<V> Get(std::optional<DTO::TcgCommon::CardGrade> grade) const {
        if (!grade) return nullptr;
        using enum DTO::TcgCommon::CardGrade;
        switch (*grade) {
            // The explicit this-> is needed: using enum brings enumerators of the same names into
            // scope, and a bare name would mean the enumerator instead of the slot.
            case S: return this->S;
            case A: return this->A;
            case B: return this->B;
            case C: return this->C;
            default: break;
        }
        return nullptr;
    }
};

template <class V>
struct RuneRelatedExtra {
    std::shared_ptr<V> Explosive, Friendly, Loot, Mage, Overpowering;

    // The rune is not optional here, so null means an empty slot or a number without a case.
    std::shared_ptr<V> Get(DTO::TcgCommon::ECardRune rune) const {
        using enum DTO::TcgCommon::ECardRune;
        switch (rune) {
            case EXPLOSIVE: return Explosive;
            case FRIENDLY: return Friendly;
            case LOOT: return Loot;
            case MAGE: return Mage;
            case OVERPOWERING: return Overpowering;
            default: break;
        }
        return nullptr;
    }
};

// A container in three sizes. Title containers follow the card's name; Big is read by the rune painters.
template <class V>
struct SizeRelatedExtra {
    std::shared_ptr<V> Small, Medium, Big;

    // Chooses between Small and Medium only; Big is never returned, whatever the length of the
    // name. The chosen slot may itself be null.
    std::shared_ptr<V> GetForCardName(std::string_view cardName) const {
        return Utils::CardUtils::IsShortCardName(cardName) ? Small : Medium;
    }
};

// Has no lookup of its own: readers take the member they need and test it for null.
template <class V>
struct PositionRelatedExtra {
    std::shared_ptr<V> Left, Middle, Right;
};

}  // namespace VMR::Core::Services::Addressables
