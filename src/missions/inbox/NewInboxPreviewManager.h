/*
 * Stands between the inbox's requests, the list view and the single mail service. Work enters
 * through Initialize, a click or a mail event, goes to a private handler and, where the server is
 * needed, on to a coroutine with its own token. The model vector links these paths: the fetch
 * fills it, the handlers edit it and the button state is derived from it. Initialize creates the
 * token sources and subscriptions, and Dispose ends them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/api/records/FInAppMailPreview.h"
#include "missions/inbox/NewInboxMailPreviewModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Common::UI {
class LoadingSpinnerWidget;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::NewInbox::Service {
class NewInboxNetService;
class NewInboxService;
}  // namespace VMR::Core::Scenes::Transition::NewInbox::Service
namespace VMR::Core::Scenes::Transition::NewInbox::Scene {
class NewInboxPreviewsController;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

// The inbox list: fetched when the scene starts and after the read mails are deleted, never by a push.
// It marks lines read or collected as the single mail view reports, claims everything at once and
// deletes the read mails. Fetch, claim-all and delete-all each renew their own source: the newer run wins.
class NewInboxPreviewManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewInboxPreviewManager";
    // Together with the info key below, this is the text of the delete confirmation; the read-all
    // button does not use it.
    static constexpr std::string_view DELETE_READ_KEY = "inbox/read-all";
    static constexpr std::string_view DELETE_READ_INFO_KEY = "inbox/read-all/info";
    static constexpr std::string_view WARNING_KEY = "common/warning";
    static constexpr std::string_view CANCEL_KEY = "common/cancel";
    static constexpr std::string_view CONFIRM_KEY = "common/confirm";
    static constexpr std::string_view FOUND_MODEL_LINE = "Found model to claim";

    using Models = std::vector<NewInboxMailPreviewModelPtr>;
    using Inject = Platform::Deps<Service::NewInboxNetService, Services::Localization::LocalizationService, Scene::NewInboxPreviewsController,
                                  Service::NewInboxService, Common::UI::LoadingSpinnerWidget, NewReward::Service::NewRewardService,
                                  Context::Popup::PopupService>;
    // Takes the same types in the same order as the Inject list above, so a dependency added to
    // one belongs in the other too.
    NewInboxPreviewManager(Service::NewInboxNetService& net, Services::Localization::LocalizationService& localization,
                           Scene::NewInboxPreviewsController& previewsController, Service::NewInboxService& service,
                           Common::UI::LoadingSpinnerWidget& loadingSpinner, NewReward::Service::NewRewardService& rewardService,
                           Context::Popup::PopupService& popup);
    ~NewInboxPreviewManager() override;

    void Initialize() override;
    void Dispose() override;

    // Starts a fetch and returns at once: PreviewModels still gives the old list until the answer
    // is in.
    void UpdateMailPreviews();
    // Refers to the live vector, which a fetch replaces and a removal shortens, so iterators into
    // it must not be kept across either.
    const Models& PreviewModels() const { return _previewModels; }

private:
    // The token is taken by value so that the coroutine's frame holds its own copy; a reference
    // could dangle once the caller has returned.
    Platform::Task<> RefreshAsync(Platform::CancellationToken token);
    Platform::Task<Models> FetchPreviewsAsync(Platform::CancellationToken token);
    Models MapPreviews(const std::vector<DTO::TcgApi::FInAppMailPreview>& previews) const;
    NewInboxMailPreviewModelPtr MapPreview(const DTO::TcgApi::FInAppMailPreview& preview) const;
    // To be called after each change to the models, since the buttons do not follow them by
    // themselves.
    void UpdateUIState();
    void OnPreviewClick(const NewInboxMailPreviewModelPtr& model);
    void OnMailRemoved(const std::string& uuid);
    void OnMailClaimed(const std::string& uuid);
    void OnTrashButtonClick();
    void OnConfirmDeleteAll();
    Platform::Task<> DeleteAllReadMailsAsync(Platform::CancellationToken token);
    void OnReadAllButtonClick();
    Platform::Task<> OnClaimAllRewardsAvailableAsync(Platform::CancellationToken token);
    void ShowSpinner(bool shown);

    // This and the other references below are not owned, so what they refer to has to outlive the
    // manager.
    Service::NewInboxNetService& _net;
    Services::Localization::LocalizationService& _localization;
    Scene::NewInboxPreviewsController& _previewsController;
    Service::NewInboxService& _service;
    Common::UI::LoadingSpinnerWidget& _loadingSpinner;
    NewReward::Service::NewRewardService& _rewardService;
    Context::Popup::PopupService& _popup;
    Utils::Logging::Log _log{LOG};
    // Each kind of run has its own source, so that, for example, the refetch after a deletion does
    // not cancel a claim still under way.
    std::unique_ptr<Platform::CancellationTokenSource> _mailPreviewsFetchingTokenSrc;
    std::unique_ptr<Platform::CancellationTokenSource> _claimAllTokenSrc;
    std::unique_ptr<Platform::CancellationTokenSource> _deleteAllTokenSrc;
    Platform::CompositeDisposable _subs;
    // Holds the mails in the order the server sent them, sharing each model with the list view. It
    // is emptied when an answer arrives, before the result is looked at, so a failed fetch leaves
    // no old mails behind.
    Models _previewModels;
    // Runs still awaiting an answer when the scene goes touch nothing after it.
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
