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

Observable<Unit> Clicks(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

void Show(const Handle<RectTransform>& rect, bool state) {
    if (auto* live = rect.Get()) live->GetGameObject().SetActive(state);
}

void Write(const Handle<Text>& label, const std::string& text) {
    if (auto* live = label.Get()) live->SetText(text);
}

}  // namespace MissionEventPopupParts

void MissionEventPopupUIController::Start() {
    MissionEventPopupParts::Show(_parts.SeparatorTemplate, false);
    if (auto* step = _parts.StepTemplate.Get()) step->GetGameObject().SetActive(false);
}

Mission::UI::NewMissionWidget* MissionEventPopupUIController::MissionWidget() const { return _parts.MissionWidget.Get(); }

Transition::NewReward::UI::NewRewardWidget* MissionEventPopupUIController::RewardWidget() const { return _parts.RewardWidget.Get(); }

Observable<Unit> MissionEventPopupUIController::CloseEvent() const {
    return MissionEventPopupParts::Clicks(_parts.BgBtn).Merge(MissionEventPopupParts::Clicks(_parts.CloseBtn));
}

Observable<Unit> MissionEventPopupUIController::OpenEvent() const { return MissionEventPopupParts::Clicks(_parts.OpenBtn); }

Observable<Unit> MissionEventPopupUIController::ShopEvent() const { return MissionEventPopupParts::Clicks(_parts.ShopBtn); }

Observable<Unit> MissionEventPopupUIController::LeaderboardEvent() const { return MissionEventPopupParts::Clicks(_parts.LeaderboardBtn); }

void MissionEventPopupUIController::Show(bool state) { MissionEventPopupParts::Show(_parts.MainContainer, state); }

bool MissionEventPopupUIController::IsShown() const {
    auto* main = _parts.MainContainer.Get();
    return main && main->GetGameObject().ActiveSelf();
}

void MissionEventPopupUIController::EnableEventBtn(bool state) {
    if (auto* button = _parts.OpenBtn.Get()) button->GetGameObject().SetActive(state);
}

void MissionEventPopupUIController::EnableEventNotif(bool state) { MissionEventPopupParts::Show(_parts.EventNotif, state); }

void MissionEventPopupUIController::SetTitlePopup(const std::string& text) { MissionEventPopupParts::Write(_parts.TitlePopupText, text); }

void MissionEventPopupUIController::SetTitle(const std::string& text) { MissionEventPopupParts::Write(_parts.TitleText, text); }

void MissionEventPopupUIController::SetDescription(const std::string& text) { MissionEventPopupParts::Write(_parts.DescriptionText, text); }

void MissionEventPopupUIController::SetTimeRemaining(const std::string& text) {
    MissionEventPopupParts::Write(_parts.TimeRemainingText, text);
}

void MissionEventPopupUIController::SetRank(std::shared_ptr<Sprite> icon, const std::string& points, const std::string& rank) {
    if (auto* image = _parts.RankIcon.Get()) {
        // Without a picture an image draws a blank square.
        image->GetGameObject().SetActive(icon != nullptr);
        image->SetSprite(std::move(icon));
    }
    MissionEventPopupParts::Write(_parts.PointsText, points);
    MissionEventPopupParts::Write(_parts.RankText, rank);
}

void MissionEventPopupUIController::EnableSpinner(bool state) {
    MissionEventPopupParts::Show(_parts.Spinner, state);
    if (auto* group = _parts.CGroup.Get()) group->SetAlpha(state ? 0.0f : 1.0f);
}

void MissionEventPopupUIController::ClearStep() {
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
    auto* step = _parts.StepTemplate.Get();
    auto* container = _parts.StepContainer.Get();
    if (!step || !container || !_instantiation) return steps;
    auto* separator = _parts.SeparatorTemplate.Get();
    for (int i = 0; i < count; ++i) {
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
