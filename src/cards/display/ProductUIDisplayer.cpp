/*
 * Backs a product card: it hands out click streams for the four buttons and shows or hides the
 * tags and frame containers. The handles in _parts are the only state. Each event call reads its
 * button handle through ClicksOf, and the frame calls go through SetFrame, so border, color and
 * grade containers change together.
 */
#include "cards/display/ProductUIDisplayer.h"

#include "cards/display/CardViewHelpers.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;

namespace {
// A product without that button never clicks it.
Observable<Unit> ClicksOf(const Handle<Button>& button) {
    // The button is looked up when the event is asked for, so a stream handed out before a later
    // SetParts keeps to the earlier button.
    if (auto* target = button.Get()) return target->OnClickAsObservable();
    // A subscriber gets an empty Disposable, and the stream neither emits nor completes.
    return Observable<Unit>([](Observer<Unit>) { return Disposable(); });
}
}  // namespace

using CardViewHelpers::Show;

// A handle added to Parts must be added here too, or the map never gets to see it.
void ProductUIDisplayer::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.LoreTag, _parts.ShopTag, _parts.CraftTag, _parts.MergeTag, _parts.BorderContainer, _parts.ColorContainer,
                 _parts.GradeContainer, _parts.LoreBtn, _parts.CraftBtn, _parts.MergeBtn, _parts.ShopBtn, _parts.CardDisplayer);
}

Observable<Unit> ProductUIDisplayer::LoreEvent() const { return ClicksOf(_parts.LoreBtn); }
Observable<Unit> ProductUIDisplayer::CraftEvent() const { return ClicksOf(_parts.CraftBtn); }
Observable<Unit> ProductUIDisplayer::MergeEvent() const { return ClicksOf(_parts.MergeBtn); }
Observable<Unit> ProductUIDisplayer::ShopEvent() const { return ClicksOf(_parts.ShopBtn); }

void ProductUIDisplayer::SetFrame(bool shown) {
    Show(_parts.BorderContainer, shown);
    Show(_parts.ColorContainer, shown);
    Show(_parts.GradeContainer, shown);
}

void ProductUIDisplayer::SetFrameDisplayFull() { SetFrame(true); }
void ProductUIDisplayer::SetFrameDisplayNone() { SetFrame(false); }
void ProductUIDisplayer::SetFrameDisplaySimplified() { SetFrame(false); }
// Only the tag handle is used; LoreBtn and the stream from LoreEvent are left alone.
void ProductUIDisplayer::EnableLore(bool state) { Show(_parts.LoreTag, state); }
void ProductUIDisplayer::EnableShop(bool state) { Show(_parts.ShopTag, state); }
void ProductUIDisplayer::EnableCraft(bool state) { Show(_parts.CraftTag, state); }
void ProductUIDisplayer::EnableMerge(bool state) { Show(_parts.MergeTag, state); }

}  // namespace VMR::Core::Services::Cards
