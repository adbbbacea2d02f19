/*
 * Declares the view half of the card-back feature: setters that push state into the scene and
 * streams that report clicks. Wiring comes first, through SetParts and SetInstantiation; after
 * that the manager subscribes to the three events and drives the display methods. The tile list is
 * the one state that grows here, filled by CreateCardBacks and emptied by Clear.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/models/CardBackModel.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class CardBackWidget;

// The deck's card back on the deck page and the panel listing every card back offered, with a preview of
// the one under consideration.
class NewCollectionCardBackController : public Platform::Behaviour {
public:
    // Scene objects the controller works on. Any handle may be unset, since each use checks what
    // Get returns.
    struct Parts {
        Platform::Handle<Platform::Button> CardBackBtn;
        Platform::Handle<Platform::Button> CardBackEditBtn;
        Platform::Handle<Platform::GameObject> DeckCardBackFilledContainer;
        Platform::Handle<Platform::Image> DeckCardBackImg;
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Transform> ContentParent;
        // Template for the tiles; it has to stay alive, as each rebuild copies it again.
        Platform::Handle<CardBackWidget> CardBackPrefab;
        Platform::Handle<Platform::Button> ConfirmButton;
        Platform::Handle<Platform::Image> CardBackPreviewImg;
        Platform::Handle<Platform::Text> CardBackName;
        Platform::Handle<Platform::Text> CardBackDesc;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Borrowed pointer, null until the manager's Initialize sets it; CreateCardBacks builds
    // nothing before that.
    void SetInstantiation(Services::Instantiation::InstantiationService* instantiation) { _instantiation = instantiation; }

    Platform::Observable<Platform::Unit> ShowCardBackPanelEvent() const;
    Platform::Observable<std::shared_ptr<CardBackModel>> SelectCardBackEvent() const { return _select.AsObservable(); }
    Platform::Observable<Platform::Unit> ConfirmCardBackEvent() const;

    void ShowPanelCardBack(bool show);
    void SetDeckCardBack(std::shared_ptr<Platform::Sprite> sprite);
    void SetData(std::shared_ptr<Platform::Sprite> art, const std::string& name, const std::string& desc);
    // Returns the controller's own list by reference, so a later Clear empties what the caller
    // sees.
    std::vector<Platform::Handle<CardBackWidget>>& CreateCardBacks(const std::vector<std::shared_ptr<CardBackModel>>& list);
    // A locked card back cannot be picked.
    void OnSelectCardBack(const std::shared_ptr<CardBackModel>& model);
    void Clear();
    // Handles may have stopped resolving, so test Get before using a tile.
    const std::vector<Platform::Handle<CardBackWidget>>& Tiles() const { return _cardBackWidgets; }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<CardBackWidget>> _cardBackWidgets;
    // Fed only by OnSelectCardBack, which has already dropped null and locked models.
    Platform::Subject<std::shared_ptr<CardBackModel>> _select;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
