#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "shop/popups/NewShopSerieDetailsModel.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

class NewShopPityContainerWidget;

// The details of a series: its foil and normal pity cards and how many remain, with the reset and info
// buttons.
class NewShopSerieDetailsController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<NewShopPityContainerWidget> Foil;
        Platform::Handle<NewShopPityContainerWidget> Normal;
        Platform::Handle<Platform::Button> RefillButton;
        Platform::Handle<Platform::Button> InfoButton;
        Platform::Handle<Platform::Button> BackButton;
        Platform::Handle<Platform::Button> BackgroundButton;
        Platform::Handle<Platform::Text> RemainingText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Core::Services::Localization::LocalizationService>;
    void Construct(Core::Services::Localization::LocalizationService& localization) { _localization = &localization; }

    // None hides the popup.
    void Show(const NewShopSerieDetailsPtr& model);
    void SetVisible(bool visible);
    Platform::Observable<Platform::Unit> RefillEvent() const;
    Platform::Observable<Platform::Unit> InfoEvent() const;
    // The back button and the background.
    Platform::Observable<Platform::Unit> QuitEvent() const;

private:
    Parts _parts;
    Core::Services::Localization::LocalizationService* _localization = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
