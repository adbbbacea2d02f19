/*
 * Declares the object that conducts the end of a duel from outside its widgets, which it reaches
 * through a view controller. Its collaborators arrive through the constructor and are kept as
 * plain references. Work is declared as two separate tasks, one for setting up and one for the end
 * of the duel, each paired with a cancellation source of its own. An end value enters through the
 * public handler; the result value and the player's avatar sprite are what the later page and
 * recap steps share.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "duel/client/DuelStatusService.h"
#include "platform/di/Di.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
// Forward declarations are enough for a service held by reference. DuelStatusService is included
// in full instead, because its nested EndValue and ResultValue types are named in the class below.
class LocalizationService;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Rank {
class RankService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Services::Duel {
class DuelBootstrapService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
class PlayEndDefeatParameters;
class PlayEndVictoryParameters;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters

namespace VMR::Core::Scenes::Main::Play::End {

class PlayEndController;
struct PlayEndViewParameters;

// The end of a duel: the victory or defeat presentation, then, once the server's result arrives, the
// experience, rank and reward pages and the recap; Quit and Play again leave the duel.
class PlayEndManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // Also the tag given to _log. The view points at a literal, so it stays valid for the whole
    // run.
    static constexpr std::string_view LOG = "PlayEndManager";
    // Ascending tiers: not the enumeration's own order, which is alphabetical.
    static constexpr std::array<DTO::TcgCommon::ERating, 7> RANK_ORDER = {
        DTO::TcgCommon::ERating::UNRANKED, DTO::TcgCommon::ERating::BRONZE,  DTO::TcgCommon::ERating::SILVER,
        DTO::TcgCommon::ERating::GOLD,     DTO::TcgCommon::ERating::PLATINUM, DTO::TcgCommon::ERating::DIAMOND,
        DTO::TcgCommon::ERating::CHAMPION};

    using Inject = Platform::Deps<Services::Localization::LocalizationService, Services::Audio::AudioService,
                                  Services::Addressables::AccountAssetsService, Services::Duel::DuelBootstrapService,
                                  Services::Duel::DuelStatusService, PlayEndController, Services::Cards::RewardDisplayService,
                                  Transition::NewReward::Service::NewRewardService, Services::Rank::RankService, Services::User::UserService,
                                  Root::Parameters::PlayEndVictoryParameters, Root::Parameters::PlayEndDefeatParameters,
                                  PlayEndViewParameters>;
    // The parameters follow the Inject list entry for entry, so a dependency added to one needs
    // the same place in the other. Nothing is taken over: the caller keeps ownership of all of
    // them.
    PlayEndManager(Services::Localization::LocalizationService& localization, Services::Audio::AudioService& audio,
                   Services::Addressables::AccountAssetsService& assets, Services::Duel::DuelBootstrapService& bootstrap,
                   Services::Duel::DuelStatusService& status, PlayEndController& view, Services::Cards::RewardDisplayService& reward,
                   Transition::NewReward::Service::NewRewardService& display, Services::Rank::RankService& rank,
                   Services::User::UserService& user, const Root::Parameters::PlayEndVictoryParameters& victoryParams,
                   const Root::Parameters::PlayEndDefeatParameters& defeatParams, const PlayEndViewParameters& viewParams);
    ~PlayEndManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnEnd(const Services::Duel::DuelStatusService::EndValue& end);
    void OnQuitClicked();
    void OnPlayAgainClicked();

    // The index of a tier in RANK_ORDER; -1 for a value outside it.
    static int RankIndex(DTO::TcgCommon::ERating rank);

private:
    using ResultPtr = Services::Duel::DuelStatusService::ResultValue;
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    // The end value is taken by copy, unlike in OnEnd: a task can still be running after the
    // caller's value is gone.
    Platform::Task<> EndAsync(Services::Duel::DuelStatusService::EndValue end, Platform::CancellationToken token);
    // Result and avatar are passed by value for the same reason; the shared sprite stays alive for
    // as long as the task holds it.
    Platform::Task<> DisplayResultAsync(ResultPtr result, SpritePtr avatar, Platform::CancellationToken token);
    // Returns no task, so references are enough here: the arguments only have to last for the
    // call.
    void FillRecap(const ResultPtr& result, const SpritePtr& avatar, DTO::TcgCommon::DuelResultType outcome);
    // A ranked result the client can show: one that carries its rank.
    bool ShowsRank(const ResultPtr& result);

    // Bound once in the constructor and never owned, so each of these objects must outlive the
    // manager. Reference members also rule out assigning one manager to another.
    Services::Localization::LocalizationService& _localization;
    Services::Audio::AudioService& _audio;
    Services::Addressables::AccountAssetsService& _assets;
    Services::Duel::DuelBootstrapService& _bootstrap;
    Services::Duel::DuelStatusService& _status;
    PlayEndController& _view;
    Services::Cards::RewardDisplayService& _reward;
    Transition::NewReward::Service::NewRewardService& _display;
    Services::Rank::RankService& _rank;
    Services::User::UserService& _user;
    const Root::Parameters::PlayEndVictoryParameters& _victoryParams;
    const Root::Parameters::PlayEndDefeatParameters& _defeatParams;
    const PlayEndViewParameters& _viewParams;

    ::VMR::Core::Utils::Logging::Log _log{LOG};
    // Destruction runs upwards from the last member: the two token sources go first, then this
    // collection, then the log.
    Platform::CompositeDisposable _disposables;
    // Empty until a source is created, so code that cancels has to allow for null.
    std::unique_ptr<Platform::CancellationTokenSource> _initToken;
    // Kept apart from _initToken so that the setting up can be cancelled without stopping the end
    // sequence, and the other way round.
    std::unique_ptr<Platform::CancellationTokenSource> _endToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
