/*
 * Drives the convert and claim block that follows a currency section. Clicks on the two background
 * buttons bump their animation and come out as the convert and claim events; the setters push
 * state and text the other way, into the parts. Parts are reached through handles that are checked
 * on use, so a block with a part absent skips that piece and still updates the rest.
 */
#include "shop/sections/NewShopConvertAndClaimWidget.h"

#include "duel/hud/ui/common/PlayBumper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

using namespace Platform;

namespace ConvertClaimView {

void WriteBlockText(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace ConvertClaimView

void NewShopConvertAndClaimWidget::SetParts(Parts parts) {
    _parts = std::move(parts);
    // Drops the subscriptions to the former buttons; without this, calling SetParts twice with the
    // same button would raise its event twice per click.
    _clicks.Clear();
    if (auto* convert = _parts.ConvertBackgroundButton.Get())
        _clicks.Add(convert->OnClickAsObservable().Subscribe([this](const Unit&) {
            // The bumper is looked up at click time, and the event goes out even when there is
            // none.
            if (auto* bumper = _parts.ConvertBumper.Get()) bumper->Bump();
            _convertEvent.OnNext(Unit{});
        }));
    if (auto* claim = _parts.ClaimBackgroundButton.Get())
        _clicks.Add(claim->OnClickAsObservable().Subscribe([this](const Unit&) {
            if (auto* bumper = _parts.ClaimBumper.Get()) bumper->Bump();
            _claimEvent.OnNext(Unit{});
        }));
}

void NewShopConvertAndClaimWidget::OnDestroy() {
    // The click subscriptions go first, so that no click can reach a subject that is already
    // disposed.
    _clicks.Dispose();
    _convertEvent.Dispose();
    _claimEvent.Dispose();
}

void NewShopConvertAndClaimWidget::SetConvertInteractable(bool isInteractable) {
    if (auto* convert = _parts.ConvertBackgroundButton.Get()) convert->SetInteractable(isInteractable);
    // The footer part is a plain object, so its button is looked up on it; the footer stays
    // visible and just stops reacting.
    if (auto* footer = _parts.ConvertFooterButton.Get())
        if (auto* button = footer->GetComponent<Button>()) button->SetInteractable(isInteractable);
}

void NewShopConvertAndClaimWidget::SetClaimInteractable(bool isInteractable) {
    if (auto* claim = _parts.ClaimBackgroundButton.Get()) claim->SetInteractable(isInteractable);
    // Unlike the convert footer, this one is hidden altogether while the claim is unavailable.
    if (auto* footer = _parts.ClaimFooterButton.Get()) footer->SetActive(isInteractable);
}

void NewShopConvertAndClaimWidget::EnableClaimed(bool state) {
    if (auto* claimed = _parts.ClaimedContainer.Get()) claimed->SetActive(state);
}

void NewShopConvertAndClaimWidget::SetRatio(const std::string& text) { ConvertClaimView::WriteBlockText(_parts.Ratio, text); }

void NewShopConvertAndClaimWidget::SetClaimQuantity(const std::string& text) { ConvertClaimView::WriteBlockText(_parts.ClaimQuantity, text); }

void NewShopConvertAndClaimWidget::SetTimeRemaining(const std::string& text) {
    ConvertClaimView::WriteBlockText(_parts.TimeRemainingText, text);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
