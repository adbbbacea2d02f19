#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardModel.h"
#include "duel/scene/models/PlayAlterationModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// One card in a running duel: the wrapped card model plus the duel's own facts about it. Shared by
// reference and changed in place by the duel state, so every holder sees the same card. Every duel card
// wraps a model (the mappers make none without one); the reads below go to it, so a change of the model
// is seen at once.
class PlayCardModel {
public:
    explicit PlayCardModel(std::shared_ptr<Core::Services::Cards::CardModel> model) : _model(std::move(model)) {}

    const std::shared_ptr<Core::Services::Cards::CardModel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<Core::Services::Cards::CardModel> model) { _model = std::move(model); }

    // Writes the wrapped model's powers; the rest of its data is untouched.
    void SetPower(int32_t basePower, int32_t currentPower, int32_t powerCost) {
        _model->BasePower = basePower;
        _model->CurrentPower = currentPower;
        _model->PowerCost = powerCost;
    }

    const std::optional<std::string>& Uuid() const { return _model->Uuid; }
    int32_t Id() const { return _model->Id; }
    int32_t PhysicalId() const { return _model->PhysicalId; }
    int32_t PhysicalMax() const { return _model->PhysicalMax; }
    int32_t PhysicalSet() const { return _model->PhysicalSet; }
    const std::optional<std::string>& IAN() const { return _model->IAN; }
    const std::optional<std::string>& RootIAN() const { return _model->RootIAN; }
    const std::optional<std::string>& NftID() const { return _model->NftID; }

    int32_t Season() const { return _model->Season; }
    int32_t Set() const { return _model->Set; }
    const std::optional<std::string>& Name() const { return _model->Name; }
    const std::optional<std::string>& Description() const { return _model->Description; }
    const std::optional<std::string>& Title() const { return _model->Title; }
    const std::optional<std::string>& Catchline() const { return _model->Catchline; }
    const std::optional<std::string>& Artist() const { return _model->Artist; }
    int32_t Count() const { return _model->Count; }
    int32_t Rank() const { return _model->Rank; }
    int32_t Numbering() const { return _model->Numbering; }
    int32_t AnimationLevel() const { return _model->AnimationLevel; }
    DTO::TcgCommon::CardType Type() const { return _model->Type; }
    DTO::TcgCommon::CardRarity Rarity() const { return _model->Rarity; }
    std::optional<DTO::TcgCommon::CardElement> Element() const { return _model->Element; }
    DTO::TcgCommon::CardAdvancement Advancement() const { return _model->Advancement; }
    std::optional<DTO::TcgCommon::CardGrade> Grade() const { return _model->Grade; }
    std::optional<DTO::TcgCommon::CardFaction> Faction() const { return _model->Faction; }
    DTO::TcgCommon::BlockchainState BlockchainState() const { return _model->BlockchainState; }
    DTO::TcgCommon::ECardSkin Skin() const { return _model->Skin; }
    const std::shared_ptr<std::vector<Core::Services::Cards::RuneModel>>& Runes() const { return _model->Runes; }

    int32_t BasePower() const { return _model->BasePower; }
    int32_t CurrentPower() const { return _model->CurrentPower; }
    int32_t PowerCost() const { return _model->PowerCost; }

    const std::optional<std::string>& OwnerUuid() const { return _model->OwnerUuid; }
    const std::optional<std::string>& OwnerProfileId() const { return _model->OwnerProfileId; }
    const std::optional<std::string>& OwnerAddress() const { return _model->OwnerAddress; }
    bool IsOwned() const { return _model->IsOwned; }
    bool IsLeader() const { return _model->IsLeader; }
    bool IsFoil() const { return _model->IsFoil; }
    bool IsLocked() const { return _model->IsLocked; }

    const std::optional<std::string>& FullAnimationKey() const { return _model->FullAnimationKey; }
    const std::optional<std::string>& SmallAnimationKey() const { return _model->SmallAnimationKey; }

    // Absent while no alteration acts on the card; replaced whole by each update that carries some.
    const std::optional<std::vector<PlayAlterationModel>>& Alterations() const { return _alterations; }
    void SetAlterations(std::optional<std::vector<PlayAlterationModel>> alterations) {
        _alterations = std::move(alterations);
    }

    bool IsPlayable = false;
    bool IsControlled = false;
    bool IsDiscarded = false;
    bool IsDrawn = false;
    bool IsHack = false;
    bool IsTransfer = false;
    bool IsFromReconnection = false;

private:
    std::optional<std::vector<PlayAlterationModel>> _alterations;
    std::shared_ptr<Core::Services::Cards::CardModel> _model;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
