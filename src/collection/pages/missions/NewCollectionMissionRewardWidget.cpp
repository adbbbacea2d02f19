/*
 * Drives one step of the mission track through part handles that may resolve to null. Init turns
 * clicks and long presses into the widget's two events, Set paints the state and records whether a
 * click may claim, and Claim and ChangeClaimState adjust that state later. Until Set has marked
 * the step claimable, a click raises nothing.
 */
#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

using namespace Platform;

namespace MissionStepParts {

// A part whose handle resolves to null is skipped, so the remaining parts still get their state.
void Show(const Handle<RectTransform>& part, bool show) {
    if (RectTransform* found = part.Get()) found->GetGameObject().SetActive(show);
}

}  // namespace MissionStepParts

using MissionStepParts::Show;

NewCollectionMissionRewardWidget::~NewCollectionMissionRewardWidget() {
    if (_clicks) _clicks->Dispose();
}

void NewCollectionMissionRewardWidget::Init() {
    // Dropping the earlier subscriptions first keeps a repeated Init from raising two claims for
    // one click.
    if (_clicks) _clicks->Dispose();
    _clicks = std::make_unique<CompositeDisposable>();
    Core::UI::Clickable* clickable = _parts.Clickable.Get();
    if (!clickable) return;
    _clicks->Add(clickable->LeftOrRightClickEvent().Subscribe([this](const Core::UI::ClickEvent&) {
        if (_isClaimable) _claim->OnNext(Unit{});
    }));
    _clicks->Add(clickable->ObservableLongPressEvent().Subscribe([this](const Unit&) {
        if (_reward) _showInfos->OnNext(_reward);
    }));
}

// A claimable step shows both the completed and the not-completed icon; a claimed one shows only
// the completed icon, a locked one only the other. The threshold is white while locked and black
// otherwise.
void NewCollectionMissionRewardWidget::Set(bool isClaimable, bool isClaimed, const std::string& threshold, const std::string& type,
                                           bool reverse) {
    if (Text* text = _parts.ThresholdText.Get()) {
        text->SetText(threshold);
        text->SetColor(isClaimable || isClaimed ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
    }
    if (Text* text = _parts.TypeText.Get()) text->SetText(type);
    Show(_parts.NotCompletedIcon, !isClaimed);
    Show(_parts.CompletedIcon, isClaimable || isClaimed);
    Show(_parts.ClaimableContainer, isClaimable);
    Show(_parts.ClaimedContainer, isClaimed);
    Show(_parts.LockedConnector, !isClaimable && !isClaimed);
    Show(_parts.ClaimableConnector, isClaimable);
    Show(_parts.ClaimedConnector, isClaimed);
    _isClaimable = isClaimable;
    // The mirroring negates the present values: a left padding of 12 becomes -12, and a second
    // call with reverse would bring it back to 12. Call it with reverse once per widget.
    if (!reverse) return;
    // Mirrored: the next step sits on the other side of the track.
    if (HorizontalLayoutGroup* layout = _parts.Layout.Get()) {
        RectOffset padding = layout->Padding();
        padding.Left = -padding.Left;
        layout->SetPadding(padding);
    }
    if (RectTransform* connector = _parts.ConnectorContainer.Get()) {
        Vector2 position = connector->AnchoredPosition();
        position.x = -position.x;
        connector->SetAnchoredPosition(position);
    }
}

// Swaps the two containers and closes the click gate without raising the claim event; a step that
// is not claimable is left as it was.
void NewCollectionMissionRewardWidget::Claim() {
    if (!_isClaimable) return;
    Show(_parts.ClaimedContainer, true);
    Show(_parts.ClaimableContainer, false);
    _isClaimable = false;
}

void NewCollectionMissionRewardWidget::ChangeClaimState(bool claimable) {
    Show(_parts.ClaimableContainer, claimable);
    _isClaimable = claimable;
}

void NewCollectionMissionRewardWidget::ShowReward(bool shown) { Show(_parts.RewardContainer, shown); }

void NewCollectionMissionRewardWidget::OnDestroy() {
    if (_clicks) _clicks->Dispose();
}

// Every handle in Parts is listed here, and a handle added there has to be added here too, or it
// is left out of the remapping.
void NewCollectionMissionRewardWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.ThresholdText, _parts.TypeText, _parts.RewardDisplayer, _parts.RewardContainer, _parts.Layout, _parts.NotCompletedIcon,
                 _parts.CompletedIcon, _parts.ClaimableContainer, _parts.ClaimedContainer, _parts.Clickable, _parts.ConnectorContainer,
                 _parts.ClaimableConnector, _parts.ClaimedConnector, _parts.LockedConnector);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
