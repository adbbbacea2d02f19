/*
 * Runs the method panel: it passes on the clicks of its buttons and deck tile, shows or hides the
 * group, and fills the tile with a deck. Every part is reached through a handle and checked first,
 * so a missing part loses only its own function. The panel decides nothing itself; its owner
 * subscribes to the events and calls the setters.
 */
#include "matchmaking/lobby/preparation/view/LobbyMethodController.h"

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/DeckSelectionWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "ui/widgets/AnimatedCanvasGroup.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View {

using namespace Platform;

namespace {

// Resolves the button at the time of the call. Without one the caller gets a default observable,
// not a null to check.
Observable<Unit> LobbyMethodClicks(const Handle<Button>& button) {
    auto* live = button.Get();
    return live ? live->OnClickAsObservable() : Observable<Unit>();
}

}  // namespace

void LobbyMethodController::RemapReferences(const ReferenceMap& map) {
    // A copied panel starts with the source's handles, and the map gets each of them here to
    // replace. A handle added to Parts must be added to this list too.
    map.RemapAll(_parts.Group, _parts.Deck, _parts.VersusAiButton, _parts.CreateButton, _parts.JoinButton);
}

Observable<Unit> LobbyMethodController::VersusAiEvent() const { return LobbyMethodClicks(_parts.VersusAiButton); }
Observable<Unit> LobbyMethodController::CreateEvent() const { return LobbyMethodClicks(_parts.CreateButton); }
Observable<Unit> LobbyMethodController::JoinEvent() const { return LobbyMethodClicks(_parts.JoinButton); }
Observable<Unit> LobbyMethodController::DeckEvent() const {
    auto* deck = _parts.Deck.Get();
    return deck ? deck->ClickEvent() : Observable<Unit>();
}

bool LobbyMethodController::IsVisible() const {
    // A missing group counts as hidden.
    auto* group = _parts.Group.Get();
    return group && group->IsVisible();
}

Task<> LobbyMethodController::SetVisibleAwaitable(bool isVisible) {
    if (auto* group = _parts.Group.Get()) return group->ShowAwaitable(isVisible);
    return {};
}

void LobbyMethodController::SetButtonsInteractables(bool isInteractable) {
    for (auto* button : {_parts.VersusAiButton.Get(), _parts.CreateButton.Get(), _parts.JoinButton.Get()})
        if (button) button->SetInteractable(isInteractable);
}

Services::Cards::ArtworkDisplayerUI* LobbyMethodController::SetDeck(const std::string& name, int power,
                                                                    std::shared_ptr<Sprite> blastIcon,
                                                                    std::shared_ptr<Sprite> box,
                                                                    std::shared_ptr<Sprite> boxInfos) {
    auto* deck = _parts.Deck.Get();
    // Callers must check the result: without a tile nothing is set and there is no surface to draw
    // on.
    if (!deck) return nullptr;
    // A deck's name is the player's own text: never markup.
    deck->SetName(Utils::RichTextEscape::Escape(name));
    deck->SetPower(power);
    deck->SetBlast(std::move(blastIcon));
    // Clears the selected look each time, so a tile that is filled again does not keep it from the
    // deck before.
    deck->SetSelected(false);
    deck->SetBox(std::move(box));
    deck->SetInfo(std::move(boxInfos));
    return deck->GetDisplayer();
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::View
