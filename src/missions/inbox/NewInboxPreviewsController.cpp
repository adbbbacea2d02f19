/*
 * Drives the mail list: it fills the pool with models, merges the clicks of the pooled lines into
 * one stream of models, and repaints or removes a line found by its uuid. The model is read from
 * the line when it is needed, because a line carries different mails over time. Parts are reached
 * through handles that are tested before use, so a missing part turns the call into a no-op.
 */
#include "missions/inbox/NewInboxPreviewsController.h"

#include "missions/inbox/NewInboxMailPreviewsPoolContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

using namespace Platform;

NewInboxPreviewsController::~NewInboxPreviewsController() { _entrySubs.Dispose(); }

namespace InboxList {

// Without a live button the caller still gets an Observable, the default-built one, so a missing
// part needs no separate return path.
Observable<Unit> ClicksOf(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

void SetInteractableOf(const Handle<Button>& button, bool enabled) {
    if (auto* live = button.Get()) live->SetInteractable(enabled);
}

}  // namespace InboxList

Observable<Unit> NewInboxPreviewsController::TrashButtonClickEvent() const { return InboxList::ClicksOf(_parts.TrashButton); }
Observable<Unit> NewInboxPreviewsController::ReadAllButtonClickEvent() const { return InboxList::ClicksOf(_parts.ReadAllButton); }

void NewInboxPreviewsController::SetPreviewsPanelVisible(bool visible) {
    if (auto* pool = _parts.PoolContainer.Get()) pool->GetGameObject().SetActive(visible);
}

void NewInboxPreviewsController::UpdatePreviews(const Models& models) {
    if (auto* pool = _parts.PoolContainer.Get()) {
        // Clear comes before Fill so that the call replaces the list instead of adding to it. The
        // empty-list notice is not touched here; the caller switches it through EnableNoMessage.
        pool->Clear();
        pool->Fill(models);
    }
    // Has to follow Fill, since it subscribes to the entries the pool holds at that moment.
    UpdatePreviewClickEvents();
}

void NewInboxPreviewsController::UpdatePreviewClickEvents() {
    // Old subscriptions go first: otherwise a second call would make one click publish its model
    // twice.
    _entrySubs.Clear();
    auto* pool = _parts.PoolContainer.Get();
    if (!pool) return;
    for (const auto& handle : pool->GetEntries()) {
        NewInboxMailPreviewPoolEntry* entry = handle.Get();
        if (!entry) continue;
        // The line's model at the moment of the click: scrolling rebinds lines to other mails.
        Handle<NewInboxMailPreviewPoolEntry> line = entry;
        // The lambda holds a handle, so a click after the line is gone finds null and publishes
        // nothing. The raw this relies on _entrySubs being disposed in OnDestroy and in the
        // destructor.
        _entrySubs.Add(entry->ClickEvent().Subscribe([this, line](const Unit&) {
            if (auto* live = line.Get(); live && live->Model) _previewClickEvent.OnNext(live->Model);
        }));
    }
}

void NewInboxPreviewsController::UpdateEntry(const std::string& uuid) {
    auto* pool = _parts.PoolContainer.Get();
    if (!pool) return;
    for (const auto& handle : pool->GetEntries()) {
        NewInboxMailPreviewPoolEntry* entry = handle.Get();
        if (!entry || !entry->Model || entry->Model->Uuid != uuid) continue;
        // Applying the model the line already has repaints it, so the model is changed first and
        // this is called after.
        entry->ApplyModel(entry->Model);
        return;
    }
}

void NewInboxPreviewsController::RemoveEntry(const std::string& uuid) {
    auto* pool = _parts.PoolContainer.Get();
    if (!pool) return;
    for (const auto& handle : pool->GetEntries()) {
        NewInboxMailPreviewPoolEntry* entry = handle.Get();
        if (!entry || !entry->Model || entry->Model->Uuid != uuid) continue;
        // Copied out of the entry, because the removal may rebind entry->Model while RemoveModel
        // is still using its argument.
        const Logic::NewInboxMailPreviewModelPtr model = entry->Model;
        pool->RemoveModel(model);
        // Removal refills the pool; the lines' clicks go on through the same entries.
        return;
    }
}

void NewInboxPreviewsController::EnableTrash(bool enabled) { InboxList::SetInteractableOf(_parts.TrashButton, enabled); }
void NewInboxPreviewsController::EnableReadAll(bool enabled) { InboxList::SetInteractableOf(_parts.ReadAllButton, enabled); }
void NewInboxPreviewsController::EnableNoMessage(bool enabled) {
    if (auto* live = _parts.NoMessageContainer.Get()) live->SetActive(enabled);
}

void NewInboxPreviewsController::RemapReferences(const ReferenceMap& map) {
    // A handle added to Parts must be listed here too, or it is left out of the remapping.
    map.RemapAll(_parts.PoolContainer, _parts.NoMessageContainer, _parts.TrashButton, _parts.ReadAllButton);
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
