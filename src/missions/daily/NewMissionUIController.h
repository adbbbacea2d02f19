/*
 * Gives the daily missions view a surface of plain setters and click streams: callers pass
 * finished texts, sprites, colours and fractions, and subscribe to the observables to learn what
 * was pressed. The scene objects come in through SetParts and the instantiation service through
 * Construct, so both belong before the first real use of the view. Mission tiles and separators
 * are made on demand, and each kind has its own list and its own clearing call. The current
 * progress is kept as a number beside the bar that shows it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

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

// The daily missions view: the group bar cut into one segment per point, its chest, the countdown, the
// mission tiles and the claim buttons. The reroll panel is built but no request drives it.
class NewMissionUIController : public Platform::Behaviour {
public:
    static constexpr std::string_view FILL_PROPERTY = "_Fill1";
    static constexpr float SWITCH_SECONDS = 0.3f;
    // For 120 points the step is ceil(120 / 50) = 3, which gives 40 segments and 39 separators, at
    // 3/120, 6/120 and so on up to 117/120. Up to 50 points the step is 1 and each point has its
    // own segment.
    static constexpr int MAX_SEGMENTS = 50;

    // A handle's Get can yield null, so code that uses a part tests the pointer first, as
    // NewMissionWidget does with its own parts.
    struct Parts {
        Platform::Handle<Platform::RectTransform> MissionContainer;
        Platform::Handle<NewMissionWidget> MissionTemplate;
        Platform::Handle<Platform::RectTransform> MissionMainContainer;
        Platform::Handle<Platform::Image> BarGroup;
        Platform::Handle<Platform::RectTransform> SeparatorContainer;
        Platform::Handle<Platform::RectTransform> SeparatorTemplate;
        Platform::Handle<Platform::Text> ProgressGroup;
        Platform::Handle<Platform::Image> Chest;
        Platform::Handle<Platform::Image> ChestMask;
        Platform::Handle<Platform::Image> LockIcon;
        Platform::Handle<Platform::Image> ClaimedIcon;
        Platform::Handle<Platform::Image> StateChestIcon;
        Platform::Handle<Platform::Text> StateChest;
        Platform::Handle<Platform::Text> TimeRemaining;
        Platform::Handle<Platform::Button> ClaimAllButton;
        Platform::Handle<Platform::CanvasGroup> ClaimAllGroup;
        Platform::Handle<Platform::Button> CollectGroupButton;
        Platform::Handle<Platform::Button> RerollButton;
        Platform::Handle<Platform::Button> CancelRerollButton;
        Platform::Handle<Platform::Button> ConfirmRerollButton;
        Platform::Handle<Platform::Text> ConfirmRerollText;
        Platform::Handle<Platform::CanvasGroup> RewardGroup;
        Platform::Handle<Platform::CanvasGroup> RerollGroup;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Editor-set tile backgrounds.
    std::shared_ptr<Platform::Sprite> DefaultBg;
    std::shared_ptr<Platform::Sprite> ClaimableBg;
    std::shared_ptr<Platform::Sprite> ClaimedBg;

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps only the address: the service is not owned and has to outlive its use here. The
    // parameter matches the type listed in InjectMethod, and the two have to change together.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    Platform::Observable<Platform::Unit> ClaimAllEvent() const;
    Platform::Observable<Platform::Unit> CollectEvent() const;
    Platform::Observable<Platform::Unit> RerollEvent() const;
    Platform::Observable<Platform::Unit> CancelRerollEvent() const;
    Platform::Observable<Platform::Unit> ConfirmRerollEvent() const;

    // Takes no mission data: the caller fills the returned tile through the tile's own setters.
    NewMissionWidget* CreateMission();
    void ClearWidgets();
    // One separator at each i / amount for i from 1 to amount − 1; none for an amount of 1 or less. Past
    // MAX_SEGMENTS points, one every ceil(amount / MAX_SEGMENTS) points.
    void CreateSeparators(int amount);
    void ClearSeparators();
    // Works on the same scale as the separators: 2 points out of 5 give 0.4, right on the second
    // separator at 2 / 5.
    void SetProgressBar(float fillAmount);
    float GetProgress() const { return _progress; }
    void SetProgressBarColor(Platform::Color color);
    void SetProgressGroup(const std::string& text);
    void SetTime(const std::string& text);
    void EnableCollectBtn(bool enable);
    void SetChestIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetChestState(std::shared_ptr<Platform::Sprite> icon, const std::string& text);
    void EnableChestMask(bool enable);
    void EnableClaimed(bool enable);
    void EnableLock(bool enable);
    void SetClaimAllInteractable(bool interactable);
    void SetConfirmRerollInteractable(bool interactable);
    void SetConfirmRerollText(const std::string& text);
    Platform::Task<> SwitchState(bool isRerolling, Platform::CancellationToken token);

    size_t MissionCount() const { return _missions.size(); }
    // Refers to the live list, so a caller should not hold it or its iterators across
    // CreateSeparators or ClearSeparators.
    const std::vector<Platform::Handle<Platform::RectTransform>>& Separators() const { return _separators; }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Null until Construct has run.
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<NewMissionWidget>> _missions;
    std::vector<Platform::Handle<Platform::RectTransform>> _separators;
    float _progress = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Mission::UI
