/*
 * Paints one mail's model onto a pooled list line, going through handles that may be empty, so a
 * missing part is skipped. SetParts has to run before the first binding, because it records the
 * alphas that the unread look puts back. ApplyModel then sets icon, gift and texts and ends in
 * either the read or the unread look.
 */
#include "missions/inbox/NewInboxMailPreviewPoolEntry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

using namespace Platform;

namespace InboxLine {

void SetTextOf(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void ShowObject(const Handle<GameObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}

}  // namespace InboxLine

void NewInboxMailPreviewPoolEntry::SetParts(Parts parts) {
    _parts = std::move(parts);
    // The alphas are matched to the graphics by index. An empty handle still gets an entry of 1.0,
    // so that the ones after it stay aligned.
    _baseAlphas.clear();
    for (const auto& graphic : _parts.ElementsToFadeOnRead) _baseAlphas.push_back(graphic ? graphic->GetColor().a : 1.0f);
}

Observable<Unit> NewInboxMailPreviewPoolEntry::ClickEvent() const {
    if (auto* button = _parts.WidgetButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

void NewInboxMailPreviewPoolEntry::ApplyModel(const Logic::NewInboxMailPreviewModelPtr& model) {
    if (!model) return;
    // The envelope follows IsRead alone, while the fade needs HasReadLook: a read mail with a
    // reward waiting shows the open envelope at full strength, with its gift.
    if (auto* icon = _parts.MessageIconImage.Get()) icon->SetSprite(model->IsRead ? _parts.MessageOpenSprite : _parts.MessageSprite);
    InboxLine::ShowObject(_parts.GiftIndicator, model->HasGift());
    // The title is the server's text: shown as plain text, whatever tags or brackets it holds.
    InboxLine::SetTextOf(_parts.TitleText, Utils::RichTextEscape::Escape(model->TitleMail));
    InboxLine::SetTextOf(_parts.FromText, model->From);
    InboxLine::SetTextOf(_parts.ExpireTimeText, model->ExpireTimeTxt);
    InboxLine::SetTextOf(_parts.CreatedAtText, model->CreateAtText);
    if (model->HasReadLook()) {
        SetRead();
    } else {
        SetUnreadLook();
    }
}

void NewInboxMailPreviewPoolEntry::SetRead() {
    if (auto* icon = _parts.MessageIconImage.Get()) icon->SetSprite(_parts.MessageOpenSprite);
    for (const auto& handle : _parts.ElementsToFadeOnRead) {
        if (Graphic* graphic = handle.Get()) {
            Color color = graphic->GetColor();
            color.a = READ_ALPHA;
            graphic->SetColor(color);
        }
    }
    InboxLine::ShowObject(_parts.ReadOverlay, true);
}

// The line may have shown a read mail before this one.
void NewInboxMailPreviewPoolEntry::SetUnreadLook() {
    for (size_t i = 0; i < _parts.ElementsToFadeOnRead.size(); ++i) {
        if (Graphic* graphic = _parts.ElementsToFadeOnRead[i].Get()) {
            Color color = graphic->GetColor();
            color.a = i < _baseAlphas.size() ? _baseAlphas[i] : 1.0f;
            graphic->SetColor(color);
        }
    }
    InboxLine::ShowObject(_parts.ReadOverlay, false);
}

void NewInboxMailPreviewPoolEntry::SetClaimed() { InboxLine::ShowObject(_parts.GiftIndicator, false); }

// A new handle in Parts has to be added to this list as well. The sprites are shared pointers and
// the alphas plain numbers, so they are left out.
void NewInboxMailPreviewPoolEntry::RemapReferences(const ReferenceMap& map) {
    BasePoolEntry::RemapReferences(map);
    map.RemapAll(_parts.MessageIconImage, _parts.GiftIndicator, _parts.TitleText, _parts.FromText, _parts.ExpireTimeText, _parts.CreatedAtText,
                 _parts.WidgetButton, _parts.ElementsToFadeOnRead, _parts.ReadOverlay);
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
