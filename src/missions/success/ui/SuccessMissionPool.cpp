/*
 * Joins the pooled rows to the service that paints them. Construct looks up the service,
 * CreateEntry forwards a row's tap to ClickEvent, and ApplyModel hands the row's item and its new
 * model to the service, ignoring the previous model.
 */
#include "missions/success/ui/SuccessMissionPool.h"

#include "missions/success/SuccessService.h"
#include "platform/engine/ReferenceMap.h"

namespace VMR::Core::Scenes::Main::Mission::UI {

void SuccessMissionsPoolEntry::RemapReferences(const Platform::ReferenceMap& map) {
    BasePoolEntry::RemapReferences(map);
    map.Remap(Displayer);
}

void SuccessMissionPoolContainer::Construct(Platform::DiContainer& container) {
    VerticalListPoolContainer::Construct(container);
    _missions = container.TryResolve<Transition::Success::Logic::SuccessService>();
}

// A row with an empty Displayer gets no tap. The callback keeps a handle rather than a pointer, so
// a tap that outlives its row finds null and publishes nothing.
void SuccessMissionPoolContainer::CreateEntry(SuccessMissionsPoolEntry& entry) {
    auto* item = entry.Displayer.Get();
    if (!item) return;
    Platform::Handle<SuccessMissionsPoolEntry> handle(&entry);
    // The model is read at the tap: the row shows another one after every scroll or fill.
    _entryClicks.Add(item->ClickEvent().Subscribe([this, handle](const Platform::Unit&) {
        if (auto* row = handle.Get()) ClickEvent.OnNext(row->Model);
    }));
}

void SuccessMissionPoolContainer::ApplyModel(SuccessMissionsPoolEntry& entry, const Transition::Success::Logic::SuccessMissionModelPtr& previousModel,
                                             const Transition::Success::Logic::SuccessMissionModelPtr& model) {
    (void)previousModel;
    if (_missions) _missions->DisplayMissions(entry.Displayer.Get(), model);
}

}  // namespace VMR::Core::Scenes::Main::Mission::UI
