#pragma once

#include <memory>

#include "missions/inbox/NewInboxSingleMailModel.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

class NewInboxRewardPreviewWidget;

// The single mail view over the list: texts, the reward strip and the collect, delete and recap buttons.
// The title is server text shown as plain text; the body is the server's rich text, shown as markup
// with no link opening attached.
class NewInboxSingleMailController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Button> BgButton;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> BodyMessageText;
        Platform::Handle<Platform::Text> ExpirationText;
        Platform::Handle<Platform::Text> CreatedAtText;
        Platform::Handle<Platform::Button> DeleteButton;
        Platform::Handle<Platform::Button> CollectButton;
        Platform::Handle<Platform::Button> RecapButton;
        Platform::Handle<Platform::Text> RewardTitle;
        Platform::Handle<Platform::GameObject> RewardPreviewPanel;
        Platform::Handle<NewInboxRewardPreviewWidget> RewardPreviewWidgetTemplate;
        Platform::Handle<Platform::RectTransform> RewardPreviewsContainer;
    };
    using ModelPtr = std::shared_ptr<const Logic::NewInboxSingleMailModel>;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    using InjectMethod = Platform::Deps<Services::Cards::RewardDisplayService, Services::Instantiation::InstantiationService>;
    void Construct(Services::Cards::RewardDisplayService& reward, Services::Instantiation::InstantiationService& instantiation) {
        _reward = &reward;
        _instantiation = &instantiation;
    }

    Platform::Observable<Platform::Unit> BgButtonClickEvent() const;
    Platform::Observable<Platform::Unit> DeleteButtonClickEvent() const;
    Platform::Observable<Platform::Unit> CollectButtonClickEvent() const;
    Platform::Observable<Platform::Unit> OpenRewardRecapButtonClickEvent() const;

    void SetModel(const ModelPtr& model);
    void UpdateRewardPreviews(const Logic::NewInboxSingleMailModel& model);

    // The rule of the collect button; the delete button shows exactly when it does not.
    static bool HasSomethingToCollect(const Logic::NewInboxSingleMailModel& model);
    static bool HasCardRecap(const Logic::NewInboxSingleMailModel& model);

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Cards::RewardDisplayService* _reward = nullptr;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
