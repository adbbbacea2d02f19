/*
 * Builds a text key for a reward and uses it to fold rewards of equal key into one. MergeRewards
 * works on the shared models themselves: the first model of a key is kept and changed, and later
 * ones are left out of the result after their amounts, uuids and flags are taken over. Since the
 * sums land in the input's models, merging the same list twice counts twice: amounts 5 and 3 give
 * 8 the first time and 11 the second.
 */
#include "cards/rewards/RewardUtils.h"

#include <map>

#include "cards/CardModel.h"
#include "cards/chests/ChestModel.h"
#include "cards/rewards/RewardLists.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Cards {

namespace {

using DTO::TcgCommon::RewardType;
using Utils::Json::EnumToName;

// The dash stays even when a side is empty: two empty parts give "-", which differs from the empty
// key of kinds that do not use Pair.
std::string Pair(std::string_view first, std::string_view second) {
    std::string key(first);
    key += '-';
    key += second;
    return key;
}

std::string StateName(const NewRewardModel& model) { return model.State ? std::string(EnumToName(*model.State)) : std::string(); }

// Only first entries are read and written; uuids in later entries of the dropped model are not
// carried over. The two lists must belong to different models, because a vector may not insert a
// range of its own elements.
template <class T>
void AppendUuids(std::optional<std::vector<T>>& kept, const std::optional<std::vector<T>>& dropped) {
    const T* from = FirstOf(dropped);
    if (!from || !from->Uuids || from->Uuids->empty()) return;
    // A kept model without an entry still carries them, so that they are acknowledged.
    if (!kept) kept.emplace();
    // An entry made here holds nothing but the uuids, so its other fields keep their defaults.
    if (kept->empty()) kept->emplace_back();
    auto& into = kept->front().Uuids;
    if (!into) into.emplace();
    into->insert(into->end(), from->Uuids->begin(), from->Uuids->end());
}

}  // namespace

std::string RewardUtils::GetKeyFromReward(const NewRewardModel& model) {
    switch (model.Type) {
        case RewardType::ATOMICS: {
            const auto* entry = FirstOf(model.AtomicRewardData);
            return entry ? std::string(EnumToName(entry->Type)) : std::string();
        }
        case RewardType::BLASTS: {
            const auto* entry = FirstOf(model.BlastRewardData);
            // The level is part of the key, so the same attack at levels 1 and 2 stays two
            // rewards.
            return entry ? Pair(EnumToName(entry->SpecialAttack), std::to_string(entry->Level)) : Pair("", "");
        }
        case RewardType::CHESTS: {
            const auto* entry = FirstOf(model.ChestRewardData);
            // The state is part of the key, so equal chests in different states are not merged.
            // Without a state the key ends in the dash.
            return Pair(entry && entry->Chest ? entry->Chest->Type : std::string(), StateName(model));
        }
        case RewardType::COSMETICS: {
            const auto* entry = FirstOf(model.CosmeticRewardData);
            return entry ? Pair(EnumToName(entry->Type), entry->Id) : Pair("", "");
        }
        case RewardType::CURRENCIES: {
            const auto* entry = FirstOf(model.CurrencyRewardData);
            return entry ? std::string(EnumToName(entry->Type)) : std::string();
        }
        case RewardType::MINT_PASSES: {
            const auto* entry = FirstOf(model.MintPassRewardData);
            return entry ? std::string(EnumToName(entry->Type)) : std::string();
        }
        case RewardType::SPECIFIC_CARDS: {
            const auto* entry = FirstOf(model.CardRewardData);
            return Pair(entry && entry->Card ? entry->Card->IAN.value_or("") : std::string(), StateName(model));
        }
        default:
            return std::string();
    }
}

std::vector<NewRewardModelPtr> RewardUtils::MergeRewards(const std::vector<NewRewardModelPtr>* rewards) {
    std::vector<NewRewardModelPtr> merged;
    if (!rewards || rewards->empty()) return merged;
    // The map serves only to find the kept model; its sorted order never reaches the result, which
    // follows the pushes into merged.
    std::map<std::string, NewRewardModelPtr> byKey;
    for (const NewRewardModelPtr& model : *rewards) {
        // Null models are dropped from the result.
        if (!model) continue;
        std::string key = GetKeyFromReward(*model);
        auto found = byKey.find(key);
        if (found == byKey.end()) {
            byKey.emplace(std::move(key), model);
            merged.push_back(model);
            continue;
        }
        NewRewardModel& kept = *found->second;
        // The same model listed twice is counted once. Without this check its amount would double
        // and AppendUuids would insert a list into itself.
        if (&kept == model.get()) continue;
        kept.Amount += model->Amount;
        // The key leaves the kind out, so a model of another kind may merge too (a card without its card
        // and a chest the catalogue lacks share one): whatever it carries to acknowledge stays on the kept
        // model, which the acknowledgement reads for every kind.
        AppendUuids(kept.CardRewardData, model->CardRewardData);
        AppendUuids(kept.ChestRewardData, model->ChestRewardData);
        // A cosmetic already on the kept model wins; otherwise only the first one of the dropped
        // model is copied.
        if (!FirstOf(kept.CosmeticRewardData))
            if (const auto* cosmetic = FirstOf(model->CosmeticRewardData)) kept.CosmeticRewardData = std::vector{*cosmetic};
        // One granted model is enough to mark the merged reward as granted.
        kept.IsGrantedReward = kept.IsGrantedReward || model->IsGrantedReward;
    }
    return merged;
}

}  // namespace VMR::Core::Services::Cards
