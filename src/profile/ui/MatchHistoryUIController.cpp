/*
 * Switches the parts of the match history panel and turns its two buttons into one stream of open
 * and close requests. An open click shows the panel from here. A close click is only reported, so
 * hiding takes a call to EnableMatchHistory(false).
 */
#include "profile/ui/MatchHistoryUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "profile/ui/MatchPoolContainer.h"
#include "ui/widgets/LobbyDropdown.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

void MatchHistoryUIController::Start() {
    // The close button is deliberately absent from this wiring; its click reaches listeners
    // through MatchHistoryStateChanged.
    if (auto* open = _parts.OpenBtn.Get())
        _openSubscription = open->OnClickAsObservable().Subscribe([this](const Unit&) { EnableMatchHistory(true); });
}

void MatchHistoryUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Pooler, _parts.Dropdown, _parts.Loader, _parts.NoGame, _parts.OpenBtn, _parts.CloseBtn);
}

// Builds a new stream on each call from the buttons assigned at that moment, so the parts have to
// be set first. A missing button contributes a default Observable in place of its clicks.
Observable<bool> MatchHistoryUIController::MatchHistoryStateChanged() const {
    auto* open = _parts.OpenBtn.Get();
    auto* close = _parts.CloseBtn.Get();
    Observable<bool> opened = open ? open->OnClickAsObservable().Select([](const Unit&) { return true; }) : Observable<bool>();
    Observable<bool> closed = close ? close->OnClickAsObservable().Select([](const Unit&) { return false; }) : Observable<bool>();
    return opened.Merge(closed);
}

void MatchHistoryUIController::EnableMatchHistory(bool enable) {
    // Touches the container only; the loader and the empty-list message keep their own state and
    // are switched separately.
    if (auto* container = _parts.Container.Get()) container->SetActive(enable);
}
void MatchHistoryUIController::EnableLoader(bool enable) {
    if (auto* loader = _parts.Loader.Get()) loader->SetActive(enable);
}
void MatchHistoryUIController::EnableNoGame(bool enable) {
    if (auto* message = _parts.NoGame.Get()) message->SetActive(enable);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
