/*
 * Declares the view that the deck list's manager drives: it hands out tiles copied from a
 * template, switches the overlays and exposes the two ways to make a deck as observables. The
 * scene builder supplies the UI elements through SetParts; for each layout the manager then clears
 * the tiles and asks for new ones. The view takes no deck models: the manager fills the widget
 * that CreateInstance gives back.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

class NewCollectionDeckWidget;

// The deck list's view: the list area with its count and tiles, the full-list notice and the new-deck
// choice with its two ways to make a deck.
class NewCollectionDeckSelectionController : public Platform::Behaviour {
public:
    // {0} takes the number of decks and {1} the player's limit, so 3 decks of 10 read "3 / 10".
    static constexpr std::string_view DECK_COUNT_FORMAT = "{0} / {1}";

    struct Parts {
        Platform::Handle<Platform::RectTransform> MainContainer;
        Platform::Handle<Platform::Text> DeckCountText;
        Platform::Handle<Platform::RectTransform> DeckListContainer;
        Platform::Handle<NewCollectionDeckWidget> DeckSelectionTemplate;
        Platform::Handle<Platform::RectTransform> DeckListIsFullContainer;
        Platform::Handle<Platform::Button> CloseDeckListIsFullButton;
        Platform::Handle<Platform::RectTransform> NewDeckChoiceContainer;
        Platform::Handle<Platform::Button> EmptyDeckButton;
        Platform::Handle<Platform::Button> AutoDeckButton;
        Platform::Handle<Platform::Button> BackButton;
    };
    NewCollectionDeckSelectionController() = default;
    NewCollectionDeckSelectionController(const NewCollectionDeckSelectionController&) = delete;
    // Disposes here as well as in OnDestroy, so the subscriptions end with whichever of the two
    // comes first.
    ~NewCollectionDeckSelectionController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // A copy of the template under the list, shown and appended to the tiles.
    NewCollectionDeckWidget* CreateInstance();
    void ClearDeckSelection();
    void HideAll();
    void ShowDeckChoice(bool show);
    void ShowDeckListIsFull(bool show);
    void SetDeckCount(const std::string& text);
    Platform::Observable<Platform::Unit> CreateEmptyDeckEvent() const;
    Platform::Observable<Platform::Unit> OpenAutoDeckEvent() const;
    // A reference to the view's own list, not a copy: what it holds changes with the next layout.
    const std::vector<Platform::Handle<NewCollectionDeckWidget>>& Tiles() const { return _tiles; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    std::vector<Platform::Handle<NewCollectionDeckWidget>> _tiles;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
