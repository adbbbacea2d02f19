/*
 * Keeps the list of spectators on screen, one cloned row for each Add. A table by profile id finds
 * the row to remove, and each row carries the subscription that turns its button's click into a
 * kick event with that id. A kick only sends the event: the row stays until the owner calls Remove
 * or Clear. Rows replaced in the table are kept in a second list, so that Clear and OnDestroy
 * still reach them.
 */
#include "matchmaking/lobby/settings/view/LobbySpectatorsController.h"

#include "duel/client/models/protocol/entities/DuelSpectator.h"
#include "matchmaking/lobby/settings/view/LobbySpectatorWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/AnimatedCanvasGroup.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;

void LobbySpectatorsController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Group, _parts.CloseButton, _parts.BackgroundButton, _parts.TitleText, _parts.ButtonRaw,
                 _parts.Container, _parts.Template);
}

void LobbySpectatorsController::Awake() {
    // The template lives in the scene as a model for the rows and must not show up as a spectator
    // itself.
    if (auto* row = _parts.Template.Get()) row->GetGameObject().SetActive(false);
}

void LobbySpectatorsController::OnDestroy() {
    // The subscriptions capture this, so they end here, before the kick event they push into is
    // disposed.
    if (_spectators)
        for (auto& [id, row] : *_spectators) row.Click->Dispose();
    for (auto& row : _untracked) row.Click->Dispose();
    _kickEvent.Dispose();
}

Observable<Unit> LobbySpectatorsController::CloseEvent() const {
    std::vector<Observable<Unit>> sources;
    if (auto* close = _parts.CloseButton.Get()) sources.push_back(close->OnClickAsObservable());
    if (auto* background = _parts.BackgroundButton.Get()) sources.push_back(background->OnClickAsObservable());
    return Observable<Unit>::Merge(std::move(sources));
}

bool LobbySpectatorsController::IsVisible() const {
    auto* group = _parts.Group.Get();
    return group && group->IsVisible();
}

void LobbySpectatorsController::SetVisible(bool isVisible) { SetVisibleAwaitable(isVisible).Forget(); }

// With no group the returned task is a default one, so the caller can await it in either case.
Task<> LobbySpectatorsController::SetVisibleAwaitable(bool isVisible) {
    if (auto* group = _parts.Group.Get()) return group->ShowAwaitable(isVisible);
    return {};
}

void LobbySpectatorsController::SetTitle(const std::string& title) {
    if (auto* text = _parts.TitleText.Get()) text->SetText(title);
}

void LobbySpectatorsController::Add(const Spectator* spectator, bool isKickable) {
    auto* source = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    // All three are checked before cloning, so a call that can't finish leaves no half-made row
    // behind.
    if (!spectator || !source || !container) return;
    LobbySpectatorWidget& widget = Platform::Instantiate(*source, container);
    // A name is the player's own text: never markup.
    widget.SetName(Utils::RichTextEscape::Escape(spectator->Username));
    widget.SetKickable(isKickable);
    // Add switches each clone on itself, because the template it is made from was switched off in
    // Awake. Doing it last means the row appears with its name and button already set.
    widget.GetGameObject().SetActive(true);
    // The id is copied into the lambda, so the spectator object need not live longer than this
    // call.
    Row row{Handle<LobbySpectatorWidget>(&widget),
            std::make_shared<Disposable>(widget.ClickEvent().Subscribe(
                [this, id = spectator->ProfileId](const Unit&) { _kickEvent.OnNext(id); }))};
    // The table is created with the first row; until then the other methods see an empty optional.
    if (!_spectators) _spectators.emplace();
    auto found = _spectators->find(spectator->ProfileId);
    if (found != _spectators->end()) {
        // The older row stays on screen, out of the table, until the next reset.
        _untracked.push_back(std::move(found->second));
        found->second = std::move(row);
    } else {
        _spectators->emplace(spectator->ProfileId, std::move(row));
    }
    // Moved to the end among its siblings again after each new row, so that rows added later don't
    // end up behind the buttons.
    if (auto* buttons = _parts.ButtonRaw.Get()) buttons->GetTransform().SetAsLastSibling();
}

bool LobbySpectatorsController::Remove(const Spectator* spectator) {
    // False means that no row was removed: no spectator, no table yet, an empty table or an
    // unknown id.
    if (!spectator || !_spectators || _spectators->empty()) return false;
    auto found = _spectators->find(spectator->ProfileId);
    if (found == _spectators->end()) return false;
    // Must come before the erase, which destroys the Row that found refers to.
    DestroyRow(found->second);
    _spectators->erase(found);
    return true;
}

void LobbySpectatorsController::Clear() {
    if (_spectators) {
        for (auto& [id, row] : *_spectators) DestroyRow(row);
        // The rows are destroyed first, since clearing the table only drops the handles and would
        // leave the widgets on screen. The table itself stays, empty.
        _spectators->clear();
    }
    for (auto& row : _untracked) DestroyRow(row);
    _untracked.clear();
}

void LobbySpectatorsController::DestroyRow(Row& row) {
    // The click ends first, so a row on its way out can't send another kick. The widget may
    // already be gone, and then there is nothing left to destroy.
    row.Click->Dispose();
    if (auto* widget = row.Widget.Get()) Destroy(widget->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
