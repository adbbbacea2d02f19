#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>

#include "cards/CardModel.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {

class NetCardService;

// The record-kind table of the card converter: per server record kind, the selector of the catalogue id
// a model starts from and the enricher that copies the record's own fields onto it.
class NetCardFactory {
public:
    static constexpr std::string_view LOG = "NetCardFactory";

    explicit NetCardFactory(const NetCardService& service);

    // One pair per kind; a later registration replaces an earlier one.
    template <class T>
    void AddMapper(std::function<std::optional<std::string>(const T&)> selector, std::function<void(CardModel&, const T&)> enricher) {
        const std::type_index kind(typeid(T));
        _selectors[kind] = [selector = std::move(selector)](const void* value) { return selector(*static_cast<const T*>(value)); };
        _enrichers[kind] = [enricher = std::move(enricher)](CardModel& card, const void* value) {
            enricher(card, *static_cast<const T*>(value));
        };
    }

    // Absent, without a line, for no record; absent with an error line for a kind without an entry or a
    // record whose catalogue id gives no model.
    template <class T>
    std::shared_ptr<CardModel> CallMapper(const T* value) const {
        return CallMapper(value, std::type_index(typeid(T)), FullTypeName<T>());
    }
    // A list of mixed kinds holds each record as one alternative: the record's own kind decides.
    template <class... Ts>
    std::shared_ptr<CardModel> CallMapper(const std::variant<Ts...>* value) const {
        if (!value) return nullptr;
        return std::visit([this](const auto& record) { return this->CallMapper(&record); }, *value);
    }

    // Owned cards of both schemas (the gameplay twin has the same fields).
    template <class R>
    static void EnrichOwnedCard(CardModel& card, const R& record) {
        card.Uuid = record.Uuid;
        card.Skin = record.Skin;
        card.Version = record.Version;
        // The server's lock, not the player's own lock flag.
        card.IsLocked = record.IsLocked;
        card.IsPlayable = record.IsPlayable;
        card.ClaimableGoldFromLore = record.ClaimableGoldFromLore;
        card.NftID = record.NftId;
        card.Numbering = record.Numbering;
        card.OwnerUuid = record.OwnerUuid;
        card.BlockchainState = record.BlockchainState;
        card.OwnerProfileId = record.OwnerProfileId;
        card.OwnerAddress = record.OwnerAddress;
    }
    // Cards of a duel from both schemas: the base power stays the catalogue's or the variant's.
    template <class R>
    static void EnrichDuelCard(CardModel& card, const R& record) {
        card.Uuid = record.Uuid;
        card.Skin = record.Skin;
        card.NftID = record.NftId;
        card.CurrentPower = record.Power;
        card.PowerCost = record.Cost;
        card.IsPlayable = record.Playable;
        card.Numbering = record.Numbering;
        card.OwnerUuid = record.OwnerUuid;
        card.BlockchainState = record.BlockchainState;
        card.OwnerProfileId = record.OwnerProfileId;
        card.OwnerAddress = record.OwnerAddress;
    }

    // The qualified name of a type, for log lines.
    template <class T>
    static std::string FullTypeName() {
        std::string_view signature = __PRETTY_FUNCTION__;
        const auto start = signature.find("T = ") + 4;
        const auto end = signature.find_first_of(";]", start);
        return std::string(signature.substr(start, end - start));
    }

private:
    using Selector = std::function<std::optional<std::string>(const void*)>;
    using Enrich = std::function<void(CardModel&, const void*)>;

    std::shared_ptr<CardModel> CallMapper(const void* value, std::type_index kind, const std::string& kindName) const;

    const NetCardService& _service;
    std::unordered_map<std::type_index, Selector> _selectors;
    std::unordered_map<std::type_index, Enrich> _enrichers;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Cards
