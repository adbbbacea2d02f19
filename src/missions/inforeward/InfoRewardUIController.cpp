/*
 * Fills and switches the parts of the reward detail panel as its callers ask; which parts show is
 * their choice. Awake wires the background button and hides the entry templates, the Create
 * methods then put active copies of those templates into their sections and record each copy in
 * that section's list. ClearOutcome takes the recorded copies away again, so it belongs before a
 * refill. A missing part makes a call do nothing or return null.
 */
#include "missions/inforeward/InfoRewardUIController.h"

#include "cards/rewards/NewRewardWidget.h"
#include "missions/inforeward/GradeStatWidget.h"
#include "missions/inforeward/RankWidget.h"
#include "missions/inforeward/StatWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

using namespace Platform;

namespace {

// A part that was never placed, or is gone by now, is skipped, so callers need no check of their
// own.
void ShowInfoRewardPart(const Handle<GameObject>& object, bool show) {
    if (GameObject* target = object.Get()) target->SetActive(show);
}

// Turns off the template object itself; Create copies it later and turns on the copy, not the
// template.
template <class W>
void HideInfoRewardTemplate(const InfoRewardUIController::Section<W>& section) {
    if (W* entry = section.Template.Get()) entry->GetGameObject().SetActive(false);
}

}  // namespace

// Null when the tile is missing, so the caller has to check before it draws a reward.
NewReward::UI::NewRewardWidget* InfoRewardUIController::RewardDisplayer() const { return _parts.RewardDisplayer.Get(); }

void InfoRewardUIController::Awake() {
    if (Button* button = _parts.BgBtn.Get()) button->OnClick().AddListener([this] { OnClickBg(); });
    HideInfoRewardTemplate(_parts.Rarity);
    HideInfoRewardTemplate(_parts.Advancement);
    HideInfoRewardTemplate(_parts.State);
    HideInfoRewardTemplate(_parts.Rank);
    HideInfoRewardTemplate(_parts.Grade);
    HideInfoRewardTemplate(_parts.Season);
}

// Raises the event and changes nothing on the panel; hiding it is up to the subscribers.
void InfoRewardUIController::OnClickBg() { _hideEvent.OnNext({}); }

void InfoRewardUIController::SetAlpha(float alpha) {
    if (CanvasGroup* group = _parts.CGroup.Get()) group->SetAlpha(alpha);
}

void InfoRewardUIController::SetSubTitle(const std::string& text) {
    if (Text* subTitle = _parts.SubTitle.Get()) subTitle->SetText(text);
}

void InfoRewardUIController::EnableRewardInfo(bool show) { ShowInfoRewardPart(_parts.Container, show); }
void InfoRewardUIController::EnableDescription(bool show) { ShowInfoRewardPart(_parts.DescriptionContainer, show); }
void InfoRewardUIController::EnableOutcome(bool show) { ShowInfoRewardPart(_parts.OutcomeContainer, show); }
// The section switches act on MainContainer, not on Container, which parents the entries. Hiding a
// section therefore keeps its entries until ClearOutcome.
void InfoRewardUIController::EnableRarityStat(bool show) { ShowInfoRewardPart(_parts.Rarity.MainContainer, show); }
void InfoRewardUIController::EnableAdvancementStat(bool show) { ShowInfoRewardPart(_parts.Advancement.MainContainer, show); }
void InfoRewardUIController::EnableStateStat(bool show) { ShowInfoRewardPart(_parts.State.MainContainer, show); }
void InfoRewardUIController::EnableRankStat(bool show) { ShowInfoRewardPart(_parts.Rank.MainContainer, show); }
void InfoRewardUIController::EnableGradeStat(bool show) { ShowInfoRewardPart(_parts.Grade.MainContainer, show); }
void InfoRewardUIController::EnableSeasonStat(bool show) { ShowInfoRewardPart(_parts.Season.MainContainer, show); }

// Returns null when the template, the container or the instantiation service is missing. The
// caller may fill the returned entry but does not own it: Clear destroys it.
template <class W>
W* InfoRewardUIController::Create(const Section<W>& section, std::vector<Handle<W>>& widgets) {
    W* entryTemplate = section.Template.Get();
    RectTransform* container = section.Container.Get();
    if (!entryTemplate || !container || !_instantiation) return nullptr;
    W& entry = _instantiation->Instantiate(*entryTemplate, container);
    // The template was turned off in Awake, so its copy has to be turned on here to be seen.
    entry.GetGameObject().SetActive(true);
    // Recorded as a handle, so that Clear can tell an entry that has gone in the meantime.
    widgets.emplace_back(&entry);
    return &entry;
}

StatWidget* InfoRewardUIController::CreateRarityWidget() { return Create(_parts.Rarity, _rarityWidgets); }
StatWidget* InfoRewardUIController::CreateAdvancementWidget() { return Create(_parts.Advancement, _advancementWidgets); }
StatWidget* InfoRewardUIController::CreateStateWidget() { return Create(_parts.State, _stateWidgets); }
RankWidget* InfoRewardUIController::CreateRankWidget() { return Create(_parts.Rank, _rankWidgets); }
GradeStatWidget* InfoRewardUIController::CreateGradeWidget() { return Create(_parts.Grade, _gradeWidgets); }
StatWidget* InfoRewardUIController::CreateSeasonWidget() { return Create(_parts.Season, _seasonWidgets); }

template <class W>
void InfoRewardUIController::Clear(std::vector<Handle<W>>& widgets) {
    for (const Handle<W>& widget : widgets) {
        W* entry = widget.Get();
        if (!entry) continue;
        // Out of the layout at once: the destroy itself waits for the end of the frame, after the layout.
        entry->GetGameObject().SetActive(false);
        Destroy(entry->GetGameObject());
    }
    // The handles go at once, although the objects last until the end of the frame: entries
    // created right after this start a fresh list.
    widgets.clear();
}

// Empties the six sections without hiding them. A section added to Parts needs its own line here,
// in Awake and in RemapReferences.
void InfoRewardUIController::ClearOutcome() {
    Clear(_rarityWidgets);
    Clear(_advancementWidgets);
    Clear(_stateWidgets);
    Clear(_rankWidgets);
    Clear(_gradeWidgets);
    Clear(_seasonWidgets);
}

void InfoRewardUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.RewardDisplayer, _parts.Container, _parts.BgBtn, _parts.CGroup, _parts.SubTitle, _parts.OutcomeContainer,
                 _parts.DescriptionContainer);
    // Generic because the sections differ in widget type, and by reference so that the handles in
    // _parts change rather than those of a copy.
    auto remap = [&map](auto& section) { map.RemapAll(section.MainContainer, section.Container, section.Template); };
    remap(_parts.Rarity);
    remap(_parts.Advancement);
    remap(_parts.State);
    remap(_parts.Rank);
    remap(_parts.Grade);
    remap(_parts.Season);
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
