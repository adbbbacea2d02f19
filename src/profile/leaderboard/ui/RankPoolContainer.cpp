/*
 * Adds blocks of players to either end of a pooled list, checking each model's UserUuid against
 * Models first, so null models and players already listed are skipped. It also finds a player's
 * row to centre on, and sets each row's highlight when the row receives its model.
 */
#include "profile/leaderboard/ui/RankPoolContainer.h"

#include <algorithm>

#include "account/UserService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

using Model::RankModelPtr;

bool RankPoolContainer::Holds(const std::string& uuid) const {
    return std::any_of(Models.begin(), Models.end(), [&](const RankModelPtr& model) { return model && model->UserUuid == uuid; });
}

void RankPoolContainer::AddModelsToEnd(const std::vector<RankModelPtr>& models) {
    for (const RankModelPtr& model : models)
        if (model && !Holds(model->UserUuid)) AddModel(model, false);
}

void RankPoolContainer::AddModelsToStart(const std::vector<RankModelPtr>& models) {
    // Walks backwards because each model goes to the front: adding C, then B, then A leaves A, B,
    // C.
    for (auto it = models.rbegin(); it != models.rend(); ++it)
        if (*it && !Holds((*it)->UserUuid)) AddModel(*it, true);
}

void RankPoolContainer::CenterOnUuid(const std::string& uuid) {
    auto found = std::find_if(Models.begin(), Models.end(), [&](const RankModelPtr& model) { return model && model->UserUuid == uuid; });
    if (found == Models.end()) return;
    Utils::Logging::Log::Info("Center on model : " + (*found)->Username, LOG);
    CenterOnModel(*found);
}

void RankPoolContainer::OnSetModel(RankPoolEntry& entry, const RankModelPtr& model) {
    const auto user = _userService ? _userService->CurrentUserRx().Value() : nullptr;
    // Written for every model, false included, because a pooled row may still carry the highlight
    // of the player it showed before.
    entry.EnableHightlight(model && user && model->UserUuid == user->Uuid);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
