/*
 * Shows one mail over the list. SetModel is the entry point: it opens or closes the container,
 * fills the texts, picks the buttons that fit the mail's state and rebuilds the row of rewards.
 * The rewards are copies of a template, thrown away and made anew at each call with a mail. Clicks
 * are only passed on as observables, so collecting and deleting happen elsewhere.
 */
#include "missions/inbox/NewInboxSingleMailController.h"

#include <algorithm>
#include <vector>

#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/inbox/NewInboxRewardPreviewWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

using namespace Platform;
using DTO::TcgCommon::RewardType;
using Logic::NewInboxSingleMailModel;

namespace InboxMailView {

Observable<Unit> ClicksOf(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

void ShowObject(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetTextOf(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace InboxMailView

void NewInboxSingleMailController::Awake() {
    // The template stays in the container as the source of the copies, but must not appear there
    // as an empty tile.
    if (auto* entry = _parts.RewardPreviewWidgetTemplate.Get()) entry->GetGameObject().SetActive(false);
}

Observable<Unit> NewInboxSingleMailController::BgButtonClickEvent() const { return InboxMailView::ClicksOf(_parts.BgButton); }
Observable<Unit> NewInboxSingleMailController::DeleteButtonClickEvent() const { return InboxMailView::ClicksOf(_parts.DeleteButton); }
Observable<Unit> NewInboxSingleMailController::CollectButtonClickEvent() const { return InboxMailView::ClicksOf(_parts.CollectButton); }
Observable<Unit> NewInboxSingleMailController::OpenRewardRecapButtonClickEvent() const {
    return InboxMailView::ClicksOf(_parts.RecapButton);
}

bool NewInboxSingleMailController::HasSomethingToCollect(const NewInboxSingleMailModel& model) {
    // Acknowledgements are settled by Acknowledged, both reward lists by RewardClaimed, and one
    // open group is enough. A mail whose acknowledgements are done but which has an unclaimed
    // potential reward still gives true; a mail with three empty lists gives false.
    return (!model.Acknowledgements.empty() && !model.Acknowledged) || (!model.PotentialRewards.empty() && !model.RewardClaimed) ||
           (!model.GrantedRewards.empty() && !model.RewardClaimed);
}

bool NewInboxSingleMailController::HasCardRecap(const NewInboxSingleMailModel& model) {
    // Null rewards are passed over, and an empty list gives false.
    return std::any_of(model.Acknowledgements.begin(), model.Acknowledgements.end(),
                       [](const auto& reward) { return reward && reward->Type == RewardType::SPECIFIC_CARDS; });
}

void NewInboxSingleMailController::SetModel(const ModelPtr& model) {
    // A null model closes the view and stops here; the old texts and tiles stay behind the hidden
    // container until the next mail replaces them.
    InboxMailView::ShowObject(_parts.Container.Get(), model != nullptr);
    if (!model) return;
    // The title reaches the label as plain text, whatever tags or brackets it holds.
    InboxMailView::SetTextOf(_parts.TitleText, Utils::RichTextEscape::Escape(model->Title));
    InboxMailView::SetTextOf(_parts.BodyMessageText, model->Content);
    InboxMailView::SetTextOf(_parts.ExpirationText, model->ExpirationText);
    InboxMailView::SetTextOf(_parts.CreatedAtText, model->CreatedAtText);
    // The two buttons occupy the same place, so they get opposite states: a mail can be deleted
    // from here only when nothing is left to collect.
    const bool collect = HasSomethingToCollect(*model);
    if (auto* button = _parts.CollectButton.Get()) button->GetGameObject().SetActive(collect);
    if (auto* button = _parts.DeleteButton.Get()) button->GetGameObject().SetActive(!collect);
    if (auto* button = _parts.RecapButton.Get()) button->GetGameObject().SetActive(HasCardRecap(*model));
    UpdateRewardPreviews(*model);
}

void NewInboxSingleMailController::UpdateRewardPreviews(const NewInboxSingleMailModel& model) {
    // The first fitting list wins and the lists are not merged. Acknowledgements come first,
    // whatever the claim state; then potential rewards while unclaimed, then granted ones once
    // claimed. With both reward lists filled, a claim therefore switches the row from potential to
    // granted.
    const NewInboxSingleMailModel::Rewards* shown = nullptr;
    if (!model.Acknowledgements.empty()) {
        shown = &model.Acknowledgements;
    } else if (!model.PotentialRewards.empty() && !model.RewardClaimed) {
        shown = &model.PotentialRewards;
    } else if (!model.GrantedRewards.empty() && model.RewardClaimed) {
        shown = &model.GrantedRewards;
    }
    RectTransform* container = _parts.RewardPreviewsContainer.Get();
    NewInboxRewardPreviewWidget* entryTemplate = _parts.RewardPreviewWidgetTemplate.Get();
    if (container) {
        // Collected first, destroyed after: the tree is not changed while it is walked.
        std::vector<GameObject*> previous;
        for (int i = 0; i < container->GetTransform().ChildCount(); ++i) {
            GameObject& child = container->GetTransform().GetChild(i).GetGameObject();
            // The template is a child as well and has to survive, or there would be nothing left
            // to copy for the next mail.
            if (!entryTemplate || &child != &entryTemplate->GetGameObject()) previous.push_back(&child);
        }
        // Destroyed at once and not later, so the old tiles are gone before the new ones join the
        // same row.
        for (GameObject* child : previous) Platform::DestroyImmediate(*child);
    }
    if (!shown) {
        // Runs after the clearing, so a mail without rewards also drops the tiles of the mail
        // before it.
        InboxMailView::ShowObject(_parts.RewardPreviewPanel.Get(), false);
        return;
    }
    InboxMailView::ShowObject(_parts.RewardPreviewPanel.Get(), true);
    if (container && entryTemplate) {
        for (const auto& reward : *shown) {
            // The instantiation service is used when there is one; otherwise the plain engine copy
            // keeps the row working. Both put the copy under the container.
            NewInboxRewardPreviewWidget& entry = _instantiation ? _instantiation->Instantiate(*entryTemplate, &container->GetTransform())
                                                                : Platform::Instantiate(*entryTemplate, &container->GetTransform());
            if (_reward) _reward->DisplayReward(reward, entry.RewardDisplayer());
            entry.SetModel(reward);
            entry.SetClaimed(model.RewardClaimed);
            // The copy comes from a template that Awake switched off, so it is turned on here,
            // after its reward, name and claimed mark are set.
            entry.GetGameObject().SetActive(true);
        }
    }
    InboxMailView::SetTextOf(_parts.RewardTitle, model.RewardTitle);
}

void NewInboxSingleMailController::RemapReferences(const ReferenceMap& map) {
    // The list names the handles one by one, so a new part has to be added here as well.
    map.RemapAll(_parts.Container, _parts.BgButton, _parts.TitleText, _parts.BodyMessageText, _parts.ExpirationText, _parts.CreatedAtText,
                 _parts.DeleteButton, _parts.CollectButton, _parts.RecapButton, _parts.RewardTitle, _parts.RewardPreviewPanel,
                 _parts.RewardPreviewWidgetTemplate, _parts.RewardPreviewsContainer);
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
