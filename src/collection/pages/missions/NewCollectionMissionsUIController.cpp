/*
 * Paints the set missions from a set model and hands button clicks out as observables; whether
 * something may be claimed is decided by its callers. Each part is reached through a handle that
 * is tested first, so a missing part is skipped rather than dereferenced. Awake hides the step
 * template, CreateWidget copies it into the step container and records the copy in _widgets, and
 * the calls that claim or flag steps later walk that list in creation order.
 */
#include "collection/pages/missions/NewCollectionMissionsUIController.h"

#include <algorithm>
#include <string>

#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/missions/NewCollectionMissionRewardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/CompositeFormat.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

using namespace Platform;

namespace MissionsViewParts {

template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

// For a missing button the caller still gets an observable, a default-constructed one with no
// button behind it.
Observable<Unit> Clicks(const Handle<Button>& part) {
    if (Button* found = part.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

void Enable(const Handle<Button>& part, bool state) {
    if (Button* found = part.Get()) found->SetInteractable(state);
}

void Count(const Handle<Text>& part, int count, int max, bool plain) {
    Text* text = part.Get();
    if (!text) return;
    // For 3 of 10 both formats read 3/10; the incomplete one also paints the 3 white through a
    // colour tag, so the label has to have rich text enabled.
    const std::string_view format = plain ? NewCollectionMissionsUIController::COUNT_FORMAT : NewCollectionMissionsUIController::INCOMPLETE_COUNT_FORMAT;
    text->SetText(Utils::CompositeFormat::Format(format, {std::to_string(count), std::to_string(max)}).value_or(""));
}

void FillOne(const Handle<Image>& part) {
    Image* image = part.Get();
    if (!image) return;
    // The rendered material and the image's own are both written, since the two getters can return
    // different objects. The property stays at 1 because the visible level comes from the anchor
    // that SetGaugeFill moves.
    if (const auto& material = image->MaterialForRendering()) material->SetFloat(NewCollectionMissionsUIController::FILL_PROPERTY, 1.0f);
    if (Material* material = image->GetMaterial()) material->SetFloat(NewCollectionMissionsUIController::FILL_PROPERTY, 1.0f);
}

}  // namespace MissionsViewParts

using MissionsViewParts::Show;

void NewCollectionMissionsUIController::Awake() {
    Show(_parts.StepTemplate, false);
    MissionsViewParts::FillOne(_parts.GaugeFill);
    MissionsViewParts::FillOne(_parts.GaugeFillEffect);
}

Observable<Unit> NewCollectionMissionsUIController::OnClaimGeneralEvent() const { return MissionsViewParts::Clicks(_parts.GeneralClaimButton); }
Observable<Unit> NewCollectionMissionsUIController::OnClaimFoilEvent() const { return MissionsViewParts::Clicks(_parts.FoilClaimButton); }
Observable<Unit> NewCollectionMissionsUIController::OnClaimGradeEvent() const { return MissionsViewParts::Clicks(_parts.GradeClaimButton); }
Observable<Unit> NewCollectionMissionsUIController::OnProfileEvent() const { return MissionsViewParts::Clicks(_parts.ProfileButton); }

void NewCollectionMissionsUIController::RefreshSetInfos(const NewCollectionSetModel& set) {
    // Foil and grade switch to the plain format when their reward is claimable, with an unset
    // optional counting as not claimable; the cards switch when the count equals the maximum.
    MissionsViewParts::Count(_parts.FoilCountText, set.FoilCount, set.FoilMaxCount, set.IsFoilClaimable.value_or(false));
    MissionsViewParts::Count(_parts.CardCountText, set.CardsCount, set.CardsMaxCount, set.CardsCount == set.CardsMaxCount);
    MissionsViewParts::Count(_parts.MaxGradeCountText, set.GradeCount, set.GradeMaxCount, set.IsMaxGradeClaimable.value_or(false));
    if (Image* box = _parts.BoxImage.Get()) box->SetSprite(set.BoxSprite);
    // The checks go by the counts alone, not by the claimable flags, and a maximum of zero with a
    // count of zero shows the check.
    Show(_parts.GeneralCheck, set.CardsCount >= set.CardsMaxCount);
    Show(_parts.FoilCheck, set.FoilCount >= set.FoilMaxCount);
    Show(_parts.GradeCheck, set.GradeCount >= set.GradeMaxCount);
    // In the scene built for this view the flag container holds the counters, the checks and the
    // foil and grade claim buttons, so a prestige set loses all of them at once.
    Show(_parts.FlagContainer, !set.IsPrestige);
    Show(_parts.SetContainer, true);
}

void NewCollectionMissionsUIController::SetGeneralClaimable(bool state) { MissionsViewParts::Enable(_parts.GeneralClaimButton, state); }
void NewCollectionMissionsUIController::SetFoilClaimable(bool state) { MissionsViewParts::Enable(_parts.FoilClaimButton, state); }
void NewCollectionMissionsUIController::SetGradeClaimable(bool state) { MissionsViewParts::Enable(_parts.GradeClaimButton, state); }

void NewCollectionMissionsUIController::SetGaugeFill(float fill) {
    const float clamped = std::clamp(fill, 0.0f, 1.0f);
    if (Image* gauge = _parts.GaugeFill.Get()) {
        auto& rect = static_cast<RectTransform&>(gauge->GetTransform());
        // Only the top anchor moves: at 0.25 the fill covers the lowest quarter of the gauge, 150
        // of its 600 units. The cast above relies on the image sitting on a RectTransform, as the
        // scene builder makes it.
        rect.SetAnchorMax({rect.AnchorMax().x, clamped});
    }
    Show(_parts.NextRewardEffect, clamped < 1.0f);
}

NewCollectionMissionRewardWidget* NewCollectionMissionsUIController::CreateWidget() {
    auto* source = _parts.StepTemplate.Get();
    auto* container = _parts.StepContainer.Get();
    // Without a template or a container nothing is recorded and the caller gets null, so the
    // result needs a test.
    if (!source || !container) return nullptr;
    NewCollectionMissionRewardWidget& widget = Instantiate(*source, container);
    widget.GetGameObject().SetActive(true);
    // The track climbs: each new step goes above the ones before.
    widget.GetTransform().SetAsFirstSibling();
    widget.Init();
    // The list keeps creation order while the siblings run the other way: index 0 is the first
    // widget made and the last sibling.
    _widgets.emplace_back(&widget);
    return &widget;
}

void NewCollectionMissionsUIController::OnClaimSucceed() {
    for (auto& handle : _widgets)
        if (auto* widget = handle.Get()) widget->Claim();
}

void NewCollectionMissionsUIController::ClearClaimableNotifications() {
    SetGeneralClaimable(false);
    SetFoilClaimable(false);
    SetGradeClaimable(false);
}

void NewCollectionMissionsUIController::UpdateRewardsClaimableState(const std::vector<bool>& flags) {
    // The shorter side ends the loop: with four widgets, flags 0 to 2 reach widgets 1 to 3 and a
    // fourth flag is dropped. Writing i + 1 on the left, not size() - 1 on the right, keeps an
    // empty list from wrapping round to a huge bound.
    for (size_t i = 0; i < flags.size() && i + 1 < _widgets.size(); ++i)
        if (auto* widget = _widgets[i + 1].Get()) widget->ChangeClaimState(flags[i]);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
