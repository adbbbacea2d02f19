/*
 * Builds the mission, success and event services over the reward world, so a test can answer
 * server operations, drive scenes and read back what was sent. Answers are set and requests read
 * through Server().Api(), and the net services are built on Rewards.Net. SuccessService is built
 * last, from the members declared before it. Because members are constructed in the order they are
 * declared, moving one above something its initialiser uses would hand it an object that does not
 * exist yet.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/libraries/MissionExtrasLibrary.h"
#include "missions/daily/MissionsNetService.h"
#include "missions/daily/NewMissionService.h"
#include "missions/event/EventNetService.h"
#include "missions/event/HappeningEventService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardServiceWorld.h"
#include "missions/success/SuccessNetService.h"
#include "missions/success/SuccessService.h"
#include "overlays/loading/LoadingService.h"
#include "support/FakeUserService.h"
#include "support/SceneSteps.h"
#include "support/WrittenTexts.h"

namespace VMR::Tests::MissionServicesTesting {

// A fragment of a JSON object: no braces around it and no comma at either end, because
// WorldTexts() supplies them. A comma added after the last entry would make the joined text
// invalid JSON.
inline const std::string MISSION_TEXTS = R"(
    "missions/win-duels/title": "Win {0} duels", "missions/win-duels/description": "Win {0} duels today",
    "missions/reach-rank/title": "Reach {0}", "missions/reach-rank/description": "Climb to {0}",
    "missions/no-goal/title": "Free [{0}]", "missions/no-goal/description": "Nothing [{0}]",
    "missions/win-ranked/title": "Ranked wins", "missions/win-ranked/description": "Win {0} ranked duels",
    "dashboard/leaderboard/gold": "Gold", "mission/daily-missions": "Daily missions",
    "cards-template/blockchain-state/non-mintable": "Non-mintable",
    "common/time/minute-short": "m", "common/time/second-short": "s", "common/time/hour-short": "h", "common/time/day-short": "d")";

// The texts the reward world reads, with the mission keys added.
inline std::string WorldTexts() {
    // Works on a copy, since the next step cuts a character off and REWARD_TEXTS is shared by
    // whatever else reads it.
    std::string texts = REWARD_TEXTS;
    // Drops the last character, which has to be the closing brace: {"a":"b"} becomes {"a":"b" and
    // then takes a comma, the mission keys and a new brace. A newline after that brace in
    // REWARD_TEXTS would be cut instead, and the result would no longer parse.
    texts.pop_back();
    return texts + "," + MISSION_TEXTS + "}";
}

// Records what the missions asked of the loading overlay: true for open, false for close.
class RecordingLoading final : public Core::Scenes::Transition::Loading::LoadingService {
public:
    // Calls keeps every request in order, while Shown holds just the latest one. Nothing is
    // counted, so two opens followed by one close read as closed. The optional text is ignored.
    void EnableBlockingLoading(bool isVisible, const std::optional<std::string>&) override {
        Calls.push_back(isVisible);
        Shown = isVisible;
    }
    std::vector<bool> Calls;
    bool Shown = false;
};

// The amount goes in twice, as the reward's count and inside its currency. CurrencyReward("ARK",
// 10) gives
// {"type":"CURRENCIES","count":10,"payload":{"potentialCurrencies":[{"type":"ARK","amount":10}]}}.
// The currency is pasted in unescaped, so it must not hold quotes or backslashes.
inline std::string CurrencyReward(const char* currency, int amount) {
    return std::string(R"({"type":"CURRENCIES","count":)") + std::to_string(amount) + R"(,"payload":{"potentialCurrencies":[{"type":")" +
           currency + R"(","amount":)" + std::to_string(amount) + "}]}}";
}

// The mission services on the reward world's stand-in, the reward converter and a placeholder reward overlay.
class MissionServicesWorld : public NewRewardServiceTesting::NewRewardServiceWorld {
protected:
    using MissionsNetService = Core::Scenes::Main::Mission::Service::MissionsNetService;
    using NewMissionService = Core::Scenes::Main::Mission::Service::NewMissionService;
    using SuccessNetService = Core::Scenes::Transition::Success::Logic::SuccessNetService;
    using SuccessService = Core::Scenes::Transition::Success::Logic::SuccessService;
    using EventNetService = Core::Services::Event::EventNetService;
    using HappeningEventService = Core::Services::Event::HappeningEventService;

    // The base class is complete before any member, so Rewards.Cards.Temp already has its path
    // here. As the first member, _texts is constructed before the services below and destroyed
    // after them.
    MissionServicesWorld() : _texts(Rewards.Cards.Temp.Path(), WorldTexts()) {}

    bool Ready() { return Rewards.Ready(); }
    Platform::SceneManager& Scenes() { return Shell().World.Scenes(); }
    // The world's scenes unloaded while what they resolve through stands, then its container disposed and
    // the shell's own given back to the scenes.
    void CloseScenes(Platform::DiContainer& app, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) UnloadScene(Scenes(), Loop, std::string(name));
        // Comes before the dispose, so that the scenes are not left pointing at a disposed
        // container.
        Scenes().SetApplicationContainer(&Shell().Container);
        app.Dispose();
    }
    std::string Sent(const std::string& operation) {
        // Looks at the last request of that operation alone. The variables come back as compact
        // JSON, so tests compare the whole string, key order included. An operation that was never
        // sent yields a text that cannot be mistaken for JSON.
        const auto* last = Server().Api().Last(operation);
        return last ? boost::json::serialize(last->Variables) : "(not sent)";
    }
    size_t Count(const std::string& operation) { return Server().Api().Count(operation); }
    // The placeholder dashboard pushed as the current scene and the navigation done with it.
    bool PushDashboard() {
        Shell().Nav().Push("DashboardV2Scene", {}, false, false);
        return Loop.RunUntil([&] { return Shell().Nav().CurrentSceneName() == "DashboardV2Scene" && !Shell().Nav().IsBusy(); }, 120);
    }
    // One group of the mission type GENERAL with the given statuses, as the server would answer.
    void AnswerGroup(const std::string& statuses, const std::string& thresholds = "[100,300,600]") {
        Server().Api().Answer("MissionGroupGetStatus",
                              R"({"data":{"missionGroupGetStatus":{"groupUuid":"g-1","expGoal":600,"expGain":200,"complete":false,)"
                              R"("rewardClaimed":1,"rewardsChests":[],"type":"GENERAL","claimAllPreview":[])" +
                                  (thresholds.empty() ? std::string() : ",\"rewardsThresholds\":" + thresholds) +
                                  (statuses.empty() ? std::string() : ",\"missionsStatus\":" + statuses) + "}}}");
    }

    WrittenTexts _texts;
    MissionsNetService Missions{*Rewards.Net};
    NewMissionService Mapper{*Rewards.Service, Rewards.Cards.Localization};
    SuccessNetService SuccessNet{*Rewards.Net};
    EventNetService EventNet{*Rewards.Net};
    RecordingLoading Loading;
    FakeUserService User;
    std::shared_ptr<Platform::Sprite> DuelIcon = std::make_shared<Platform::Sprite>("category-duel", nullptr, Platform::Rect{});
    // Only DUEL has a picture. DuelIcon is declared just above because this initialiser reads it,
    // and it stays a member so that a test can compare a shown sprite with it.
    Core::Services::Addressables::MissionExtrasLibrary Categories{
        std::vector<Core::Services::Addressables::MissionBind>{{DTO::TcgCommon::MissionGeneralCategory::DUEL, DuelIcon}}};
    Core::Scenes::Transition::InfoReward::UI::InfoRewardService InfoReward{Shell().Nav()};
    SuccessService Success{SuccessNet, Rewards.Cards.Localization, *Rewards.Service, User, Categories, InfoReward, Service(), Loading};
};

}  // namespace VMR::Tests::MissionServicesTesting
