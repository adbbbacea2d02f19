/*
 * Paints the conversion popup and turns its buttons into click streams, without knowing any prices
 * or balances. NewShopConvertPopupManager subscribes to the streams and pushes texts, sprites and
 * numbers back through the setters. All access to the parts goes through handles that are resolved
 * at each call, so SetParts has to run before the streams are requested or anything is painted.
 */
#include "shop/popups/NewShopConvertPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert {

using namespace Platform;

namespace ConvertPopupView {

// A handle that resolves to nothing skips the write, so a layout lacking one text still shows the
// others.
void WriteConvertText(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}
void PaintConvertImage(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (auto* live = image.Get()) live->SetSprite(sprite);
}
// An unresolved button gives a default-constructed stream instead of a null, which lets callers
// subscribe or merge without a test of their own.
Observable<Unit> ClicksOf(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace ConvertPopupView

using ConvertPopupView::ClicksOf;

Observable<Unit> NewShopConvertPopupController::ConfirmEvent() const { return ClicksOf(_parts.ConfirmButton); }
Observable<Unit> NewShopConvertPopupController::CancelEvent() const {
    // Merged into one stream, so the subscriber can't tell which of the two buttons closed the
    // popup.
    return ClicksOf(_parts.CancelButton).Merge(ClicksOf(_parts.BackgroundButton));
}
Observable<Unit> NewShopConvertPopupController::QuantityIncrementEvent() const { return ClicksOf(_parts.QuantityIncrementButton); }
Observable<Unit> NewShopConvertPopupController::QuantityDecrementEvent() const { return ClicksOf(_parts.QuantityDecrementButton); }
Observable<Unit> NewShopConvertPopupController::QuantityMinEvent() const { return ClicksOf(_parts.QuantityMinButton); }
Observable<Unit> NewShopConvertPopupController::QuantityMaxEvent() const { return ClicksOf(_parts.QuantityMaxButton); }

// Switches the controller's own game object, not one of the parts.
void NewShopConvertPopupController::SetVisible(bool visible) { GetGameObject().SetActive(visible); }
void NewShopConvertPopupController::SetTitle(const std::string& text) { ConvertPopupView::WriteConvertText(_parts.TitleText, text); }
void NewShopConvertPopupController::SetDescription(const std::string& text) { ConvertPopupView::WriteConvertText(_parts.DescriptionText, text); }
void NewShopConvertPopupController::SetRatio(const std::string& text) { ConvertPopupView::WriteConvertText(_parts.RatioText, text); }
void NewShopConvertPopupController::SetMainIcon(const SpritePtr& sprite) { ConvertPopupView::PaintConvertImage(_parts.MainIcon, sprite); }

void NewShopConvertPopupController::SetIcons(const SpritePtr& source, const SpritePtr& result) {
    ConvertPopupView::PaintConvertImage(_parts.SourceIcon, source);
    ConvertPopupView::PaintConvertImage(_parts.ResultIcon, result);
}

void NewShopConvertPopupController::SetBackgrounds(const SpritePtr& source, const SpritePtr& result) {
    ConvertPopupView::PaintConvertImage(_parts.SourceBackground, source);
    ConvertPopupView::PaintConvertImage(_parts.ResultBackground, result);
}

// The three numbers are written as given. The caller does the arithmetic, for example 3, 30 and 60
// for three steps of 10 at a multiplier of 2.
void NewShopConvertPopupController::SetValues(int quantityCount, int sourceCount, int resultCount) {
    ConvertPopupView::WriteConvertText(_parts.QuantityText, std::to_string(quantityCount));
    ConvertPopupView::WriteConvertText(_parts.SourceCountText, std::to_string(sourceCount));
    ConvertPopupView::WriteConvertText(_parts.ResultCountText, std::to_string(resultCount));
}

void NewShopConvertPopupController::SetConfirmInteractable(bool state) {
    // The quantity text is left out on purpose of this colouring: only the cost and the gain
    // change with the state.
    const Color color = state ? Color{1, 1, 1, 1} : NOT_ENOUGH;
    // Each handle is tested by itself, so a missing count text doesn't keep the confirm button
    // from being disabled.
    if (auto* source = _parts.SourceCountText.Get()) source->SetColor(color);
    if (auto* result = _parts.ResultCountText.Get()) result->SetColor(color);
    if (auto* confirm = _parts.ConfirmButton.Get()) confirm->SetInteractable(state);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert
