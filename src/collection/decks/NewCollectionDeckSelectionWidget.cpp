/*
 * Fills one deck row and turns its clicks into streams of the deck's id. SetData stores the id and
 * updates the visuals, and the click events read the id when they fire. The tooltip has its own
 * path: Start notes its resting place, BindOpenToolTip listens for the opening gesture, and
 * OpenToolTip places it and announces the row, while ShowToolTip switches it on or off. Parts are
 * reached through handles, and an empty one is skipped.
 */
#include "collection/decks/NewCollectionDeckSelectionWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

using namespace Platform;

// The name is escaped before it reaches the label, so that markup typed into it is not taken as
// formatting beyond the emphasis kept. A null sa leaves the blast icon's sprite as it is. The card
// back goes to several images and is therefore copied, while sa has one taker and is moved.
void NewCollectionDeckSelectionWidget::SetData(const std::string& uuid, const std::string& name, int power, bool isValid,
                                               std::shared_ptr<Sprite> cardback, std::shared_ptr<Sprite> sa) {
    _uuid = uuid;
    if (auto* text = _parts.NameText.Get()) text->SetText(Utils::RichTextEscape::EscapeKeepingEmphasis(name));
    if (auto* text = _parts.PowerText.Get()) text->SetText(std::to_string(power));
    if (auto* icon = _parts.BlastIcon.Get(); icon && sa) icon->SetSprite(std::move(sa));
    if (auto* warning = _parts.WarningIcon.Get()) warning->SetActive(!isValid);
    for (const auto& image : _parts.CardBackImages)
        if (auto* back = image.Get()) back->SetSprite(cardback);
}

Observable<std::string> NewCollectionDeckSelectionWidget::UuidOf(const Handle<Button>& button) {
    auto* live = button.Get();
    if (!live) return Observable<std::string>();
    // The id is read at the click: the row may be filled again after the subscription.
    Handle<NewCollectionDeckSelectionWidget> self(this);
    // The alive check stands before Select, which dereferences the handle: a click that arrives
    // after the row is destroyed is dropped.
    return live->OnClickAsObservable().Where([self](const Unit&) { return self.IsAlive(); }).Select([self](const Unit&) {
        return self.Get()->Uuid();
    });
}

Observable<std::string> NewCollectionDeckSelectionWidget::ClickWidgetEvent() {
    auto* area = _parts.ClickArea.Get();
    if (!area) return Observable<std::string>();
    Handle<NewCollectionDeckSelectionWidget> self(this);
    return area->ObservableClickEvent().Where([self](const Unit&) { return self.IsAlive(); }).Select([self](const Unit&) {
        return self.Get()->Uuid();
    });
}
Observable<std::string> NewCollectionDeckSelectionWidget::OpenCopyWidgetEvent() { return UuidOf(_parts.CopyButton); }
Observable<std::string> NewCollectionDeckSelectionWidget::OpenExportWidgetEvent() { return UuidOf(_parts.ExportButton); }
Observable<std::string> NewCollectionDeckSelectionWidget::OpenDeleteWidgetEvent() { return UuidOf(_parts.DeleteButton); }

void NewCollectionDeckSelectionWidget::Start() {
    // OpenToolTip computes both of its positions from this one, so repeated openings do not add up
    // their shifts.
    if (auto* tooltip = _parts.ToolTip.Get()) _toolTipStart = tooltip->AnchoredPosition();
}

// The platform argument is not used. Each call adds a subscription, so binding twice would make
// one gesture announce the row twice.
void NewCollectionDeckSelectionWidget::BindOpenToolTip(Systems::Device::PlatformType) {
    auto* area = _parts.ClickArea.Get();
    if (!area) return;
    _subscriptions.Add(area->ObservableRightOrLongEvent().Subscribe([this](const Unit&) { OpenToolTip(); }));
}

void NewCollectionDeckSelectionWidget::OpenToolTip() {
    Transform& row = GetTransform();
    const Transform* parent = row.Parent();
    // Among five children this is the row at index 3; the one at index 4 takes the ordinary path.
    // A lone child does not match either.
    const bool secondToLast = parent && parent->ChildCount() >= 2 && row.GetSiblingIndex() == parent->ChildCount() - 2;
    auto* tooltip = _parts.ToolTip.Get();
    if (secondToLast) {
        if (tooltip) tooltip->SetAnchoredPosition({_toolTipStart.x - LAST_ROWS_TOOLTIP_SHIFT, _toolTipStart.y});
        // This row sends an empty handle and the others send their own rect, so a listener has to
        // accept both.
        _openToolTip->OnNext({_uuid, {}});
        return;
    }
    if (tooltip) tooltip->SetAnchoredPosition(_toolTipStart);
    _openToolTip->OnNext({_uuid, Handle<RectTransform>(RectTransform::Of(&row))});
}

void NewCollectionDeckSelectionWidget::ShowToolTip(bool show) {
    if (auto* tooltip = _parts.ToolTip.Get()) tooltip->GetGameObject().SetActive(show);
}

void NewCollectionDeckSelectionWidget::OnDestroy() {
    // Input ends before the stream is completed, so a late gesture cannot emit after OnCompleted.
    _subscriptions.Dispose();
    _openToolTip->OnCompleted();
}

void NewCollectionDeckSelectionWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.NameText, _parts.PowerText, _parts.BlastIcon, _parts.WarningIcon, _parts.ClickArea, _parts.CopyButton, _parts.ExportButton,
                 _parts.DeleteButton, _parts.ToolTip);
    // The card backs are a collection and go through the map one by one. A part added to the row
    // needs its place in this method too, or its handle stays unmapped.
    for (auto& image : _parts.CardBackImages) map.Remap(image);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
