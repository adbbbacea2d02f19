/*
 * Loads the mail list, turns it into line models and keeps those models, the list view and the
 * buttons in step. The list view is handed the same shared pointers that _previewModels holds, so
 * a handler edits a model, calls UpdateEntry to have its line redrawn, and then UpdateUIState to
 * work out the buttons again. Server work runs in coroutines that are started and forgotten, each
 * with a token from a freshly renewed source. After a wait, fetch and claim-all check that token
 * before they touch the list.
 */
#include "missions/inbox/NewInboxPreviewManager.h"

#include <algorithm>
#include <utility>

#include "missions/inbox/NewInboxNetService.h"
#include "missions/inbox/NewInboxPreviewsController.h"
#include "missions/inbox/NewInboxService.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/popup/PopupService.h"
#include "platform/engine/GameObject.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/LoadingSpinnerWidget.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

using Platform::CancellationToken;
using Platform::Task;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewInboxPreviewManager::NewInboxPreviewManager(Service::NewInboxNetService& net, Services::Localization::LocalizationService& localization,
                                               Scene::NewInboxPreviewsController& previewsController, Service::NewInboxService& service,
                                               Common::UI::LoadingSpinnerWidget& loadingSpinner,
                                               NewReward::Service::NewRewardService& rewardService, Context::Popup::PopupService& popup)
    : _net(net),
      _localization(localization),
      _previewsController(previewsController),
      _service(service),
      _loadingSpinner(loadingSpinner),
      _rewardService(rewardService),
      _popup(popup) {}

NewInboxPreviewManager::~NewInboxPreviewManager() = default;

void NewInboxPreviewManager::Initialize() {
    _mailPreviewsFetchingTokenSrc = std::make_unique<Platform::CancellationTokenSource>();
    _claimAllTokenSrc = std::make_unique<Platform::CancellationTokenSource>();
    _deleteAllTokenSrc = std::make_unique<Platform::CancellationTokenSource>();
    _subs.Add(_previewsController.PreviewClickEvent().Subscribe([this](const NewInboxMailPreviewModelPtr& model) { OnPreviewClick(model); }));
    _subs.Add(_service.MailRemovedEvent().Subscribe([this](const std::string& uuid) { OnMailRemoved(uuid); }));
    _subs.Add(_service.MailClaimedEvent().Subscribe([this](const std::string& uuid) { OnMailClaimed(uuid); }));
    _subs.Add(_previewsController.TrashButtonClickEvent().Subscribe([this](const Platform::Unit&) { OnTrashButtonClick(); }));
    _subs.Add(_previewsController.ReadAllButtonClickEvent().Subscribe([this](const Platform::Unit&) { OnReadAllButtonClick(); }));
    // Comes last, so that the click and mail handlers are already in place when the first lines
    // appear.
    UpdateMailPreviews();
}

void NewInboxPreviewManager::Dispose() {
    // The subscriptions end first, so that no click can start a new run on a source that is about
    // to be cancelled.
    _subs.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_mailPreviewsFetchingTokenSrc);
    CancellationTokenSourceExtensions::CancelAndDispose(_claimAllTokenSrc);
    CancellationTokenSourceExtensions::CancelAndDispose(_deleteAllTokenSrc);
}

void NewInboxPreviewManager::ShowSpinner(bool shown) { _loadingSpinner.GetGameObject().SetActive(shown); }

void NewInboxPreviewManager::UpdateMailPreviews() {
    // The new run takes its token from the renewed source. A run started earlier still holds the
    // old source's token, and that is how it learns that it has been replaced.
    _mailPreviewsFetchingTokenSrc = CancellationTokenSourceExtensions::Renew(_mailPreviewsFetchingTokenSrc);
    RefreshAsync(_mailPreviewsFetchingTokenSrc->Token()).Forget();
}

Task<> NewInboxPreviewManager::RefreshAsync(CancellationToken token) {
    ShowSpinner(true);
    // The panel is hidden for the whole fetch, so the old lines cannot be clicked while their
    // models are being replaced.
    _previewsController.SetPreviewsPanelVisible(false);
    Models models = co_await FetchPreviewsAsync(token);
    // A newer refresh owns the list now: this one leaves the list alone.
    if (token.IsCancellationRequested()) co_return;
    _previewsController.UpdatePreviews(models);
    // Waits for the next Update with the panel still hidden, so the list is not shown in the same
    // step that fills it.
    co_await Platform::Yield(Platform::LoopStage::Update, token);
    _previewsController.SetPreviewsPanelVisible(true);
    UpdateUIState();
    ShowSpinner(false);
}

