/*
 * Turns taps into view changes: the art button flips the name panel and the quit button runs the
 * close callbacks. Start attaches both, so SetParts must come first. Parts are reached through
 * handles that are checked before use, and a missing one is skipped.
 */
#include "overlays/zoom/ZoomUIController.h"

#include "cards/display/ArtworkDisplayerUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Zoom {

using namespace Platform;

// Null when the handle holds no live object, so callers must check.
Services::Cards::ArtworkDisplayerUI* ZoomUIController::Art() const { return _parts.Art.Get(); }

void ZoomUIController::Start() {
    if (auto* button = _parts.ArtButton.Get()) button->OnClick().AddListener([this] { ToggleInfos(); });
    if (auto* button = _parts.QuitButton.Get()) button->OnClick().AddListener([this] { Close(); });
}

void ZoomUIController::SetInfoContainer(const std::string& cardName, const std::string& artistName) {
    // Brings the panel back for a new card even if a tap had hidden it.
    if (auto* panel = _parts.InfoContainer.Get()) panel->SetActive(true);
    if (auto* text = _parts.CardName.Get()) text->SetText(cardName);
    if (auto* text = _parts.ArtistName.Get()) text->SetText(artistName);
}

void ZoomUIController::ToggleInfos() {
    if (auto* panel = _parts.InfoContainer.Get()) panel->SetActive(!panel->ActiveSelf());
}

void ZoomUIController::Close() {
    // A copy: a listener may change the list.
    const auto listeners = CloseZoomEvent;
    for (const auto& listener : listeners) {
        // Calling an empty std::function would throw.
        if (listener) listener();
    }
}

void ZoomUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.InfoContainer, _parts.CardName, _parts.ArtistName, _parts.Art, _parts.ArtButton, _parts.QuitButton);
}

}  // namespace VMR::Core::Scenes::Transition::Zoom
