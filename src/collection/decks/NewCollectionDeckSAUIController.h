#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class CarouselController;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class DeckBlastLevelDetailsWidget;
class NewCollectionSAWidget;

// The blast selection panel: the carousel of blasts, the detail cards of their levels, the blast's name,
// and the confirm, cancel and close buttons.
class NewCollectionDeckSAUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Button> ConfirmButton;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::Button> CancelButton;
        Platform::Handle<Platform::Text> BlastName;
        Platform::Handle<DeckBlastLevelDetailsWidget> BlastWidgetTemplate;
        Platform::Handle<Platform::RectTransform> BlastInfosRect;
        // A carousel item: a NewCollectionSAWidget with a Clickable.
        Platform::Handle<NewCollectionSAWidget> Item;
        // The carousel's row.
        Platform::Handle<Platform::RectTransform> ParentScrollRect;
        Platform::Handle<Common::UI::CarouselController> Carousel;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ConfirmPanelSAEvent() const;
    // The cancel and the close button; a missing one is left out.
    Platform::Observable<Platform::Unit> ClosePanelSAEvent() const;
    void ShowPanelSA(bool value);
    void SetBlastName(const std::string& name);

protected:
    void Start() override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
