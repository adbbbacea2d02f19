#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Common::UI {
class CarouselDots;
}

namespace VMR::Core::Scenes::Transition::NewReward::UI {

class NewRewardWidget;

// The reward view of the overlay: one reward on a page of its own (its tile, its name and, for a blast, its
// unlock condition), or the recap page of every reward, the page dots, and the button over the whole overlay.
class NewRewardUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> RewardName;
        Platform::Handle<Platform::Text> UnlockCondition;
        Platform::Handle<Platform::Button> Btn;
        Platform::Handle<Platform::RectTransform> MainContainer;
        Platform::Handle<Platform::RectTransform> RewardMainContainer;
        Platform::Handle<Platform::RectTransform> RecapMainContainer;
        Platform::Handle<Platform::RectTransform> UnlockConditionContainer;
        Platform::Handle<Platform::RectTransform> RecapRewardContainer;
        Platform::Handle<NewRewardWidget> RecapRewardTemplate;
        Platform::Handle<NewRewardWidget> RewardWidget;
        Platform::Handle<Scenes::Common::UI::CarouselDots> Dots;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // The tile of the single-reward page.
    NewRewardWidget* RewardWidget() const;
    Scenes::Common::UI::CarouselDots* Dots() const;

    // Empty without a button.
    Platform::Observable<Platform::Unit> ClickEvent() const;
    void Show(bool show);
    void ClearRecap();
    // A new recap tile, shown, after the ones already there; none without a template or a container.
    NewRewardWidget* CreateRecapReward();
    void EnableSoloRewardContainer(bool enable);
    void EnableRecap(bool enable);
    void SetRewardName(const std::string& text);
    void EnableUnlockCondition(bool enable);
    void SetUnlockCondition(const std::string& text);

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // Created on first use.
    std::optional<std::vector<Platform::Handle<NewRewardWidget>>> _widgets;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
