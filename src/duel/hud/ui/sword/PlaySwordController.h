#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Camera;
class Canvas;
class CancellationTokenSource;
class RawImage;
class RenderTexture;
class CancellationToken;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlaySwordParameters;
namespace Skins {
struct PlaySkinParameters;
}
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {
class PlayHeaderController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {
class PlayFooterController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

class PlayAttackHolder;
struct PlayAttackHolderLevel;

// The end-of-turn attack: the attacker's frames, then its skin's sword shown at the attack widget, its
// own animation, a flight to the defender's avatar and the strike, with an impact and a camera shake.
// The strike always comes, and with it the defender's health change. The sword lives on a layer of its
// own that the scene camera leaves out; a camera following the scene camera draws it into a picture
// shown above the HUD while an attack runs, so neither bar hides it. The attacker's attack widget while
// the sword rises from it, and the defender's avatar while it flies in, are drawn by that camera on a
// plane near the sword's depth, so the sword passes before or behind them as it stands.
class PlaySwordController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlaySwordController";
    static constexpr float HIDE_SECONDS = 0.25f;
    // Flights and animations never outlast this many fixed steps.
    static constexpr int MAX_STEPS = 3000;
    static constexpr float SAME_POINT = 1e-5f;

    using ImpactCallback = std::function<void()>;

    struct Parts {
        Platform::Handle<Header::PlayHeaderController> Header;
        Platform::Handle<Footer::PlayFooterController> Footer;
        Platform::Handle<Platform::Transform> SwordsContainer;
        // The scene camera; the main camera when empty.
        Platform::Handle<Platform::Camera> Camera;
        Platform::Handle<Platform::Camera> SwordCamera;
        // Full screen, on a canvas sorted just above the HUD's.
        Platform::Handle<Platform::RawImage> SwordView;
        // The bars' attack widgets and avatars, each on a canvas of its own.
        Platform::Handle<Platform::Canvas> PlayerAttackCanvas;
        Platform::Handle<Platform::Canvas> PlayerAvatarCanvas;
        Platform::Handle<Platform::Canvas> OpponentAttackCanvas;
        Platform::Handle<Platform::Canvas> OpponentAvatarCanvas;
    };

    PlaySwordController();
    ~PlaySwordController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetParameters(const Root::Parameters::PlaySwordParameters& params) { _params = &params; }

    Platform::Task<> SetSkinAsync(const Root::Parameters::Skins::PlaySkinParameters& skin, bool isPlayer,
                                  Core::Services::Addressables::AddressablesService& addressables);
    void Attack(bool fromPlayer, int level, ImpactCallback impactCallback);
    void Stop();

    // A side's loaded swords, as a finished skin load leaves them.
    void SetHolder(bool isPlayer, std::unique_ptr<PlayAttackHolder> holder);
    bool HasSword(bool isPlayer) const { return (isPlayer ? _player : _opponent) != nullptr; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsSwordShown() const { return _swordShown; }
    PlayAttackHolderLevel* LevelOf(bool isPlayer, int level) const;

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Platform::Task<> SequenceAsync(bool fromPlayer, PlayAttackHolderLevel* level, Platform::Vector3 start, Platform::Vector3 end,
                                   Platform::CancellationToken token);
    Platform::Task<> OpponentTravelAsync(Platform::Vector3 start, Platform::Vector3 end, Platform::CancellationToken token);
    Platform::Task<> HideAsync(PlayAttackHolderLevel* level, float disableDelay, Platform::CancellationToken token);
    Platform::Task<> ImpactAsync(PlayAttackHolderLevel* level, Platform::Vector3 end, float endDelta, Platform::CancellationToken token);
    Platform::Vector3 WorldPoint(Platform::Vector3 screenPoint, const char* failure);
    void ShowSword();
    void HideSword();
    void FollowCamera();
    // On the sword camera's plane the delta before the point's distance from the scene camera.
    void ToCameraSpace(Platform::Canvas* canvas, Platform::Vector3 point, float delta);
    static void ToOverlay(Platform::Canvas* canvas);
    void RunPendingImpact();
    Platform::Camera* Cam();

    Parts _parts;
    const Root::Parameters::PlaySwordParameters* _params = nullptr;
    Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    ImpactCallback _impactCallback;
    std::unique_ptr<PlayAttackHolder> _player;
    std::unique_ptr<PlayAttackHolder> _opponent;
    std::shared_ptr<Platform::RenderTexture> _swordTexture;
    bool _isAttacking = false;
    bool _swordShown = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
