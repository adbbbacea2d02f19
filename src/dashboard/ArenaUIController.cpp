/*
 * Drives the arena panel's view through the handles in its Parts: it slides the panel in and out,
 * reports button presses as observables, and creates and destroys the reward and deck tiles. Each
 * handle is checked before use, so a missing piece makes a call do nothing instead of failing.
 * Tiles are copied from templates and remembered in three lists, for ranked rewards, event rewards
 * and decks, which are cleared separately. It makes no decisions about content; its caller sets
 * the texts and chooses which containers are visible.
 */
#include "dashboard/ArenaUIController.h"

#include <algorithm>

#include "dashboard/ArenaRewardWidget.h"
#include "cards/DeckSelectionWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"
#include "ui/widgets/ExtendedScrollRect.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;
using Services::Matchmaking::DeckSelectionWidget;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace ArenaViewParts {

// A missing button gives a default observable, so callers can subscribe without checking.
Observable<Unit> ClicksOf(const Handle<Button>& handle) {
    if (auto* button = handle.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

void Activate(const Handle<RectTransform>& handle, bool state) {
    if (auto* rect = handle.Get()) rect->GetGameObject().SetActive(state);
}

// Handles whose object is already gone are skipped, and the list is emptied either way.
template <class T>
void DestroyAll(std::vector<Handle<T>>& widgets) {
    for (auto& widget : widgets)
        if (auto* live = widget.Get()) Platform::Destroy(live->GetGameObject());
    widgets.clear();
}

}  // namespace ArenaViewParts

// Stops a slide that is still running, because its steps call SlideTo on this object.
ArenaUIController::~ArenaUIController() { CancellationTokenSourceExtensions::CancelAndDispose(_animToken); }

// The templates are only there to be copied, so they are switched off and each copy is switched on
// when created.
void ArenaUIController::Awake() {
    if (auto* deck = _parts.DeckTemplate.Get()) deck->GetGameObject().SetActive(false);
    if (auto* reward = _parts.RewardTemplate.Get()) reward->GetGameObject().SetActive(false);
}

void ArenaUIController::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_animToken); }

// Every handle in Parts has to be listed here, or a copy of this component would go on pointing at
// the original's objects. DeckSpacing is a plain number and needs no mapping.
void ArenaUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.TitleMode, _parts.DescriptionMode, _parts.RankName, _parts.RankPoints, _parts.Bg, _parts.RankIcon, _parts.ScrollRect,
                 _parts.MainContainer, _parts.PanelContainer, _parts.RankContainer, _parts.DeckPanelContainer, _parts.NoDeckContainer,
                 _parts.DeckListContainer, _parts.RewardSpinner, _parts.DeckSpinner, _parts.RewardContainer, _parts.RewardEventContainer,
                 _parts.RewardTemplate, _parts.DeckContainer, _parts.DeckTemplate, _parts.BgBtn, _parts.CancelBtn, _parts.FightBtn,
                 _parts.NewDeckBtn, _parts.RankedObjects, _parts.EventObjects);
}

// Cancel and a press on the backdrop arrive as one event, so a subscriber can't tell them apart.
Observable<Unit> ArenaUIController::CancelEvent() const {
    return ArenaViewParts::ClicksOf(_parts.CancelBtn).Merge(ArenaViewParts::ClicksOf(_parts.BgBtn));
}
Observable<Unit> ArenaUIController::FightEvent() const { return ArenaViewParts::ClicksOf(_parts.FightBtn); }
Observable<Unit> ArenaUIController::NewDeckEvent() const { return ArenaViewParts::ClicksOf(_parts.NewDeckBtn); }

void ArenaUIController::Show(bool state) {
    // Each call gets a new token source, so opening during a closing slide makes the older slide
    // stop at its token check and leave the container alone.
    _animToken = CancellationTokenSourceExtensions::Renew(_animToken);
    ShowAsync(state, _animToken->Token()).Forget();
}

// Progress 0 is fully shown and 1 fully hidden. At 0.25 the pivot is 0.25, so three quarters of
// the panel's height is above the edge and the backdrop has three quarters of its shown alpha.
// Clamping keeps the alpha from going negative.
void ArenaUIController::SlideTo(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (auto* panel = _parts.PanelContainer.Get()) panel->SetPivot({panel->Pivot().x, p});
    if (auto* bg = _parts.Bg.Get()) {
        Color color = bg->GetColor();
        color.a = SHOWN_BACKDROP_ALPHA * (1.0f - p);
        bg->SetColor(color);
    }
}

