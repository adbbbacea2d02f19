#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "ui/PanelContent.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Main::Mission::UI {
class NewMissionWidget;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class StepWidget;

// The live event's popup and its button on the home screen: the event's texts, countdown and rank, its
// exclusive reward, the mission in focus and the chain of step markers. It only shows; the event-mission
// manager decides what. It sits on the popup's root; the panel under it may be made at its first showing,
// and the texts, rank and spinner asked for before are given to it then.
class MissionEventPopupUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> MainContainer;
        Platform::Handle<Platform::RectTransform> Spinner;
        Platform::Handle<Platform::RectTransform> EventNotif;
        Platform::Handle<Platform::RectTransform> StepContainer;
        Platform::Handle<Platform::RectTransform> SeparatorTemplate;
        Platform::Handle<StepWidget> StepTemplate;
        Platform::Handle<Platform::CanvasGroup> CGroup;
        Platform::Handle<Platform::Button> BgBtn;
        Platform::Handle<Platform::Button> CloseBtn;
        Platform::Handle<Platform::Button> OpenBtn;
        Platform::Handle<Platform::Button> ShopBtn;
        Platform::Handle<Platform::Button> LeaderboardBtn;
        Platform::Handle<Platform::Image> RankIcon;
        Platform::Handle<Platform::Text> TitlePopupText;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> DescriptionText;
        Platform::Handle<Platform::Text> TimeRemainingText;
        Platform::Handle<Platform::Text> RankText;
        Platform::Handle<Platform::Text> PointsText;
        Platform::Handle<Mission::UI::NewMissionWidget> MissionWidget;
        Platform::Handle<Transition::NewReward::UI::NewRewardWidget> RewardWidget;
    };
    void SetParts(Parts parts);
    // The root's parts (the container, the shade's button) and the event button's; the builder makes the
    // panel under the root.
    void DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder);
    const Parts& GetParts() const { return _content.Current(); }
    bool IsMade() const { return _content.IsMade(); }
    // Makes the panel when it is still to be made; showing the popup does it.
    void Make();
    // Once the panel is made (at once for parts given whole): what the manager paints into it follows.
    Platform::Observable<Platform::Unit> MadeEvent() const { return _made->AsObservable(); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // The mission row's backgrounds by state.
    std::shared_ptr<Platform::Sprite> DefaultBg;
    std::shared_ptr<Platform::Sprite> ClaimableBg;
    std::shared_ptr<Platform::Sprite> ClaimedBg;

    Mission::UI::NewMissionWidget* MissionWidget() const;
    Transition::NewReward::UI::NewRewardWidget* RewardWidget() const;

    // The background merged with the close button.
    Platform::Observable<Platform::Unit> CloseEvent() const;
    Platform::Observable<Platform::Unit> OpenEvent() const;
    Platform::Observable<Platform::Unit> ShopEvent() const;
    Platform::Observable<Platform::Unit> LeaderboardEvent() const;

    void Show(bool state);
    bool IsShown() const;
    void EnableEventBtn(bool state);
    void EnableEventNotif(bool state);
    void SetTitlePopup(const std::string& text);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetTimeRemaining(const std::string& text);
    void SetRank(std::shared_ptr<Platform::Sprite> icon, const std::string& points, const std::string& rank);
    // The mission area is transparent while the spinner shows.
    void EnableSpinner(bool state);
    void ClearStep();
    // One separator before every step but the first.
    std::vector<StepWidget*> CreateSteps(int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The panel's buttons to their events, which exist from the start.
    void Follow();
    void ApplyShown();

    Core::UI::PanelContent<Parts> _content;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<Platform::GameObject>> _widgets;
    std::shared_ptr<Platform::Subject<Platform::Unit>> _made = std::make_shared<Platform::Subject<Platform::Unit>>();
    std::shared_ptr<Platform::Subject<Platform::Unit>> _closeClicks = std::make_shared<Platform::Subject<Platform::Unit>>();
    std::shared_ptr<Platform::Subject<Platform::Unit>> _shopClicks = std::make_shared<Platform::Subject<Platform::Unit>>();
    std::shared_ptr<Platform::Subject<Platform::Unit>> _leaderboardClicks = std::make_shared<Platform::Subject<Platform::Unit>>();
    Platform::CompositeDisposable _buttons;
    // The last of each asked for: a panel still to be made gets them when it is made.
    struct Shown {
        std::optional<std::string> TitlePopup;
        std::optional<std::string> Title;
        std::optional<std::string> Description;
        std::optional<std::string> TimeRemaining;
        bool HasRank = false;
        std::shared_ptr<Platform::Sprite> RankIcon;
        std::string Points;
        std::string Rank;
        std::optional<bool> Spinner;
    };
    Shown _shown;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
