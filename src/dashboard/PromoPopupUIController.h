#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/PanelContent.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// The promotion pack's popup: its name and description, a row of reward tiles with separators between
// them, and its first card shown whole.
class PromoPopupUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> BgButton;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::Button> ShopButton;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::GameObject> MainContainer;
        Platform::Handle<Platform::RectTransform> RewardContainer;
        Platform::Handle<Platform::RectTransform> SeparatorTemplate;
        Platform::Handle<Transition::NewReward::UI::NewRewardWidget> RewardTemplate;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> CardDisplayer;
    };
    void SetParts(Parts parts);
    // The background button and the container are the root's; the builder makes the rest under it when the
    // popup is first filled or shown.
    void DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder);
    // Makes the parts when they are still to be made.
    const Parts& GetParts() const;
    bool IsMade() const { return _content.IsMade(); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    Platform::Observable<Platform::Unit> CloseEvent() const;
    Platform::Observable<Platform::Unit> ShopEvent() const;
    void Show(bool state);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    // Tile, separator, tile...: the tiles alone are returned, in order.
    std::vector<Transition::NewReward::UI::NewRewardWidget*> CreateRewards(int count);
    void ClearRewards();
    // Tiles and separators, in creation order.
    const std::vector<Platform::Handle<Platform::GameObject>>& Widgets() const { return _widgets; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Parts& Made() const;
    void HideTemplates() const;
    // The buttons' clicks reach the events, which the manager follows from before the parts are made.
    void Follow(const Platform::Handle<Platform::Button>& button, const std::shared_ptr<Platform::Subject<Platform::Unit>>& event);

    mutable Core::UI::PanelContent<Parts> _content;
    std::shared_ptr<Platform::Subject<Platform::Unit>> _closeEvent = std::make_shared<Platform::Subject<Platform::Unit>>();
    std::shared_ptr<Platform::Subject<Platform::Unit>> _shopEvent = std::make_shared<Platform::Subject<Platform::Unit>>();
    Platform::CompositeDisposable _buttons;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<Platform::GameObject>> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
