/*
 * Shows the home screen through handles, turns its buttons into click streams and moves a wrapping
 * carousel of game-mode cards. Each setter skips its part when the handle gives nothing, so a
 * screen built without that part still works. The cards live in _widgets in entry order:
 * CreateGamemodes fills the list, SelectIndex, MovePanels and AnimPanelAsync shift the pivots, and
 * ClearWidgets empties it. Those shifts end in SetPivotX, which wraps by the length of _widgets,
 * so the list must hold just the current set of cards.
 */
#include "dashboard/DashboardV2UIController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "dashboard/GamemodeWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"
#include "ui/pointer/Swippable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

namespace DashboardViewParts {

// A missing button yields a default observable, so callers can subscribe without testing for the
// button first.
Observable<Unit> ClicksOf(const Handle<Button>& handle) {
    if (auto* button = handle.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

void Activate(const Handle<GameObject>& handle, bool state) {
    if (auto* object = handle.Get()) object->SetActive(state);
}

void Write(const Handle<Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}

// Reads the colour back first so that only the opacity changes and the tint is kept.
void SetAlpha(Text& text, float alpha) {
    Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

}  // namespace DashboardViewParts

using DashboardViewParts::Activate;
using DashboardViewParts::ClicksOf;
using DashboardViewParts::Write;

// The template is only a source for copies; CreateGamemodes switches each copy on itself.
void DashboardV2UIController::Awake() {
    if (auto* card = _parts.GamemodeTemplate.Get()) card->GetGameObject().SetActive(false);
}

Observable<Unit> DashboardV2UIController::ArkEvent() const { return ClicksOf(_parts.MoreArkButton); }
Observable<Unit> DashboardV2UIController::MoreTokenEvent() const { return ClicksOf(_parts.TokenButton); }
Observable<Unit> DashboardV2UIController::MailEvent() const { return ClicksOf(_parts.MailButton); }
Observable<Unit> DashboardV2UIController::BurgerEvent() const { return ClicksOf(_parts.BurgerButton); }
Observable<Unit> DashboardV2UIController::ProfileEvent() const { return ClicksOf(_parts.ProfileButton); }
Observable<Unit> DashboardV2UIController::MissionEvent() const { return ClicksOf(_parts.MissionButton); }
Observable<Unit> DashboardV2UIController::LeaderboardEvent() const { return ClicksOf(_parts.LeaderboardButton); }
Observable<Unit> DashboardV2UIController::PlayEvent() const { return ClicksOf(_parts.PlayButton); }
Observable<Unit> DashboardV2UIController::LeftSwitchEvent() const { return ClicksOf(_parts.LeftButton); }
Observable<Unit> DashboardV2UIController::RightSwitchEvent() const { return ClicksOf(_parts.RightButton); }
Core::UI::Swippable* DashboardV2UIController::Swippable() const { return _parts.Swippable.Get(); }

void DashboardV2UIController::SetUsername(const std::string& text) { Write(_parts.Username, text); }
void DashboardV2UIController::SetLevel(int level) { Write(_parts.Level, std::to_string(level)); }
void DashboardV2UIController::SetTokenCount(const std::string& text) { Write(_parts.TokenCount, text); }
void DashboardV2UIController::SetArkCount(const std::string& text) { Write(_parts.ArkCount, text); }
void DashboardV2UIController::SetTitle(const std::string& title) { Write(_parts.Title, title); }
void DashboardV2UIController::SetMaintenanceText(const std::string& text) { Write(_parts.MaintenanceText, text); }

void DashboardV2UIController::SetTooltipData(const std::string& title, const std::string& description) {
    Write(_parts.TitleLevelTooltip, title);
    Write(_parts.DescriptionLevelTooltip, description);
}

void DashboardV2UIController::SetXpProgress(float fill) {
    if (auto* bar = _parts.XpBar.Get()) bar->SetFillAmount(fill);
}

void DashboardV2UIController::EnableMissionNotif(bool state) { Activate(_parts.MissionNotif, state); }
void DashboardV2UIController::EnableSuccessNotif(bool state) { Activate(_parts.SuccessNotif, state); }
void DashboardV2UIController::EnableMailNotif(bool state) { Activate(_parts.MailNotif, state); }
void DashboardV2UIController::EnableMaintenance(bool state) { Activate(_parts.MaintenanceContainer, state); }
void DashboardV2UIController::EnableChampion(bool state) { Activate(_parts.ChampionContainer, state); }

void DashboardV2UIController::EnableLeaderboard(bool state) {
    if (auto* button = _parts.LeaderboardButton.Get()) button->GetGameObject().SetActive(state);
}

void DashboardV2UIController::SetAvatar(std::shared_ptr<Sprite> sprite) {
    auto* avatar = _parts.Avatar.Get();
    if (!avatar) return;
    // The null test has to come before the move below, which leaves sprite empty.
    avatar->GetGameObject().SetActive(sprite != nullptr);
    avatar->SetSprite(std::move(sprite));
}

float DashboardV2UIController::Wrap(float pivotX, int count) {
    const float entries = static_cast<float>(count);
    if (pivotX > 1.5f) return pivotX - entries;
    if (pivotX < 1.5f - entries) return pivotX + entries;
    return pivotX;
}

// Changes only the horizontal pivot and keeps the vertical one. The wrap counts the entries of
// _widgets, including those whose card is already destroyed.
void DashboardV2UIController::SetPivotX(GamemodeWidget& card, float x) const {
    auto* rect = card.Rect();
    if (!rect) return;
    Vector2 pivot = rect->Pivot();
    pivot.x = Wrap(x, static_cast<int>(_widgets.size()));
    rect->SetPivot(pivot);
}

void DashboardV2UIController::ClearWidgets() {
    for (auto& card : _widgets)
        if (auto* live = card.Get()) Platform::Destroy(live->GetGameObject());
    // Dropping the handles as well resets the count that Wrap uses, so the next set of cards wraps
    // by its own size.
    _widgets.clear();
}

// Appends to the cards already present, so call ClearWidgets first to replace them. The result
// lists the live cards in the whole of _widgets, not just the new ones, and nothing is created
// without the template, the container or the injected service.
std::vector<GamemodeWidget*> DashboardV2UIController::CreateGamemodes(int count) {
    auto* card = _parts.GamemodeTemplate.Get();
    auto* container = _parts.GamemodeContainer.Get();
    if (card && container && _instantiation) {
        for (int i = 0; i < count; ++i) {
            GamemodeWidget& created = _instantiation->Instantiate(*card, container);
            // These starting pivots (0.5, 1.5, 2.5 and so on) are not wrapped; SelectIndex lays
            // the cards out around a chosen entry.
            if (auto* rect = created.Rect()) rect->SetPivot({static_cast<float>(i) + 0.5f, rect->Pivot().y});
            created.GetGameObject().SetActive(true);
            _widgets.emplace_back(created);
        }
    }
    std::vector<GamemodeWidget*> cards;
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) cards.push_back(live);
    return cards;
}

// Puts the chosen entry at 0.5 and later entries at falling pivots. With four cards and index 1
// the pivots are 1.5, 0.5, -0.5 and -1.5; with index 3 the first two come out as 3.5 and 2.5 and
// wrap to -0.5 and -1.5.
void DashboardV2UIController::SelectIndex(int index) {
    for (size_t position = 0; position < _widgets.size(); ++position)
        if (auto* live = _widgets[position].Get()) SetPivotX(*live, static_cast<float>(index) + 0.5f - static_cast<float>(position));
}

// A positive distance lowers the pivots and so moves the cards right: 800 units take a card from
// 0.5 to 0.0. Cards can rest between slots afterwards, until AnimPanelAsync brings them into one.
void DashboardV2UIController::MovePanels(float dist) {
    for (auto& card : _widgets)
        if (auto* live = card.Get(); live && live->Rect()) SetPivotX(*live, live->Rect()->Pivot().x - dist / DRAG_UNITS_PER_CARD);
}

// Destroyed cards are left out, so a position in the result matches the entry index only while all
// the cards are alive.
std::vector<float> DashboardV2UIController::CardPivots() const {
    std::vector<float> pivots;
    for (const auto& card : _widgets)
        if (auto* live = card.Get(); live && live->Rect()) pivots.push_back(live->Rect()->Pivot().x);
    return pivots;
}

void DashboardV2UIController::SetNavBtnInteractable(bool state) {
    if (auto* left = _parts.LeftButton.Get()) left->SetInteractable(state);
    if (auto* right = _parts.RightButton.Get()) right->SetInteractable(state);
}

void DashboardV2UIController::SetPlayInteractable(bool state) {
    if (auto* play = _parts.PlayButton.Get()) play->SetInteractable(state);
}

// Slides the cards by one slot, or into their slots, while the title cross-fades. Both button
// groups go off first, so that no click on them starts another move meanwhile.
Task<> DashboardV2UIController::AnimPanelAsync(AnimData data, CancellationToken token) {
    SetNavBtnInteractable(false);
    SetPlayInteractable(false);
    // Handles, not pointers: a rebuild may destroy cards while they slide.
    auto cards = std::make_shared<std::vector<std::pair<Handle<GamemodeWidget>, float>>>();
    // The starting pivots are recorded once, because each step computes from the start and not
    // from the wrapped pivot that the step before left behind.
    for (auto& card : _widgets)
        if (auto* live = card.Get(); live && live->Rect()) cards->emplace_back(card, live->Rect()->Pivot().x);
    const std::optional<bool> direction = data.first;
    Task<> title = SwitchTitleAsync(std::move(data.second), token);
    Utils::Interpolation::Progress progress = [this, cards, direction](float value) {
        const float p = std::clamp(value, 0.0f, 1.0f);
        for (auto& [card, start] : *cards) {
            auto* live = card.Get();
            if (!live) continue;
            // Without a direction a card goes to the middle of the slot it is in: 0.7 goes to 0.5
            // and 1.2 to 1.5.
            float target = std::floor(start) + 0.5f;
            // One slot to the right: 0.5 goes to -0.5. A card dragged to 0.7 also ends at -0.5, so
            // a partial drag still finishes on a slot.
            if (direction && *direction) target = std::floor(start - 1.0f) + 0.5f;
            // One slot to the left: 0.5 and 0.7 both go to 1.5.
            if (direction && !*direction) target = std::ceil(start + 1.0f) - 0.5f;
            // The target may lie outside the wrap range. With four cards, one going from 1.5 to
            // 2.5 jumps to the far right as soon as it passes 1.5 and ends at -1.5.
            SetPivotX(*live, start + p * (target - start));
        }
    };
    Task<> slide = Utils::Interpolation::Async(std::move(progress), 0.0f, 1.0f, ANIM_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic,
                                               token);
    // Both tasks are awaited before the buttons return, so neither the slide nor the fade is still
    // running when they do.
    co_await slide;
    co_await title;
    // A cancelled slide leaves the buttons off until a later one completes.
    if (token.IsCancellationRequested()) co_return;
    SetPlayInteractable(true);
    SetNavBtnInteractable(true);
}

// The second label takes over the old title at full opacity before the main one gets the new text
// at zero, so the swap itself is not seen. Without both labels nothing happens, and the title
// keeps its old text.
Task<> DashboardV2UIController::SwitchTitleAsync(std::string title, CancellationToken token) {
    auto* main = _parts.Title.Get();
    auto* second = _parts.Title2.Get();
    if (!main || !second) co_return;
    second->SetText(main->GetText());
    DashboardViewParts::SetAlpha(*second, 1.0f);
    main->SetText(std::move(title));
    DashboardViewParts::SetAlpha(*main, 0.0f);
    // Runs from 1 down to 0: at 0.25 the old title has a quarter of its opacity and the new one
    // three quarters. Handles are captured because the labels may be gone before the fade ends.
    Utils::Interpolation::Progress progress = [mainHandle = Handle<Text>(main), secondHandle = Handle<Text>(second)](float p) {
        if (auto* live = secondHandle.Get()) DashboardViewParts::SetAlpha(*live, p);
        if (auto* live = mainHandle.Get()) DashboardViewParts::SetAlpha(*live, 1.0f - p);
    };
    Task<> fade = Utils::Interpolation::Async(std::move(progress), 1.0f, 0.0f, TITLE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic,
                                              std::move(token));
    co_await fade;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
