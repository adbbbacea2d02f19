/*
 * Declares the tile that the missions view fills with one mission. A builder creates the objects
 * and hands them over once through SetParts; after that, callers use the setters and the two click
 * streams rather than the parts themselves. Reward tiles are the exception: the widget only
 * exposes their container and template, and whoever shows the rewards makes the tiles.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::Mission::UI {

// One mission tile: texts, gauge, claim button and claimed mark, and the reward tiles made from its template.
class NewMissionWidget : public Platform::Behaviour {
public:
    // Filled by BuildNewMissionWidget. These are handles to objects in the scene, and each entry
    // is also listed in RemapReferences.
    struct Parts {
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::Text> Completion;
        Platform::Handle<Platform::Image> Background;
        // Stretched by its right anchor.
        Platform::Handle<Platform::Image> Fill;
        Platform::Handle<Platform::GameObject> RerollContainer;
        Platform::Handle<Platform::GameObject> RerollFill;
        Platform::Handle<Platform::Button> RerollButton;
        Platform::Handle<Platform::Button> ClaimButton;
        Platform::Handle<Platform::GameObject> Claimed;
        Platform::Handle<Platform::RectTransform> RewardContainer;
        Platform::Handle<Transition::NewReward::UI::NewRewardWidget> RewardTemplate;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetCompletion(const std::string& text);
    // Expects a fraction from 0 to 1, for example 3 of 4 steps as 0.75; the matching text goes
    // through SetCompletion.
    void SetJauge(float fillAmount);
    void SetJaugeColor(Platform::Color color);
    void SetBackground(std::shared_ptr<Platform::Sprite> sprite);
    void SetClaimInteractable(bool interactable);
    void EnableClaimed(bool enable);
    void EnableReroll(bool enable);
    // Affects only the fill inside the reroll container, so it shows nothing while EnableReroll
    // has the container off.
    void EnableRerollFill(bool enable);
    Platform::Observable<Platform::Unit> ClaimEvent() const;
    Platform::Observable<Platform::Unit> RerollEvent() const;
    // Null when the handle has no target, and so is RewardTemplate: test both before making tiles.
    Platform::RectTransform* RewardContainer() const;
    Transition::NewReward::UI::NewRewardWidget* RewardTemplate() const;

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Mission::UI