Task<> ArenaUIController::ShowAsync(bool state, CancellationToken token) {
    // The backdrop ignores presses while the panel moves. Only a slide that runs to its end
    // enables it again.
    if (auto* bg = _parts.BgBtn.Get()) bg->SetInteractable(false);
    // The container must be active before the opening slide, or nothing would be seen moving. When
    // closing it is switched off only after the slide, for the same reason.
    if (state) ArenaViewParts::Activate(_parts.MainContainer, true);
    auto slide = Utils::Interpolation::Async([this](float p) { SlideTo(p); }, state ? 1.0f : 0.0f, state ? 0.0f : 1.0f, SLIDE_SECONDS,
                                             Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await slide;
    // A newer slide took over: its own end decides what stays active.
    if (token.IsCancellationRequested()) co_return;
    if (!state) ArenaViewParts::Activate(_parts.MainContainer, false);
    if (auto* bg = _parts.BgBtn.Get()) bg->SetInteractable(true);
}

// Shows one set of objects and hides the other, which matters because the ranked and event reward
// rows occupy the same place.
void ArenaUIController::EnableEvent(bool state) {
    for (auto& object : _parts.RankedObjects)
        if (auto* live = object.Get()) live->SetActive(!state);
    for (auto& object : _parts.EventObjects)
        if (auto* live = object.Get()) live->SetActive(state);
}

// Returns null when the template, the chosen row or the instantiation service is missing, so
// callers must check. The copy is recorded in the list that belongs to its row, which lets ranked
// and event rewards be cleared independently.
ArenaRewardWidget* ArenaUIController::CreateRewardWiget(bool isEvent) {
    auto* tile = _parts.RewardTemplate.Get();
    auto* parent = (isEvent ? _parts.RewardEventContainer : _parts.RewardContainer).Get();
    if (!tile || !parent || !_instantiation) return nullptr;
    ArenaRewardWidget& created = _instantiation->Instantiate(*tile, parent);
    created.GetGameObject().SetActive(true);
    (isEvent ? _rewardEventWidgets : _rewardWidgets).emplace_back(&created);
    return &created;
}

// Tiles are placed in the order of the calls, so callers must create them in the order of the deck
// list. Returns null under the same conditions as the reward tile.
DeckSelectionWidget* ArenaUIController::CreateDeckWidget() {
    auto* tile = _parts.DeckTemplate.Get();
    auto* parent = _parts.DeckContainer.Get();
    if (!tile || !parent || !_instantiation) return nullptr;
    DeckSelectionWidget& created = _instantiation->Instantiate(*tile, parent);
    // The count before this tile is added serves as its index: with a spacing of 438 the first
    // goes to 0 and the third to 876. Adding the tile to the list earlier would shift it by one
    // place.
    if (auto* rect = RectTransform::Of(&created.GetTransform()))
        rect->SetAnchoredPosition({static_cast<float>(_deckWidgets.size()) * _parts.DeckSpacing, 0});
    created.GetGameObject().SetActive(true);
    _deckWidgets.emplace_back(&created);
    return &created;
}

void ArenaUIController::ClearRewardWidgets() { ArenaViewParts::DestroyAll(_rewardWidgets); }
void ArenaUIController::ClearEventRewardWidgets() { ArenaViewParts::DestroyAll(_rewardEventWidgets); }
// Emptying the list also restarts placement at 0, so clear before listing the decks again.
void ArenaUIController::ClearDeckWidgets() { ArenaViewParts::DestroyAll(_deckWidgets); }

void ArenaUIController::SetTitleEvent(const std::string& text) {
    if (auto* label = _parts.TitleMode.Get()) label->SetText(text);
}
void ArenaUIController::SetDescription(const std::string& text) {
    if (auto* label = _parts.DescriptionMode.Get()) label->SetText(text);
}
void ArenaUIController::SetRankName(const std::string& text) {
    if (auto* label = _parts.RankName.Get()) label->SetText(text);
}
void ArenaUIController::SetRankPoints(const std::string& text) {
    if (auto* label = _parts.RankPoints.Get()) label->SetText(text);
}
void ArenaUIController::SetRankIcon(std::shared_ptr<Sprite> icon) {
    if (auto* image = _parts.RankIcon.Get()) image->SetSprite(std::move(icon));
}
void ArenaUIController::SetFightInteractable(bool interactable) {
    if (auto* button = _parts.FightBtn.Get()) button->SetInteractable(interactable);
}
void ArenaUIController::EnableDeckSpinner(bool state) { ArenaViewParts::Activate(_parts.DeckSpinner, state); }
void ArenaUIController::EnableRewardSpinner(bool state) { ArenaViewParts::Activate(_parts.RewardSpinner, state); }
void ArenaUIController::EnableRankContainer(bool state) { ArenaViewParts::Activate(_parts.RankContainer, state); }
// Parent of both the deck list and the no-deck notice, so neither is visible while this is off.
void ArenaUIController::EnableDeckPanel(bool state) { ArenaViewParts::Activate(_parts.DeckPanelContainer, state); }
// Doesn't touch the deck list, which fills the same area, so the caller has to set both.
void ArenaUIController::EnableNoDeck(bool state) { ArenaViewParts::Activate(_parts.NoDeckContainer, state); }
void ArenaUIController::EnableDeckList(bool state) { ArenaViewParts::Activate(_parts.DeckListContainer, state); }

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
