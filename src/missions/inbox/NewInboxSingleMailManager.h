/*
 * Declares the manager behind the single mail view and the keys, tags and scene name it works
 * with. The services are passed to the constructor, Initialize subscribes, and from then on clicks
 * and changes of the current mail start coroutine tasks that share _model, _rewards and the token
 * sources. Dispose ends the subscriptions and cancels those tasks. The static helpers for sorting
 * and colouring hold no state and can be called without an instance.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FInAppMail.h"
#include "contracts/api/records/FPotentialReward.h"
#include "missions/inbox/NewInboxSingleMailModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
// Forward declarations are enough here, because the header uses these classes only as references
// and as names in the Inject list.
class RewardDisplayService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Scenes::Common::UI {
class LoadingSpinnerWidget;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::Inbox::Services {
class AcknowledgeNetService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::NewInbox::Service {
class NewInboxNetService;
class NewInboxService;
}  // namespace VMR::Core::Scenes::Transition::NewInbox::Service
namespace VMR::Core::Scenes::Transition::NewInbox::Scene {
class NewInboxSingleMailController;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

// The single mail view's flows: opening a mail (whose delivered assets are acknowledged once, on the
// first open), collecting its rewards, deleting it and showing its delivered cards. Opening and
// collecting renew their sources, so a newer open or collect cancels the older one.
class NewInboxSingleMailManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewInboxSingleMailManager";
    // Title of the reward strip when the mail has delivered assets that the server reports as
    // acknowledged; in other cases REWARD_TITLE_KEY is used.
    static constexpr std::string_view RECAP_TITLE_KEY = "loot/opening/recap";
    static constexpr std::string_view REWARD_TITLE_KEY = "loot/stash/reward";
    static constexpr std::string_view DELETE_MAIL_KEY = "inbox/delete-mail";
    static constexpr std::string_view WARNING_KEY = "common/warning";
    static constexpr std::string_view CANCEL_KEY = "common/cancel";
    static constexpr std::string_view CONFIRM_KEY = "common/confirm";
    // ColorSignature swaps this pair for the colour pair below; all other markup in the body is
    // left as it is.
    static constexpr std::string_view SIGNATURE_OPEN = "<signature>";
    static constexpr std::string_view SIGNATURE_CLOSE = "</signature>";
    static constexpr std::string_view SIGNATURE_COLOR_OPEN = "<color=#F5CD87>";
    static constexpr std::string_view SIGNATURE_COLOR_CLOSE = "</color>";
    static constexpr std::string_view RECAP_SCENE = "OpeningResultScene";

    using Rewards = std::vector<Services::Cards::NewRewardModelPtr>;
    using Inject = Platform::Deps<Service::NewInboxService, Service::NewInboxNetService, Scene::NewInboxSingleMailController,
                                  NewReward::Service::NewRewardService, Services::Cards::RewardDisplayService, Context::Popup::PopupService,
                                  Inbox::Services::AcknowledgeNetService, Common::UI::LoadingSpinnerWidget,
                                  Services::Navigation::NavigationService, Services::Localization::LocalizationService>;
    // The parameters stand in the same order as the Inject list; keep the two in step when adding
    // a dependency.
    NewInboxSingleMailManager(Service::NewInboxService& service, Service::NewInboxNetService& net, Scene::NewInboxSingleMailController& controller,
                              NewReward::Service::NewRewardService& rewardService, Services::Cards::RewardDisplayService& displayReward,
                              Context::Popup::PopupService& popup, Inbox::Services::AcknowledgeNetService& ackNetService,
                              Common::UI::LoadingSpinnerWidget& loadingSpinner, Services::Navigation::NavigationService& nav,
                              Services::Localization::LocalizationService& localization);
    ~NewInboxSingleMailManager() override;

    void Initialize() override;
    void Dispose() override;

    // The strip's order: chests, specific cards, currencies, cosmetics, then every other kind; equal kinds
    // keep their order.
    static int SortKey(DTO::TcgCommon::RewardType type);
    static Rewards SortRewards(Rewards rewards);
    static std::string ColorSignature(std::string content);

    // Null until a first mail has been loaded, and kept after the view is closed. The object is
    // shared and changes in place when its rewards are collected or its assets acknowledged.
    const std::shared_ptr<NewInboxSingleMailModel>& Model() const { return _model; }

private:
    void SetModel(const std::optional<std::string>& uuid);
    // Both parameters are by value because the task outlives the call that starts it.
    Platform::Task<> SetModelAsync(std::optional<std::string> uuid, Platform::CancellationToken token);
    // Expects one list and a null for the other; with no entries in either it returns an empty
    // list without asking the reward service.
    Platform::Task<Rewards> CreateAndSortRewardsAsync(const std::vector<DTO::TcgApi::FPotentialReward>* potential,
                                                      const std::vector<DTO::TcgApi::FGrantedReward>* granted,
                                                      Platform::CancellationToken token);
    Platform::Task<std::shared_ptr<NewInboxSingleMailModel>> MapSingleMailAsync(DTO::TcgApi::FInAppMail mail,
                                                                                 Platform::CancellationToken token);
    void OnCollectButtonClick();
    Platform::Task<> CollectRewardsAsync(Platform::CancellationToken token);
    void OnDeleteButtonClick();
    void OnConfirmDeleteMessage();
    Platform::Task<> DeleteMailAsync(std::string uuid, Platform::CancellationToken token);
    void OnOpenRewardRecapClick();
    void Show();
    void ShowSpinner(bool shown);

    // None of these is owned: the objects behind the references must outlive the manager and its
    // running tasks.
    Service::NewInboxService& _service;
    Service::NewInboxNetService& _net;
    Scene::NewInboxSingleMailController& _controller;
    NewReward::Service::NewRewardService& _rewardService;
    Services::Cards::RewardDisplayService& _displayReward;
    Context::Popup::PopupService& _popup;
    Inbox::Services::AcknowledgeNetService& _ackNetService;
    Common::UI::LoadingSpinnerWidget& _loadingSpinner;
    Services::Navigation::NavigationService& _nav;
    Services::Localization::LocalizationService& _localization;
    Utils::Logging::Log _log{LOG};
    // The callbacks held here capture this, so they must be released before the manager goes away.
    Platform::CompositeDisposable _subs;
    // One source per flow, so cancelling an open leaves a collect or a delete running.
    std::unique_ptr<Platform::CancellationTokenSource> _fetchMailTokenSrc;
    std::unique_ptr<Platform::CancellationTokenSource> _collectRewardsTokenSrc;
    std::unique_ptr<Platform::CancellationTokenSource> _deleteMailTokenSrc;
    // Replaced as a whole by each completed load; a flow that still needs the earlier mail holds
    // its own pointer to it.
    std::shared_ptr<NewInboxSingleMailModel> _model;
    // Copied from the acknowledgements of the last loaded mail, sharing the same reward objects;
    // OnOpenRewardRecapClick takes its cards from here.
    Rewards _rewards;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
