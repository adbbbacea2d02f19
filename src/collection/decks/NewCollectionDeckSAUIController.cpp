/*
 * Gives the panel's logic its button clicks as events and lets it show the panel and set the
 * blast's name. The event methods look up the buttons when called, so the parts have to be set
 * before anyone subscribes.
 */
#include "collection/decks/NewCollectionDeckSAUIController.h"

#include <optional>
#include <vector>

#include "collection/decks/DeckBlastLevelDetailsWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "utils/extensions/ObservableExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

void NewCollectionDeckSAUIController::Start() {
    // The template only serves as the source of the detail cards and must not show as a card
    // itself.
    if (auto* details = _parts.BlastWidgetTemplate.Get()) details->GetGameObject().SetActive(false);
}

Observable<Unit> NewCollectionDeckSAUIController::ConfirmPanelSAEvent() const {
    auto* confirm = _parts.ConfirmButton.Get();
    // A missing button goes in as nullopt, which leaves the merge without a source.
    return Utils::Extensions::ObservableExtensions::SafeMerge<Unit>({confirm ? std::optional<Observable<Unit>>(confirm->OnClickAsObservable()) : std::nullopt});
}

Observable<Unit> NewCollectionDeckSAUIController::ClosePanelSAEvent() const {
    std::vector<std::optional<Observable<Unit>>> sources;
    for (Button* button : {_parts.CancelButton.Get(), _parts.CloseButton.Get()})
        sources.push_back(button ? std::optional<Observable<Unit>>(button->OnClickAsObservable()) : std::nullopt);
    return Utils::Extensions::ObservableExtensions::SafeMerge(sources);
}

void NewCollectionDeckSAUIController::ShowPanelSA(bool value) {
    // Only the container is switched, so this behaviour's own object keeps its state.
    if (auto* container = _parts.Container.Get()) container->SetActive(value);
}

void NewCollectionDeckSAUIController::SetBlastName(const std::string& name) {
    if (auto* text = _parts.BlastName.Get()) text->SetText(name);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
