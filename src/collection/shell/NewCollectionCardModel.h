/*
 * Wraps a shared card model and forwards its fields through const accessors, none of which copies
 * a string. The constructor settles the missing-model case once, so the accessors can dereference
 * the pointer without a check. The wrapper shares the model and keeps it alive, so copying a
 * wrapper copies only the pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardModel.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// A read-only view over one card model; an absent model reads as a card with every default.
class NewCollectionCardModel {
public:
    // The pointer is tested before it is moved, so a null one takes the other branch and gets a
    // default-built model. After construction the pointer is set; only a wrapper that has been
    // moved from holds null, and it must not be read.
    explicit NewCollectionCardModel(std::shared_ptr<const Services::Cards::CardModel> card)
        : _card(card ? std::move(card) : std::make_shared<const Services::Cards::CardModel>()) {}

    // The reference points into the shared model. Copy the string if it has to outlast the wrapper
    // and the model's other owners.
    const std::optional<std::string>& Uuid() const { return _card->Uuid; }
    int32_t Id() const { return _card->Id; }
    const std::optional<std::string>& IAN() const { return _card->IAN; }
    const std::optional<std::string>& RootIAN() const { return _card->RootIAN; }
    const std::optional<std::string>& TokenID() const { return _card->TokenId; }
    int32_t Season() const { return _card->Season; }
    const std::optional<std::string>& Name() const { return _card->Name; }
    const std::optional<std::string>& Description() const { return _card->Description; }
    const std::optional<std::string>& Catchline() const { return _card->Catchline; }
    const std::optional<std::string>& Title() const { return _card->Title; }
    const std::optional<std::string>& Artist() const { return _card->Artist; }
    int32_t Count() const { return _card->Count; }
    int32_t Rank() const { return _card->Rank; }
    int32_t Numbering() const { return _card->Numbering; }
    int32_t AnimationLevel() const { return _card->AnimationLevel; }
    DTO::TcgCommon::CardType Type() const { return _card->Type; }
    DTO::TcgCommon::CardRarity Rarity() const { return _card->Rarity; }
    // Element, grade and faction may be absent, unlike type, rarity and advancement, so test them
    // before use.
    const std::optional<DTO::TcgCommon::CardElement>& Element() const { return _card->Element; }
    DTO::TcgCommon::CardAdvancement Advancement() const { return _card->Advancement; }
    const std::optional<DTO::TcgCommon::CardGrade>& Grade() const { return _card->Grade; }
    const std::optional<DTO::TcgCommon::CardFaction>& Faction() const { return _card->Faction; }
    DTO::TcgCommon::BlockchainState BlockchainState() const { return _card->BlockchainState; }
    int32_t BasePower() const { return _card->BasePower; }
    int32_t CurrentPower() const { return _card->CurrentPower; }
    int32_t PowerCost() const { return _card->PowerCost; }
    const std::optional<std::string>& OwnerUuid() const { return _card->OwnerUuid; }
    const std::optional<std::string>& OwnerAddress() const { return _card->OwnerAddress; }
    bool IsLeader() const { return _card->IsLeader; }
    bool IsFoil() const { return _card->IsFoil; }
    bool IsLocked() const { return _card->IsLocked; }
    bool IsPlayable() const { return _card->IsPlayable; }
    const std::optional<std::string>& FullAnimationKey() const { return _card->FullAnimationKey; }
    const std::optional<std::string>& SmallAnimationKey() const { return _card->SmallAnimationKey; }

private:
    // Const applies to this view only: a change made through another, non-const owner of the model
    // shows up here.
    std::shared_ptr<const Services::Cards::CardModel> _card;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
