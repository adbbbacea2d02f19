/*
 * Gathers the widgets of the bottom bar behind one view, so that callers set values and listen to
 * clicks without touching a widget themselves. PlayFooterManager drives it: it reads the duel
 * services, works out what to show and calls the setters, while clicks and hovers travel back to
 * it as observables. The widgets arrive through SetParts and the skins record through SetSkins.
 * Card selection has a state of its own here, a visibility from 0 to 1.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
class CanvasGroup;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {
class PlaySkinsParameters;
struct PlaySkinParameters;
struct PlaySkinAttackAssets;
struct PlaySkinBlastBarAssets;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {
class PlayAttackWidget;
class PlayAvatarWidget;
class PlayBlastBarWidget;
class PlayBlastButtonWidget;
class PlayChronoWidget;
class PlayTurnShadowWidget;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Discard {
class PlayFooterDiscardWidget;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer::Advantages {
class PlayFooterAdvantagesWidget;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {

// The player's bar at the bottom of the HUD: avatar, power gauge with the blast button, the attack
// widget that ends the turn, the chrono and the turn shadow; while a hand card is selected, the
// advantages panel and the discard zone take the avatar's and the attack's places.
class PlayFooterController : public Platform::Behaviour {
public:
    using SkinParameters = Root::Parameters::Skins::PlaySkinParameters;
    using AttackAssets = Root::Parameters::Skins::PlaySkinAttackAssets;
    using BlastBarAssets = Root::Parameters::Skins::PlaySkinBlastBarAssets;

    // One value for all the widgets, so that they are handed over in a single call. The handles
    // are looked up when needed.
    struct Parts {
        std::vector<Platform::Handle<Platform::CanvasGroup>> Groups;
        Platform::Handle<Common::PlayBlastBarWidget> BlastBar;
        Platform::Handle<Common::PlayBlastButtonWidget> BlastButton;
        Platform::Handle<Common::PlayAvatarWidget> Avatar;
        Platform::Handle<Common::PlayAttackWidget> Attack;
        Platform::Handle<Advantages::PlayFooterAdvantagesWidget> Advantages;
        Platform::Handle<Discard::PlayFooterDiscardWidget> Discard;
        Platform::Handle<Common::PlayChronoWidget> Chrono;
        Platform::Handle<Common::PlayTurnShadowWidget> Shadow;
    };

    // Defined out of line, like the destructor, because the unique_ptr members point to types that
    // are only declared here, and destroying them needs the full definitions.
    PlayFooterController();
    ~PlayFooterController() override;

    // Replaces the whole set: a handle left unset in the argument also overwrites the one stored
    // before.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // The record lives in the duel root's container, longer than the view.
    void SetSkins(const Root::Parameters::Skins::PlaySkinsParameters& skins) { _skins = &skins; }

    // Left clicks of the power gauge and of the blast button.
    Platform::Observable<Core::UI::ClickEvent> BlastLeftClickEvent() const;
    Platform::Observable<Core::UI::ClickEvent> BlastRightClickEvent() const;
    Platform::Observable<Platform::Unit> AttackClickEvent() const;
    Platform::Observable<Core::UI::ClickEvent> AvatarClickEvent() const;
    Platform::Observable<bool> DiscardHoverEvent() const;
    Platform::Observable<Platform::Unit> DiscardClickEvent() const;

    // The manager passes false for isAnimated when it sets the state at start-up, and true when
    // the duel starts or ends.
    void SetVisible(bool isVisible, bool isAnimated);
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    // healthDiff is signed, new minus old: going from 1000 to 800 passes -200. The first display
    // passes 0.
    void SetHealth(int health, int maxHealth, int healthDiff);
    void SetPlayablePower(int power, int maxPower, int powerDiff);
    // Shows what the power would become without a change of state. The manager ends a preview by
    // calling this again with the real power.
    void PreviewPlayablePower(int power, int maxPower, bool useMainFill);
    void SetPlayablePowerGain(int gain);
    void SetLootCharges(int current, int max);
    // The index runs from 0 to 2. An empty optional is a third value, distinct from false.
    void SetBlastAvailable(int index, std::optional<bool> isAvailable);
    // A null sprite stands for a slot without a blast, as for a player who has fewer than three.
    void SetBlastSprites(std::shared_ptr<Platform::Sprite> first, std::shared_ptr<Platform::Sprite> second,
                         std::shared_ptr<Platform::Sprite> third);
    void SetAttackSkin(const SkinParameters& skin, const AttackAssets& assets);
    void SetBlastBarSkin(const SkinParameters& skin, const BlastBarAssets& assets);
    void SetAttack(int attack);
    void SetTurn(bool isPlayersTurn);
    // The manager turns this off while an end-turn request is out, and on again when the request
    // fails or the player's turn comes.
    void SetAttackInteractable(bool isInteractable);
    void SetShadowVisible(bool isVisible);
    void SetCardSelected(bool isSelected);
    // Each sprite may be null. The manager calls this before SetCardSelected(true), so the panel
    // has its icons when it is asked to show.
    void SetAdvantages(std::shared_ptr<Platform::Sprite> positive, std::shared_ptr<Platform::Sprite> negative,
                       std::shared_ptr<Platform::Sprite> affinityFirst, std::shared_ptr<Platform::Sprite> affinitySecond);
    void SetDiscard(bool canDiscard, int gain, DTO::TcgCommon::DuelDiscardRessource gainUnit);
    void SetDiscardEmphasized(bool isEmphasized);
    void SetBlastButtonState(bool isOpened);
    void BumpAvatar();
    void BumpAttack();
    void BumpBlast();
    void SetChronoVisible(bool isVisible);
    void SetChronoPulsing(bool isPulsing);
    void SetChronoTime(float seconds);
    // Not const, unlike VortexPosition: the manager calls it after a resize or a new selection and
    // copies the returned point to the UI service.
    Platform::Vector3 UpdateVortexPosition();
    Platform::Vector3 VortexPosition() const;
    Platform::Vector3 GetAvatarPosition() const;
    Platform::Vector3 GetAttackPosition() const;
    Platform::Task<> ReadFramesSequenceAsync(Platform::CancellationToken token);

    // How far the bar has turned to its card-selected look, 0 to 1.
    float Visibility() const { return _visibility; }
    bool HasAttackAssets() const { return _attackAssets != nullptr; }

protected:
    void OnDestroy() override;

private:
    void ApplyVisibility(float visibility);
    // The raw pointers own nothing, so they should not be kept beyond the immediate use.
    std::vector<Platform::CanvasGroup*> Groups() const;

    Parts _parts;
    // Borrowed, and null until SetSkins is called.
    const Root::Parameters::Skins::PlaySkinsParameters* _skins = nullptr;
    // Three separate sources, so that cancelling one leaves work on the others running. Each is
    // null until it is created.
    std::unique_ptr<Platform::CancellationTokenSource> _selectionToken;
    std::unique_ptr<Platform::CancellationTokenSource> _alphaToken;
    std::unique_ptr<Platform::CancellationTokenSource> _discardToken;
    // Starts at 0, the look without a selected card.
    float _visibility = 0.0f;
    // Null until assets are stored, which is what HasAttackAssets tests.
    std::unique_ptr<AttackAssets> _attackAssets;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer
