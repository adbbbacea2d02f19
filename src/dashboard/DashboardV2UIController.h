#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::UI {
class Swippable;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class GamemodeWidget;

// The home screen's view: the player's name, level, experience and avatar, the currencies, the dots,
// the system-message banner, the champion video's surface, the buttons, and the game-mode carousel whose
// cards sit by their horizontal pivot (0.5 is the selected slot, each +1 one card to the left).
class DashboardV2UIController : public Platform::Behaviour {
public:
    static constexpr float ANIM_SECONDS = 0.4f;
    static constexpr float TITLE_SECONDS = 0.35f;
    // A drag this long moves the cards by one card.
    static constexpr float DRAG_UNITS_PER_CARD = 1600.0f;

    // Direction true brings the previous entry in from the left, false the next from the right; none
    // snaps the cards into their nearest slots.
    using AnimData = std::pair<std::optional<bool>, std::string>;

    struct Parts {
        Platform::Handle<Platform::GameObject> MissionNotif;
        Platform::Handle<Platform::GameObject> SuccessNotif;
        Platform::Handle<Platform::GameObject> MailNotif;
        Platform::Handle<Platform::GameObject> MaintenanceContainer;
        Platform::Handle<Platform::Text> MaintenanceText;
        Platform::Handle<Platform::GameObject> ChampionContainer;
        Platform::Handle<Platform::RawImage> VideoRenderer;
        Platform::Handle<Platform::Image> Avatar;
        Platform::Handle<Platform::Image> XpBar;
        Platform::Handle<Platform::Text> Username;
        Platform::Handle<Platform::Text> Level;
        Platform::Handle<Platform::Text> TokenCount;
        Platform::Handle<Platform::Text> ArkCount;
        Platform::Handle<Platform::Text> TitleLevelTooltip;
        Platform::Handle<Platform::Text> DescriptionLevelTooltip;
        Platform::Handle<Platform::Button> MoreArkButton;
        Platform::Handle<Platform::Button> TokenButton;
        Platform::Handle<Platform::Button> MailButton;
        Platform::Handle<Platform::Button> BurgerButton;
        Platform::Handle<Platform::Button> ProfileButton;
        Platform::Handle<Platform::Button> MissionButton;
        Platform::Handle<Platform::Button> LeaderboardButton;
        Platform::Handle<Platform::Button> LeftButton;
        Platform::Handle<Platform::Button> RightButton;
        Platform::Handle<Platform::Button> PlayButton;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Title2;
        Platform::Handle<Platform::RectTransform> GamemodeContainer;
        Platform::Handle<GamemodeWidget> GamemodeTemplate;
        Platform::Handle<Core::UI::Swippable> Swippable;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    Platform::Observable<Platform::Unit> ArkEvent() const;
    Platform::Observable<Platform::Unit> MoreTokenEvent() const;
    Platform::Observable<Platform::Unit> MailEvent() const;
    Platform::Observable<Platform::Unit> BurgerEvent() const;
    Platform::Observable<Platform::Unit> ProfileEvent() const;
    Platform::Observable<Platform::Unit> MissionEvent() const;
    Platform::Observable<Platform::Unit> LeaderboardEvent() const;
    Platform::Observable<Platform::Unit> PlayEvent() const;
    Platform::Observable<Platform::Unit> LeftSwitchEvent() const;
    Platform::Observable<Platform::Unit> RightSwitchEvent() const;
    Core::UI::Swippable* Swippable() const;

    void SetUsername(const std::string& text);
    void SetLevel(int level);
    void SetTokenCount(const std::string& text);
    void SetArkCount(const std::string& text);
    void SetTitle(const std::string& title);
    void SetMaintenanceText(const std::string& text);
    void SetTooltipData(const std::string& title, const std::string& description);
    void SetXpProgress(float fill);
    void EnableMissionNotif(bool state);
    void EnableSuccessNotif(bool state);
    void EnableMailNotif(bool state);
    void EnableMaintenance(bool state);
    void EnableChampion(bool state);
    void EnableLeaderboard(bool state);
    // Shows the avatar image only with a sprite.
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);

    // The wrap rule of the carousel: a card further left than one slot goes round to the right end, and
    // one further right than the last slot comes round to the left; exactly at the last slot it stays.
    static float Wrap(float pivotX, int count);

    void ClearWidgets();
    std::vector<GamemodeWidget*> CreateGamemodes(int count);
    void SelectIndex(int index);
    void MovePanels(float dist);
    Platform::Task<> AnimPanelAsync(AnimData data, Platform::CancellationToken token);
    Platform::Task<> SwitchTitleAsync(std::string title, Platform::CancellationToken token);
    void SetNavBtnInteractable(bool state);
    void SetPlayInteractable(bool state);
    // The cards' pivots x, in entry order.
    std::vector<float> CardPivots() const;

protected:
    void Awake() override;

private:
    void SetPivotX(GamemodeWidget& card, float x) const;

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<GamemodeWidget>> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
