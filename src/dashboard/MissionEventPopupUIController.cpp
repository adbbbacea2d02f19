/*
 * Shows the event popup and lets its owner write to it before its panel exists. The text, rank and
 * spinner setters store each value in _shown and also write it to the parts at hand; once the
 * panel is made, ApplyShown writes the stored values again. SetParts and Make share one order:
 * follow the buttons, apply the stored values, then announce through _made so the owner can fill
 * the mission, reward and steps. Close, shop and leaderboard clicks pass through subjects that
 * exist independently of the panel, so they can be subscribed to early.
 */
#include "dashboard/MissionEventPopupUIController.h"

#include "cards/rewards/NewRewardWidget.h"
#include "dashboard/StepWidget.h"
#include "missions/daily/NewMissionWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

namespace MissionEventPopupParts {

// A missing button gives a default observable, so callers can subscribe without a test.
Observable<Unit> Clicks(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

// Like Write below, skips a part that is missing, which lets the setters run before the panel is
// made.
void Show(const Handle<RectTransform>& rect, bool state) {
    if (auto* live = rect.Get()) live->GetGameObject().SetActive(state);
}

void Write(const Handle<Text>& label, const std::string& text) {
    if (auto* live = label.Get()) live->SetText(text);
}

}  // namespace MissionEventPopupParts

void MissionEventPopupUIController::SetParts(Parts parts) {
    _content.Set(std::move(parts));
    Follow();
    ApplyShown();
    // Comes last, because listeners paint into the parts and expect the buttons and stored values
    // to be in place.
    _made->OnNext(Unit{});
}

// Nothing is followed or announced yet; that waits for Make. The root parts need to hold what is
// used before the first opening, such as OpenBtn and EventNotif.
void MissionEventPopupUIController::DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder) {
    _content.Defer(std::move(rootParts), builder);
}

void MissionEventPopupUIController::Make() {
    // Show(true) comes here every time. A false result means this call made nothing, so the
    // buttons are not followed and the panel is not announced again.
    if (!_content.Make(*this)) return;
    Follow();
    ApplyShown();
    _made->OnNext(Unit{});
}

void MissionEventPopupUIController::Follow() {
    // Drops the subscriptions to earlier parts; otherwise a button followed twice would forward
    // one click as two.
    _buttons.Clear();
    const Parts& parts = _content.Current();
    auto forward = [this](const Handle<Button>& button, const std::shared_ptr<Subject<Unit>>& event) {
        // The handler captures the subject itself, not the controller, so it shares ownership of
        // what it calls.
        if (auto* live = button.Get()) _buttons.Add(live->OnClickAsObservable().Subscribe([event](const Unit&) { event->OnNext(Unit{}); }));
    };
    forward(parts.CloseBtn, _closeClicks);
    forward(parts.ShopBtn, _shopClicks);
    forward(parts.LeaderboardBtn, _leaderboardClicks);
}

// Values that were never set are skipped, leaving the panel's own content there.
void MissionEventPopupUIController::ApplyShown() {
    const Parts& parts = _content.Current();
    // Start may have run before the panel was made.
    MissionEventPopupParts::Show(parts.SeparatorTemplate, false);
    if (auto* step = parts.StepTemplate.Get()) step->GetGameObject().SetActive(false);
    if (_shown.TitlePopup) MissionEventPopupParts::Write(parts.TitlePopupText, *_shown.TitlePopup);
    if (_shown.Title) MissionEventPopupParts::Write(parts.TitleText, *_shown.Title);
    if (_shown.Description) MissionEventPopupParts::Write(parts.DescriptionText, *_shown.Description);
    if (_shown.TimeRemaining) MissionEventPopupParts::Write(parts.TimeRemainingText, *_shown.TimeRemaining);
    // A flag is needed here because a null icon is a valid rank value and cannot stand for "not
    // set".
    if (_shown.HasRank) {
        if (auto* image = parts.RankIcon.Get()) {
            // Without a picture an image draws a blank square.
            image->GetGameObject().SetActive(_shown.RankIcon != nullptr);
            image->SetSprite(_shown.RankIcon);
        }
        MissionEventPopupParts::Write(parts.PointsText, _shown.Points);
        MissionEventPopupParts::Write(parts.RankText, _shown.Rank);
    }
    if (_shown.Spinner) {
        MissionEventPopupParts::Show(parts.Spinner, *_shown.Spinner);
        // The content group is invisible while the spinner runs and fully opaque afterwards.
        if (auto* group = parts.CGroup.Get()) group->SetAlpha(*_shown.Spinner ? 0.0f : 1.0f);
    }
}

// The templates serve as sources for copies and stay hidden themselves; CreateSteps activates each
// copy.
void MissionEventPopupUIController::Start() {
    const Parts& parts = _content.Current();
    MissionEventPopupParts::Show(parts.SeparatorTemplate, false);
    if (auto* step = parts.StepTemplate.Get()) step->GetGameObject().SetActive(false);
}

void MissionEventPopupUIController::OnDestroy() { _buttons.Dispose(); }

// Null while the panel has no such part, so callers test the result; the same goes for
// RewardWidget.
Mission::UI::NewMissionWidget* MissionEventPopupUIController::MissionWidget() const { return _content.Current().MissionWidget.Get(); }

