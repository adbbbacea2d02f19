/*
 * Declares the view side of the opponent's bar, which holds no game rules and only shows what it
 * is told. Whoever builds it hands over the widget handles with SetParts and the skin parameters
 * with SetSkins; after that, values are pushed in through the setters and clicks come out as
 * observables. The positions it returns serve as end points for attack effects. Widgets are held
 * through handles, so one that disappears turns its calls into no-ops.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Button;
class CancellationTokenSource;
class CancellationToken;
class CanvasGroup;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {
class PlaySkinsParameters;
struct PlaySkinParameters;
// An incomplete type is enough here for references and for the unique_ptr below; code that creates
// or reads the assets has to include the full definition.
struct PlaySkinAttackAssets;
struct PlaySkinBlastBarAssets;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {
class PlayAttackWidget;
class PlayAvatarWidget;
class PlayBlastBarWidget;
class PlayBumper;
class PlayChronoWidget;
class PlayTurnShadowWidget;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {

// The opponent's bar at the top of the HUD: avatar and name, hand size, power gauge with the blast
// dots, attack widget, chrono and turn shadow, and the buttons of the element wheel and the duel log.
class PlayHeaderController : public Platform::Behaviour {
public:
    using SkinParameters = Root::Parameters::Skins::PlaySkinParameters;
    using AttackAssets = Root::Parameters::Skins::PlaySkinAttackAssets;
    using BlastBarAssets = Root::Parameters::Skins::PlaySkinBlastBarAssets;

    // A handle may be left empty, in which case the matching setter does nothing and the matching
    // click observable stays silent.
    struct Parts {
        // Faded together by SetVisible; the bar's visibility is the state of these groups, not a
        // flag in this class.
        std::vector<Platform::Handle<Platform::CanvasGroup>> Groups;
        Platform::Handle<Platform::Button> HeptagramButton;
        Platform::Handle<Platform::Button> LogsButton;
        // No handler: built inactive.
        Platform::Handle<Platform::Button> SortButton;
        Platform::Handle<Platform::Text> OpponentNameText;
        Platform::Handle<Platform::Text> OpponentHandSizeText;
        Platform::Handle<Common::PlayBumper> HeptagramBumper;
        Platform::Handle<Common::PlayBumper> LogsBumper;
        Platform::Handle<Common::PlayBumper> SortBumper;
        Platform::Handle<Common::PlayAvatarWidget> Avatar;
        Platform::Handle<Common::PlayBlastBarWidget> BlastBar;
        Platform::Handle<Common::PlayAttackWidget> Attack;
        Platform::Handle<Common::PlayChronoWidget> Chrono;
        Platform::Handle<Common::PlayTurnShadowWidget> Shadow;
    };

    PlayHeaderController();
    ~PlayHeaderController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Keeps the address, not a copy, so the parameters must outlive this component.
    void SetSkins(const Root::Parameters::Skins::PlaySkinsParameters& skins) { _skins = &skins; }

    // Left and right clicks of the avatar and of the power gauge: the opponent's blast details.
    Platform::Observable<Core::UI::ClickEvent> BlastsEvent() const;
    Platform::Observable<Platform::Unit> HeptagramClickEvent() const;
    Platform::Observable<Platform::Unit> LogsClickEvent() const;

    // A new call replaces a fade in progress. With isAnimated false the change is made before the
    // call returns.
    void SetVisible(bool isVisible, bool isAnimated);
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    void SetHealth(int health, int maxHealth, int healthDiff);
    void SetPlayablePower(int power, int maxPower, int powerDiff);
    // The flag is optional and is handed to the gauge as it is, so an empty value reaches it as a
    // third case besides true and false.
    void SetBlastAvailable(int index, std::optional<bool> isAvailable);
    void SetBlastSprites(std::shared_ptr<Platform::Sprite> first, std::shared_ptr<Platform::Sprite> second,
                         std::shared_ptr<Platform::Sprite> third);
    void SetAttackSkin(const SkinParameters& skin, const AttackAssets& assets);
    void SetBlastBarSkin(const SkinParameters& skin, const BlastBarAssets& assets);
    // Shows the damage and, once skins and attack assets are set, the icon for its level.
    void SetAttack(int attack);
    void SetTurn(bool isOpponentsTurn);
    void SetShadowVisible(bool isVisible);
    // Shown as plain text: markup in a user name is escaped.
    void SetOpponentName(const std::string& name);
    void SetOpponentHandSize(int handSize);
    void BumpHeptagram();
    void BumpLogs();
    void SetChronoVisible(bool isVisible);
    void SetChronoPulsing(bool isPulsing);
    void SetChronoTime(float seconds);
    // Falls back to the position of the bar itself when the widget is missing, as
    // GetAttackPosition does.
    Platform::Vector3 GetAvatarPosition() const;
    Platform::Vector3 GetAttackPosition() const;
    Platform::Task<> ReadFramesSequenceAsync(Platform::CancellationToken token);

    // True from the first SetAttackSkin onwards, since nothing resets the assets afterwards.
    bool HasAttackAssets() const { return _attackAssets != nullptr; }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    // Not owned; null until SetSkins, and SetAttack then leaves the icon alone.
    const Root::Parameters::Skins::PlaySkinsParameters* _skins = nullptr;
    // Belongs to the latest animated SetVisible call. It is cancelled before another change and
    // when the component is destroyed.
    std::unique_ptr<Platform::CancellationTokenSource> _alphaToken;
    std::unique_ptr<AttackAssets> _attackAssets;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header