// A failed answer and a success without a mail list both end as an empty list. The refresh then
// carries on and shows the no-message state with both buttons off, instead of stopping halfway.
Task<NewInboxPreviewManager::Models> NewInboxPreviewManager::FetchPreviewsAsync(CancellationToken token) {
    auto response = co_await _net.InAppMailFindManyAsync(token);
    _previewModels = Models();
    if (token.IsCancellationRequested()) co_return Models();
    if (response.IsSuccess()) {
        const auto& mails = response.Data()->InAppMails;
        _previewModels = mails ? MapPreviews(*mails) : Models();
        // The vector is copied but its pointers are shared: a flag set later through
        // _previewModels is seen by whoever holds the returned list.
        co_return _previewModels;
    }
    // A failure may come without errors, so HasErrors is asked before front is read. Only the
    // first message is logged.
    if (response.HasErrors()) _log.Error(response.Errors()->front().Message);
    co_return Models();
}

NewInboxPreviewManager::Models NewInboxPreviewManager::MapPreviews(const std::vector<DTO::TcgApi::FInAppMailPreview>& previews) const {
    Models models;
    models.reserve(previews.size());
    for (const auto& preview : previews) models.push_back(MapPreview(preview));
    return models;
}

// Absent optional texts become empty strings, and the flags are taken over one for one. The uuid
// matters most, as the handlers below find models and lines by it. Content is not filled here and
// keeps its default.
NewInboxMailPreviewModelPtr NewInboxPreviewManager::MapPreview(const DTO::TcgApi::FInAppMailPreview& preview) const {
    auto model = std::make_shared<NewInboxMailPreviewModel>();
    model->Uuid = preview.Uuid.value_or("");
    model->TitleMail = preview.Title.value_or("");
    // An unknown key reads as the empty text: no sender shown rather than a key.
    model->From = preview.From ? _localization.Get(*preview.From) : std::string();
    model->CreateAtText = Service::NewInboxService::FormatDate(preview.CreatedAt);
    model->ExpireTimeTxt = preview.ExpireAt ? _service.ParseExpirationDate(*preview.ExpireAt) : std::string();
    model->IsRead = preview.Read;
    model->RewardClaimed = preview.RewardClaimed;
    model->Acknowledged = preview.Acknowledged;
    model->HasRewardsToClaim = preview.HasRewardsToClaim;
    model->HasAcknowledgements = preview.Hasacknowledgements;
    return model;
}

// Derives both buttons and the empty notice from the models, so it has to run after each change to
// them. Example: one read mail with nothing waiting and one unread mail with a reward. The first
// makes the list deletable and the second makes it claimable, so both buttons are on.
void NewInboxPreviewManager::UpdateUIState() {
    const bool any = !_previewModels.empty();
    const bool deletable = std::any_of(_previewModels.begin(), _previewModels.end(), [](const auto& model) { return !model->HasRewardsToClaim; });
    // An unread mail is enough even with nothing to collect, because the claim-all run also marks
    // the lines read.
    const bool claimable = std::any_of(_previewModels.begin(), _previewModels.end(), [](const auto& model) {
        return !model->IsRead || model->HasRewardsToClaim || model->HasAcknowledgements;
    });
    _previewsController.EnableTrash(any && deletable);
    _previewsController.EnableReadAll(any && claimable);
    _previewsController.EnableNoMessage(!any);
}

// The flags change on the local model without waiting for the server, so the line is redrawn at
// once. HasRewardsToClaim is left alone: a mail with a reward keeps its gift and full alpha until
// it is claimed, while one with only an acknowledgement loses its gift and fades on this click.
void NewInboxPreviewManager::OnPreviewClick(const NewInboxMailPreviewModelPtr& model) {
    if (!model) return;
    model->HasAcknowledgements = false;
    model->IsRead = true;
    _previewsController.UpdateEntry(model->Uuid);
    _service.SetCurrentSingleMail(model->Uuid);
    UpdateUIState();
}

void NewInboxPreviewManager::OnMailRemoved(const std::string& uuid) {
    auto found = std::find_if(_previewModels.begin(), _previewModels.end(), [&](const auto& model) { return model->Uuid == uuid; });
    // The model has to be gone before UpdateUIState counts the rest: removing the last mail
    // switches both buttons off and shows the empty notice. An unknown uuid erases nothing here.
    if (found != _previewModels.end()) _previewModels.erase(found);
    _previewsController.RemoveEntry(uuid);
    // The pool may have made new lines meanwhile (a resize): every line's clicks are taken again.
    _previewsController.UpdatePreviewClickEvents();
    UpdateUIState();
}