Transition::NewReward::UI::NewRewardWidget* MissionEventPopupUIController::RewardWidget() const {
    return _content.Current().RewardWidget.Get();
}

Observable<Unit> MissionEventPopupUIController::CloseEvent() const {
    // BgBtn is read at the time of this call and must be among the parts by then, while CloseBtn
    // reaches the subject whenever its panel is made.
    return MissionEventPopupParts::Clicks(_content.Current().BgBtn).Merge(_closeClicks->AsObservable());
}

// Reads the button directly with no subject in between, so OpenBtn has to be a root part when the
// owner subscribes.
Observable<Unit> MissionEventPopupUIController::OpenEvent() const { return MissionEventPopupParts::Clicks(_content.Current().OpenBtn); }

Observable<Unit> MissionEventPopupUIController::ShopEvent() const { return _shopClicks->AsObservable(); }

Observable<Unit> MissionEventPopupUIController::LeaderboardEvent() const { return _leaderboardClicks->AsObservable(); }

void MissionEventPopupUIController::Show(bool state) {
    // Must come before the lookup below, since MainContainer may be one of the parts being made.
    // Hiding makes nothing.
    if (state) Make();
    MissionEventPopupParts::Show(_content.Current().MainContainer, state);
}

bool MissionEventPopupUIController::IsShown() const {
    auto* main = _content.Current().MainContainer.Get();
    // Without a container the popup counts as hidden.
    return main && main->GetGameObject().ActiveSelf();
}

void MissionEventPopupUIController::EnableEventBtn(bool state) {
    // This state and the notification's are not kept in _shown, so they reach the parts present at
    // the call and are not applied again later.
    if (auto* button = _content.Current().OpenBtn.Get()) button->GetGameObject().SetActive(state);
}

void MissionEventPopupUIController::EnableEventNotif(bool state) { MissionEventPopupParts::Show(_content.Current().EventNotif, state); }

void MissionEventPopupUIController::SetTitlePopup(const std::string& text) {
    // Stored as well as written: before the panel is made the write finds no label, and the stored
    // text is what ApplyShown uses. The next three setters work the same way.
    _shown.TitlePopup = text;
    MissionEventPopupParts::Write(_content.Current().TitlePopupText, text);
}

void MissionEventPopupUIController::SetTitle(const std::string& text) {
    _shown.Title = text;
    MissionEventPopupParts::Write(_content.Current().TitleText, text);
}

void MissionEventPopupUIController::SetDescription(const std::string& text) {
    _shown.Description = text;
    MissionEventPopupParts::Write(_content.Current().DescriptionText, text);
}

void MissionEventPopupUIController::SetTimeRemaining(const std::string& text) {
    _shown.TimeRemaining = text;
    MissionEventPopupParts::Write(_content.Current().TimeRemainingText, text);
}

void MissionEventPopupUIController::SetRank(std::shared_ptr<Sprite> icon, const std::string& points, const std::string& rank) {
    _shown.HasRank = true;
    _shown.RankIcon = icon;
    _shown.Points = points;
    _shown.Rank = rank;
    const Parts& parts = _content.Current();
    if (auto* image = parts.RankIcon.Get()) {
        // Without a picture an image draws a blank square.
        image->GetGameObject().SetActive(icon != nullptr);
        // Moved last, because the null test above still needs the pointer; _shown holds its own
        // copy.
        image->SetSprite(std::move(icon));
    }
    MissionEventPopupParts::Write(parts.PointsText, points);
    MissionEventPopupParts::Write(parts.RankText, rank);
}

void MissionEventPopupUIController::EnableSpinner(bool state) {
    _shown.Spinner = state;
    const Parts& parts = _content.Current();
    MissionEventPopupParts::Show(parts.Spinner, state);
    if (auto* group = parts.CGroup.Get()) group->SetAlpha(state ? 0.0f : 1.0f);
}

void MissionEventPopupUIController::ClearStep() {
    // The list holds steps and separators alike, so both go together; handles whose object is
    // already gone are skipped.
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) {
            // Out of the row's layout at once; the object itself goes at the frame's end.
            live->SetActive(false);
            Destroy(*live);
        }
    _widgets.clear();
}

std::vector<StepWidget*> MissionEventPopupUIController::CreateSteps(int count) {
    std::vector<StepWidget*> steps;
    const Parts& parts = _content.Current();
    auto* step = parts.StepTemplate.Get();
    auto* container = parts.StepContainer.Get();
    // Without the step template, the container or the instantiation service the result is empty,
    // so callers must go by its size, not by count.
    if (!step || !container || !_instantiation) return steps;
    auto* separator = parts.SeparatorTemplate.Get();
    for (int i = 0; i < count; ++i) {
        // A separator goes before every step but the first: a count of 3 makes step, separator,
        // step, separator, step. That is five objects in _widgets for ClearStep to remove, and
        // three pointers returned.
        if (i > 0 && separator) {
            GameObject& created = _instantiation->Instantiate(separator->GetGameObject(), container);
            created.SetActive(true);
            _widgets.emplace_back(&created);
        }
        StepWidget& created = _instantiation->Instantiate(*step, container);
        created.GetGameObject().SetActive(true);
        _widgets.emplace_back(&created.GetGameObject());
        steps.push_back(&created);
    }
    return steps;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
