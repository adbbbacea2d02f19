/*
 * Plays three reward displays one after another from fixed sample data, without a duel or a claim
 * behind them. Each display is awaited to its end before the next is built, so they never overlap.
 * Nothing here taps: the walk moves on when the reward service's tasks finish.
 */
#include "scripted/RewardsRoute.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/IconLibrary.h"
#include "contracts/ContractJson.h"
#include "contracts/api/records/FGrantedReward.h"
#include "missions/rewards/NewRewardService.h"
#include "platform/di/Di.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

namespace {

using Scenes::Transition::NewReward::Logic::ExpInfoModel;
using Scenes::Transition::NewReward::Logic::RankInfoModel;
using Scenes::Transition::NewReward::Service::NewRewardService;
using Utils::Logging::Log;

// As a claim's answer lists them: the same card twice, under two uuids.
constexpr std::string_view GRANTED = R"([
  {"type": "SPECIFIC_CARDS", "cardPayload": {"catalogId": "1020110001001-1-SOLVANE-AIR-1-A", "uuids": ["route-card-1"], "count": 1}},
  {"type": "SPECIFIC_CARDS", "cardPayload": {"catalogId": "1020110001001-1-SOLVANE-AIR-1-A", "uuids": ["route-card-2"], "count": 1}},
  {"type": "CHESTS", "chestPayload": {"name": "starter-pack", "uuids": ["route-chest-1"], "count": 1}},
  {"type": "COSMETICS", "cosmeticPayload": {"type": "EMOTE", "id": "emote-wave"}},
  {"type": "CURRENCIES", "currencyPayload": {"type": "VMR_TOKEN", "amount": 25}}
])";

}  // namespace

Platform::Task<> RewardsRoute::WalkAsync(Platform::DiContainer& container) {
    // The one service the walk cannot do without; the icon library below is optional and its
    // absence just leaves the avatar unset.
    auto* rewards = container.TryResolve<NewRewardService>();
    if (!rewards) {
        Log::Error("no reward overlay service: the route stops", LOG);
        co_return;
    }
    auto exp = std::make_shared<ExpInfoModel>();
    if (auto* icons = container.TryResolve<Addressables::IconLibrary>()) exp->Avatar = icons->GetIconSprite(Addressables::IconType::Avatar);
    exp->ExpGained = 340;
    // From half of level 4 to a quarter of level 6 the bar fills to the end twice, on leaving 4
    // and on leaving 5: 0.5 + 1 + 0.25, so 1.75 bars in all. The end percentage is lower than the
    // start, which is right only because the level has risen.
    exp->StartLevel = 4;
    exp->StartPercentage = 0.5f;
    exp->EndLevel = 6;
    exp->EndPercentage = 0.25f;
    Log::Info("the experience of a won duel", LOG);
    auto showExp = rewards->DisplayExpAsync(exp, {}, false);
    co_await showExp;

    auto rank = std::make_shared<RankInfoModel>();
    rank->Rank = DTO::TcgCommon::ERating::GOLD;
    rank->Points = 1512;
    rank->PointsGained = 12;
    // Set together with the protection fields so that one display carries both the rank-up and the
    // protection.
    rank->IsRankUp = true;
    rank->HasBeenProtected = true;
    rank->ProtectedForTheNextNRanked = 2;
    Log::Info("a rank-up to gold", LOG);
    auto showRank = rewards->DisplayRankAsync(rank, {}, false);
    co_await showRank;

    std::vector<DTO::TcgApi::FGrantedReward> granted;
    // Parses the list as contract data, so the sample must keep the field names the contract
    // reads.
    DTO::ContractJson::Read(GRANTED, granted);
    // Logs the count that was really read, five for the list above. It must stay before the next
    // call, which moves the vector away.
    Log::Info("the duel's " + std::to_string(granted.size()) + " granted rewards", LOG);
    auto showRewards = rewards->DisplayRewardsAsync(std::move(granted), {}, true);
    co_await showRewards;
    Log::Info("the rewards were gone through", LOG);
}

}  // namespace VMR::Core::Services::Scripted