void NewInboxPreviewManager::OnMailClaimed(const std::string& uuid) {
    auto found = std::find_if(_previewModels.begin(), _previewModels.end(), [&](const auto& model) { return model->Uuid == uuid; });
    // A mail that is not in the list has no line to redraw and cannot change the buttons, so the
    // handler stops here.
    if (found == _previewModels.end()) return;
    _log.Error(FOUND_MODEL_LINE);
    (*found)->HasRewardsToClaim = false;
    (*found)->HasAcknowledgements = false;
    (*found)->RewardClaimed = true;
    // With both waiting flags cleared the gift disappears, and the line also takes the read look
    // if the mail was already read.
    _previewsController.UpdateEntry(uuid);
    UpdateUIState();
}

// Deletes nothing itself: the cancel entry has an empty action, and only the confirm entry starts
// the run.
void NewInboxPreviewManager::OnTrashButtonClick() {
    const std::string message =
        _localization.Get(DELETE_READ_KEY) + "\n\n" + _localization.Get(DELETE_READ_INFO_KEY);
    _popup.Display(message, _localization.Get(WARNING_KEY),
                   std::vector<Context::Popup::PopupButtonPair>{{_localization.Get(CANCEL_KEY), [] {}},
                                                                {_localization.Get(CONFIRM_KEY),
                                                                 // The popup outlives the inbox.
                                                                 Platform::WhileAlive(*this, [this] { OnConfirmDeleteAll(); })}});
}

void NewInboxPreviewManager::OnConfirmDeleteAll() {
    _deleteAllTokenSrc = CancellationTokenSourceExtensions::Renew(_deleteAllTokenSrc);
    DeleteAllReadMailsAsync(_deleteAllTokenSrc->Token()).Forget();
}

Task<> NewInboxPreviewManager::DeleteAllReadMailsAsync(CancellationToken token) {
    ShowSpinner(true);
    // The answer is not read: the refetch shows what the server kept. One answered after a newer
    // confirmation still refetches; the newer refetch cancels it.
    co_await _net.InAppMailDeleteReadMailsGQLAsync(token);
    // The refetch takes its token from the fetch source and not from the one used here, so a later
    // confirmation does not cancel it by renewing the delete source.
    UpdateMailPreviews();
    ShowSpinner(false);
}

// The read-all button starts the claim-all request; the lines become read as part of that run.
void NewInboxPreviewManager::OnReadAllButtonClick() {
    _claimAllTokenSrc = CancellationTokenSourceExtensions::Renew(_claimAllTokenSrc);
    OnClaimAllRewardsAvailableAsync(_claimAllTokenSrc->Token()).Forget();
}

Task<> NewInboxPreviewManager::OnClaimAllRewardsAvailableAsync(CancellationToken token) {
    ShowSpinner(true);
    auto response = co_await _net.InAppMailClaimAllRewardsAvailableAsync(token);
    // The token is checked again after the wait, so a run that was replaced or cancelled in the
    // meantime leaves the models and their lines alone.
    if (response.IsSuccess() && !token.IsCancellationRequested()) {
        // Success alone marks each listed mail; nothing is matched against the answer, which
        // serves only for the rewards to display.
        for (const auto& model : _previewModels) {
            model->IsRead = true;
            model->Acknowledged = true;
            model->HasAcknowledgements = false;
            model->HasRewardsToClaim = false;
            _previewsController.UpdateEntry(model->Uuid);
        }
        const auto& answer = *response.Data();
        std::vector<DTO::TcgApi::FGrantedReward> rewards;
        // Either list may be absent. Those present are joined with acknowledgments first: 2
        // acknowledgments and 3 rewards give a single display of 5.
        if (answer.Acknowledgments) rewards.insert(rewards.end(), answer.Acknowledgments->begin(), answer.Acknowledgments->end());
        if (answer.Rewards) rewards.insert(rewards.end(), answer.Rewards->begin(), answer.Rewards->end());
        // With nothing granted no display opens, as when the run only marked mails read. The
        // vector may be moved away because it is not used again.
        if (!rewards.empty()) _rewardService.DisplayRewardsAsync(std::move(rewards), token, true).Forget();
        UpdateUIState();
    }
    ShowSpinner(false);
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
