#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "matchmaking/DeckSelectionModel.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
}
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}

namespace VMR::Core::Scenes::Transition::DeckSelection {

// Box and info pictures of one element, as placed in the scene.
struct NewDeckSelectionBoxAssets {
    DTO::TcgCommon::CardElement Element = DTO::TcgCommon::CardElement::AIR;
    std::shared_ptr<Platform::Sprite> Box;
    std::shared_ptr<Platform::Sprite> Info;
};

// The picker's view: one tile per deck under the list, made from the hidden template, and the no-deck text.
class DeckSelectionController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Services::Matchmaking::DeckSelectionWidget> Template;
        Platform::Handle<Platform::Text> NoDeckText;
        std::vector<NewDeckSelectionBoxAssets> Boxes;
    };

    DeckSelectionController() = default;
    DeckSelectionController(const DeckSelectionController& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The uuid of each tile click.
    Platform::Observable<std::string> ClickEvent() const { return _clickEvent.AsObservable(); }
    // Adds one tile and returns its art surface.
    Services::Cards::ArtworkDisplayerUI* Show(const Models::DeckSelectionModel& deck, bool isSelected);
    void EnableNoDeck(bool state);
    void Clear();
    std::shared_ptr<Platform::Sprite> GetBoxSprite(DTO::TcgCommon::CardElement element) const;
    std::shared_ptr<Platform::Sprite> GetInfoSprite(DTO::TcgCommon::CardElement element) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::Subject<std::string> _clickEvent;
    Platform::CompositeDisposable _tileClicks;
    std::optional<std::vector<Platform::Handle<Services::Matchmaking::DeckSelectionWidget>>> _widgets;
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
