/*
 * Gives the buy popup small setters for its parts and holds no purchase rules of its own. A setter
 * looks up its handle when called and skips a missing part, so an incomplete layout does not break
 * the others. Bundle reward widgets are the one thing created here: CreateReward clones a template
 * and remembers the clone, and ClearRewardWidgets destroys the clones again. Presses go out as
 * observables for the caller to act on.
 */
#include "shop/purchase/NewShopBuyPopupController.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy {

using namespace Platform;

namespace BuyPopupView {

// Switches an optional object on or off; a missing one is ignored, so callers need no check.
void Activate(const Handle<GameObject>& object, bool state) {
    if (auto* live = object.Get()) live->SetActive(state);
}
void Write(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}
// A missing button gives a default observable, so callers can merge or return the result without a
// null check.
Observable<Unit> Clicks(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace BuyPopupView

// The template is only a source for clones and must not be seen itself. The popup starts hidden
// until Show is called with true.
void NewShopBuyPopupController::Awake() {
    if (auto* reward = _parts.BundleRewardTemplate.Get()) reward->GetGameObject().SetActive(false);
    Show(false);
}

void NewShopBuyPopupController::Show(bool state) { BuyPopupView::Activate(_parts.MainContainer, state); }
// The answer is read from the container and not from a stored flag, so it cannot drift from the
// real state. A missing container counts as not shown.
bool NewShopBuyPopupController::IsShown() const {
    const auto* main = _parts.MainContainer.Get();
    return main && main->ActiveSelf();
}
void NewShopBuyPopupController::EnableThumbnail(bool state) { BuyPopupView::Activate(_parts.ThumbnailContainer, state); }
// This container is held as a component and not as a game object, so it cannot go through
// Activate.
void NewShopBuyPopupController::EnableBundleRewards(bool state) {
    if (auto* container = _parts.BundleRewardContainer.Get()) container->GetGameObject().SetActive(state);
}
void NewShopBuyPopupController::EnableReward(bool state) { BuyPopupView::Activate(_parts.RewardContainer, state); }
void NewShopBuyPopupController::EnableCurrency(bool state) { BuyPopupView::Activate(_parts.CurrencyContainer, state); }
void NewShopBuyPopupController::EnablePayementOption(bool state) { BuyPopupView::Activate(_parts.PayementOptionContainer, state); }
// Switches the warning as an object; its wording is not touched.
void NewShopBuyPopupController::EnableWarningText(bool state) { BuyPopupView::Activate(_parts.WarningText, state); }
// The credit and token fills are independent: turning one on does not turn the other off, so a
// caller that changes the selection has to set both.
void NewShopBuyPopupController::EnableCreditFill(bool state) { BuyPopupView::Activate(_parts.CreditToggleFillContainer, state); }
void NewShopBuyPopupController::EnableTokenFill(bool state) { BuyPopupView::Activate(_parts.TokenFillContainer, state); }
void NewShopBuyPopupController::EnableStock(bool state) { BuyPopupView::Activate(_parts.StockContainer, state); }
void NewShopBuyPopupController::EnablePromo(bool state) { BuyPopupView::Activate(_parts.PromoContainer, state); }

void NewShopBuyPopupController::SetThumbnail(std::shared_ptr<Sprite> sprite) {
    if (auto* image = _parts.Thumbnail.Get()) image->SetSprite(std::move(sprite));
}
// Both icons take the same sprite, so the pointer is copied; moving it into the first would leave
// the second without one.
void NewShopBuyPopupController::SetCurrency(std::shared_ptr<Sprite> sprite) {
    if (auto* start = _parts.StartCurrencyIcon.Get()) start->SetSprite(sprite);
    if (auto* end = _parts.EndCurrencyIcon.Get()) end->SetSprite(sprite);
}
void NewShopBuyPopupController::SetStartCurrencyAmount(const std::string& text) { BuyPopupView::Write(_parts.StartCurrencyAmount, text); }
void NewShopBuyPopupController::SetEndCurrencyAmount(const std::string& text) { BuyPopupView::Write(_parts.EndCurrencyAmount, text); }
// A current value of 3 and a total of 10 is written as "3/10". The numbers are not clamped, so the
// caller has to pass sensible ones.
void NewShopBuyPopupController::SetStockAmount(int current, int total) {
    BuyPopupView::Write(_parts.StockAmount, std::to_string(current) + "/" + std::to_string(total));
}
// Prices arrive as finished text, so formatting is the caller's task. The base price has its own
// label, while the price to pay goes on BuyText.
void NewShopBuyPopupController::SetBasePriceAmount(const std::string& text) { BuyPopupView::Write(_parts.BasePriceText, text); }
void NewShopBuyPopupController::SetPriceAmount(const std::string& text) { BuyPopupView::Write(_parts.BuyText, text); }
void NewShopBuyPopupController::SetTitle(const std::string& text) { BuyPopupView::Write(_parts.Title, text); }
void NewShopBuyPopupController::SetDescription(const std::string& text) { BuyPopupView::Write(_parts.Description, text); }
void NewShopBuyPopupController::SetBuyInteractable(bool state) {
    if (auto* buy = _parts.BuyBtn.Get()) buy->SetInteractable(state);
}

// To be called before filling the popup with another bundle, or the earlier rewards stay beside
// the new ones. Widgets that are already gone are skipped, and their handles are dropped with the
// rest.
void NewShopBuyPopupController::ClearRewardWidgets() {
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) Destroy(live->GetGameObject());
    _widgets.clear();
}

// Returns null, and creates nothing, when the template, the container or the instantiation service
// is missing, so callers have to test the result before filling it.
NewShopBuyPopupController::RewardWidget* NewShopBuyPopupController::CreateReward() {
    auto* reward = _parts.BundleRewardTemplate.Get();
    auto* container = _parts.BundleRewardContainer.Get();
    if (!reward || !container || !_instantiation) return nullptr;
    RewardWidget& widget = _instantiation->Instantiate(*reward, container);
    // The template was switched off in Awake, so its clone has to be switched on.
    widget.GetGameObject().SetActive(true);
    // Only a handle is kept here. The pointer returned below is good until the widget is
    // destroyed, so callers should not hold it past ClearRewardWidgets.
    _widgets.emplace_back(widget);
    return &widget;
}

// This widget belongs to the layout and is not a clone, so ClearRewardWidgets leaves it alone. The
// result is null when the part is missing.
NewShopBuyPopupController::RewardWidget* NewShopBuyPopupController::RewardDisplayer() const { return _parts.RewardDisplayer.Get(); }

// Cancel and background presses are merged into one stream, so a subscriber cannot tell them
// apart.
Observable<Unit> NewShopBuyPopupController::CloseEvent() const {
    return BuyPopupView::Clicks(_parts.CancelBtn).Merge(BuyPopupView::Clicks(_parts.BgBtn));
}
// This stream and the two below are built from the button present at the time of the call, so they
// are to be requested after the parts are set.
Observable<Unit> NewShopBuyPopupController::BuyEvent() const { return BuyPopupView::Clicks(_parts.BuyBtn); }
Observable<Unit> NewShopBuyPopupController::SelectCreditEvent() const { return BuyPopupView::Clicks(_parts.CreditBtn); }
Observable<Unit> NewShopBuyPopupController::SelectTokenEvent() const { return BuyPopupView::Clicks(_parts.TokenBtn); }

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy
