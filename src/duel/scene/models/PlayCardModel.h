#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "duel/scene/models/PlayAlterationModel.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// One card in a running duel: the wrapped card model plus the duel's own facts about it. Shared by
// reference and changed in place by the duel state, so every holder sees the same card.
class PlayCardModel {
public:
    explicit PlayCardModel(std::shared_ptr<Services::Cards::CardModel> model) : _model(std::move(model)) {}

    const std::shared_ptr<Services::Cards::CardModel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<Services::Cards::CardModel> model) { _model = std::move(model); }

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
    std::shared_ptr<Services::Cards::CardModel> _model;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
