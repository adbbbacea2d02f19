/*
 * Gives the page's logic one object to talk to: setters write into the widgets, and button clicks
 * come out as observables. All of it goes through the handles in _parts, and a part that isn't
 * there is skipped without an error. The larger piece of work is the big view, which grows a copy
 * of the middle pager card and shrinks it again on closing. Opening and closing share the copy,
 * its starting scale, position and height, and one token source, which is renewed at each change
 * so that a tween still running gives way.
 */
#include "collection/pages/details/ProductDetailsController.h"

#include <algorithm>

#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/pages/details/ProductDetailsWidgets.h"
#include "platform/ui/Image.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/swipe/SwipeController.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

using Services::Cards::NewCardUIDisplayer;

namespace ProductDetailsParts {

// Acts on the part's own object, so a part shown here stays unseen as long as one of its ancestors
// is inactive.
template <class T>
void Show(const Platform::Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

// A missing button gives a default observable, so callers can subscribe without checking whether
// the page has the button.
Platform::Observable<Platform::Unit> Clicks(const Platform::Handle<Platform::Button>& part) {
    if (auto* found = part.Get()) return found->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

void Write(const Platform::Handle<Platform::Text>& part, const std::string& text) {
    if (auto* found = part.Get()) found->SetText(text);
}

// The first card view on the panel or its active children.
NewCardUIDisplayer* CardOn(Platform::RectTransform& panel) {
    if (auto* own = panel.GetGameObject().GetComponent<NewCardUIDisplayer>()) return own;
    for (int i = 0; i < panel.ChildCount(); ++i) {
        auto& child = panel.GetChild(i).GetGameObject();
        // ActiveSelf is the child's own flag, so cards are found even while the pager around them
        // is hidden, as it is before its first showing.
        if (!child.ActiveSelf()) continue;
        if (auto* found = child.GetComponent<NewCardUIDisplayer>()) return found;
    }
    return nullptr;
}

}  // namespace ProductDetailsParts

using ProductDetailsParts::Clicks;
using ProductDetailsParts::Show;
using ProductDetailsParts::Write;

// Keeps a null entry for a panel without a card view, so an index in this list is also the index
// of the panel in the pager.
std::vector<NewCardUIDisplayer*> ProductDetailsController::CardDisplayer() const {
    std::vector<NewCardUIDisplayer*> views;
    if (auto* swiper = _parts.Swiper.Get())
        for (const auto& panel : swiper->Panels) views.push_back(panel.Get() ? ProductDetailsParts::CardOn(*panel.Get()) : nullptr);
    return views;
}

NewCardUIDisplayer* ProductDetailsController::MiddleDisplayer() const {
    const auto views = CardDisplayer();
    // With five panels this is index 2. The entry itself may be null, so callers have to check the
    // result.
    return views.empty() ? nullptr : views[views.size() / 2];
}

Platform::Observable<Platform::Unit> ProductDetailsController::PreviousEvent() const { return Clicks(_parts.PreviousButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::NextEvent() const { return Clicks(_parts.NextButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::StackEvent() const { return Clicks(_parts.StackButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::ShopEvent() const { return Clicks(_parts.ShopButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::CraftEvent() const { return Clicks(_parts.CraftButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::BigViewQuitEvent() const { return Clicks(_parts.BigViewQuitButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::SkinBuyClickEvent() const { return Clicks(_parts.SkinBuyButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::SkinPreviewQuitEvent() const { return Clicks(_parts.SkinPreviewQuitButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::LoreClaimEvent() const { return Clicks(_parts.LoreClaimButton); }

// Merges the clicks of the cards present at the time of the call into one stream of panel indexes,
// with -1 when no panel can be found. Cards put on the panels later are not in the stream, so the
// views must exist before anyone subscribes.
Platform::Observable<int> ProductDetailsController::CardDisplayerClickEvent() const {
    std::vector<Platform::Observable<int>> clicks;
    auto* swiper = _parts.Swiper.Get();
    for (auto* view : CardDisplayer()) {
        if (!view || !view->Clickable()) continue;
        // Kept as a handle and tested at the click, because the subscription may outlive the card
        // view.
        Platform::Handle<Platform::GameObject> clicked(&view->GetGameObject());
        clicks.push_back(view->Clickable()->ClickEvent().Select([swiper, clicked](const UI::ClickEvent&) {
            // The panel is the nearest ancestor the pager holds: panels move, so it is looked up at the click.
            if (!swiper || !clicked.Get()) return -1;
            // Climbs from the card towards the root and stops at the first ancestor the pager
            // knows, so it works however deep the card sits in its panel.
            for (auto* at = clicked.Get()->GetTransform().Parent(); at; at = at->Parent())
                if (const int index = swiper->GetIndexOfPanel(Platform::RectTransform::Of(at)); index >= 0) return index;
            return -1;
        }));
    }
    return Platform::Observable<int>::Merge(std::move(clicks));
}

void ProductDetailsController::EnableCanvas(bool show) { Show(_parts.CanvasContainer, show); }
void ProductDetailsController::ShowCardSwiper(bool show) { Show(_parts.SwiperRect, show); }
void ProductDetailsController::SetSwiperToSoloMode(bool solo) {
    Show(_parts.PreviousButton, !solo);
    Show(_parts.NextButton, !solo);
    if (auto* swiper = _parts.Swiper.Get()) swiper->SetEnabled(!solo);
    const auto views = CardDisplayer();
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->GetGameObject().SetActive(!solo || i == views.size() / 2);
}
void ProductDetailsController::ShowLeftNavButton(bool show) { Show(_parts.PreviousButton, show); }
void ProductDetailsController::ShowRightNavButton(bool show) { Show(_parts.NextButton, show); }
void ProductDetailsController::ShowShopButton(bool show) { Show(_parts.ShopButton, show); }
void ProductDetailsController::ShowCraftButton(bool show) { Show(_parts.CraftButton, show); }
void ProductDetailsController::ShowCardTopInfos(bool show) { Show(_parts.CardTopInfos, show); }
void ProductDetailsController::ShowCardCatchPhrase(bool show) { Show(_parts.CatchText, show); }
void ProductDetailsController::ShowArtistText(bool show) { Show(_parts.ArtistText, show); }
void ProductDetailsController::ShowArtistPanel(bool show) { Show(_parts.ArtistPanel, show); }
void ProductDetailsController::SetRarity(std::shared_ptr<Platform::Sprite> circle, const std::string& rarity) {
    _parts.Badges.SetRarity(std::move(circle), rarity);
}
void ProductDetailsController::SetAdvancement(std::shared_ptr<Platform::Sprite> circle, std::shared_ptr<Platform::Sprite> icon) {
    _parts.Badges.SetAdvancement(std::move(circle), std::move(icon));
}
void ProductDetailsController::SetFactionIcon(std::shared_ptr<Platform::Sprite> icon) { _parts.Badges.SetFactionIcon(std::move(icon)); }
void ProductDetailsController::SetSeasonIcon(std::shared_ptr<Platform::Sprite> icon) { _parts.Badges.SetSeasonIcon(std::move(icon)); }

// The tweens capture this, so they have to be cancelled before the object goes.
ProductDetailsController::~ProductDetailsController() { Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_bigViewScalingTokenSource); }

// Switches the panel at once, while the card grows or shrinks over BIG_VIEW_DURATION. On closing,
// the pager comes back only when the closing tween has ended, not when this call returns.
void ProductDetailsController::ShowBigViewPanel(bool show) {
    Show(_parts.BigViewPanel, show);
    Show(_parts.DisplayerDraggable, show);
    // Renewed before either direction starts, so the tween of the previous call sees its token
    // cancelled and two tweens never pull at the same card.
    _bigViewScalingTokenSource = Utils::Extensions::CancellationTokenSourceExtensions::Renew(_bigViewScalingTokenSource);
    if (show)
        OpenOverview();
    else
        QuitOverviewAsync(_bigViewScalingTokenSource->Token()).Forget();
}

void ProductDetailsController::OpenOverview() {
    // A copy left by a close that was cut short goes first: one big card at a time.
    if (auto* old = _overviewDisplayer.Get()) {
        // Deactivated first, so the old copy is out of sight right away, whenever the destruction
        // takes effect.
        old->GetGameObject().SetActive(false);
        Platform::Destroy(old->GetGameObject());
    }
    _overviewDisplayer = {};
    auto* middle = MiddleDisplayer();
    auto* container = _parts.OverviewContainer.Get();
    if (!middle || !container) return;
    Show(_parts.OverviewContainer, true);
    // The copy is made beside the original, so it begins exactly where the pager shows that card,
    // and is moved to the big view's container only afterwards.
    auto& copy = Platform::Instantiate(*middle, middle->GetTransform().Parent());
    copy.GetGameObject().SetActive(true);
    // The pager's card is a thumbnail; grown to full size it reads its small print again.
    Services::Cards::CardViewTemplates::ShowAtFullSize(copy);
    // The flag keeps the card's place and size on screen while its parent changes. Its local
    // values are recalculated: with unscaled panels, a pager card at 0.68 becomes 0.34 in the
    // container, which is scaled by 2.
    copy.GetTransform().SetParent(*container, true);
    copy.GetTransform().SetAsFirstSibling();
    _overviewDisplayer = &copy;
    auto* rect = Platform::RectTransform::Of(&copy.GetTransform());
    // Measured after the change of parent, because the tween works in the container's space.
    // Closing uses the same three values to lead the card back to its start.
    _overviewStartScale = copy.GetTransform().LocalScale();
    _overviewStartPosition = copy.GetTransform().LocalPosition();
    _overviewStartHeight = rect ? rect->Size().y : 0.0f;
    // Hidden only once the copy is in place; if there is no middle card or container, the method
    // has returned before this and the pager stays visible.
    ShowCardSwiper(false);
    // Local copies for the tween to capture by value, so that a later opening, which overwrites
    // the members, can't shift the start of one already running.
    const Platform::Vector3 scale = _overviewStartScale, position = _overviewStartPosition;
    const float height = _overviewStartHeight;
    // The tween ends with the view: its token is cancelled when the view goes.
    Utils::Interpolation::Async(
        [this, scale, position, height](float t) {
            // Looked up again at each step, since the copy can be destroyed while the tween is
            // under way.
            auto* card = _overviewDisplayer.Get();
            if (!card) return;
            // The height below is a plain linear formula without limits of its own, so t is held
            // between 0 and 1 here.
            t = std::clamp(t, 0.0f, 1.0f);
            card->GetTransform().SetLocalScale(Platform::Vector3::Lerp(scale, {1, 1, 1}, t));
            card->GetTransform().SetLocalPosition(Platform::Vector3::Lerp(position, BIG_VIEW_POSITION, t));
            if (auto* at = Platform::RectTransform::Of(&card->GetTransform()))
                at->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height + (BIG_VIEW_HEIGHT - height) * t);
        },
        0.0f, 1.0f, BIG_VIEW_DURATION, Utils::Easing::EasingFunction::EaseOutQuint, _bigViewScalingTokenSource->Token())
        .Forget();
}

// Runs the opening backwards, then removes the copy and brings the pager back. The token is taken
// by value, so the coroutine keeps its own while it waits.
Platform::Task<> ProductDetailsController::QuitOverviewAsync(Platform::CancellationToken token) {
    // With no big card there is nothing to shrink, and the pager was not hidden by an opening, so
    // it is left alone.
    if (!_overviewDisplayer.Get()) co_return;
    const Platform::Vector3 scale = _overviewStartScale, position = _overviewStartPosition;
    const float height = _overviewStartHeight;
    // After this wait the token is checked before any member is used: the destructor cancels the
    // same source, so a cancelled token can also mean that this object is gone.
    co_await Utils::Interpolation::Async(
        [this, scale, position, height](float t) {
            auto* card = _overviewDisplayer.Get();
            if (!card) return;
            t = std::clamp(t, 0.0f, 1.0f);
            card->GetTransform().SetLocalScale(Platform::Vector3::Lerp({1, 1, 1}, scale, t));
            card->GetTransform().SetLocalPosition(Platform::Vector3::Lerp(BIG_VIEW_POSITION, position, t));
            if (auto* at = Platform::RectTransform::Of(&card->GetTransform()))
                at->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, BIG_VIEW_HEIGHT + (height - BIG_VIEW_HEIGHT) * t);
        },
        0.0f, 1.0f, BIG_VIEW_DURATION, Utils::Easing::EasingFunction::EaseOutQuint, token);
    // A newer open or close took over: the card stays where the tween stopped.
    if (token.IsCancellationRequested()) co_return;
    // Reached only by a close that ran to its end. The copy goes before the pager is shown, so the
    // same card isn't seen twice.
    if (auto* card = _overviewDisplayer.Get()) {
        card->GetGameObject().SetActive(false);
        Platform::Destroy(card->GetGameObject());
    }
    _overviewDisplayer = {};
    Show(_parts.OverviewContainer, false);
    ShowCardSwiper(true);
}

// Acts on the big view's copy only; the cards in the pager keep their own tilt state. Without an
// open big view it does nothing.
void ProductDetailsController::SetGyroActive(bool active) {
    if (auto* card = _overviewDisplayer.Get())
        if (auto* gyro = card->GetGameObject().GetComponent<GyroRotationComponent>()) gyro->SetIsActive(active);
}

void ProductDetailsController::ResetGyroRotations() {
    if (auto* card = _overviewDisplayer.Get())
        if (auto* gyro = card->GetGameObject().GetComponent<GyroRotationComponent>()) gyro->ResetRotation();
}

// A count of 3 shows as "x3". At 0 or below the text is hidden, though it is still written.
void ProductDetailsController::SetCardCount(int count) {
    Show(_parts.CountText, count >= 1);
    Write(_parts.CountText, "x" + std::to_string(count));
}
void ProductDetailsController::SetCardName(const std::string& text) { Write(_parts.NameText, text); }
void ProductDetailsController::SetCardTitle(const std::string& text) { Write(_parts.TitleText, text); }
void ProductDetailsController::SetCardNumero(const std::string& text) { Write(_parts.NumeroText, text); }
void ProductDetailsController::SetCardCatch(const std::string& text) { Write(_parts.CatchText, text); }
void ProductDetailsController::SetArtistText(const std::string& text) { Write(_parts.ArtistText, text); }
void ProductDetailsController::SetProgressText(const std::string& text) { Write(_parts.ProgressText, text); }
void ProductDetailsController::SetBuySkinCostText(const std::string& text) { Write(_parts.BuySkinCostText, text); }
void ProductDetailsController::SetUnlockLoreText(const std::string& text) { Write(_parts.UnlockLoreText, text); }
// The lore goes into the text that SetLoreSectionState shows once the lore is unlocked and
// claimed, so it can be written before that.
void ProductDetailsController::SetCardLore(const std::string& text) { Write(_parts.ClaimLoreText, text); }
void ProductDetailsController::SetClaimLoreCount(int count) { Write(_parts.ClaimLoreCountText, std::to_string(count)); }

// Shows exactly one of three parts: the lock panel when locked, whatever claimed says; the claim
// panel when unlocked but unclaimed; the lore text when both unlocked and claimed. The icon is
// tinted while locked and gets its plain colours back otherwise.
void ProductDetailsController::SetLoreSectionState(bool locked, bool claimed) {
    Show(_parts.LoreLockPanel, locked);
    Show(_parts.ClaimLorePanel, !locked && !claimed);
    Show(_parts.ClaimLoreText, claimed && !locked);
    if (auto* icon = _parts.LoreIcon.Get()) icon->SetColor(locked ? LOCKED_LORE_ICON : Platform::Color{1, 1, 1, 1});
}

// The two flags are independent: enabled decides whether the button can be pressed,
// haveEnoughCurrency picks its picture and the message. A picture that was not found leaves the
// present one in place.
void ProductDetailsController::EnableSkinBuyButton(bool enabled, bool haveEnoughCurrency) {
    if (auto* button = _parts.SkinBuyButton.Get()) {
        button->SetInteractable(enabled);
        if (auto* image = button->GetGameObject().GetComponent<Platform::Image>())
            if (const auto& sprite = haveEnoughCurrency ? _parts.EnoughCurrencyButtonSprite : _parts.NotEnoughCurrencyButtonSprite) image->SetSprite(sprite);
    }
    Show(_parts.NotEnoughCurrencyText, !haveEnoughCurrency);
}

void ProductDetailsController::ClearSkinStatus() {
    auto* container = _parts.SkinStatusContainer.Get();
    if (!container) return;
    const auto* templateObject = _parts.SkinStatusWidgetTemplate.Get() ? &_parts.SkinStatusWidgetTemplate.Get()->GetGameObject() : nullptr;
    // Goes from the last child to the first, so the indexes still to be visited hold even if a
    // child leaves the row at once. The template is a child of the same row and must survive, as
    // AddSkinStatusWidget copies it.
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        auto& child = container->GetChild(i).GetGameObject();
        if (&child == templateObject) continue;
        // Needed beyond hiding the widget: AddSkinStatusWidget counts active children, so a widget
        // waiting to be destroyed takes no place in the new row.
        child.SetActive(false);
        Platform::Destroy(child);
    }
}

// Adds a copy of the template to the right of the active widgets and returns it for the caller to
// fill, or null when the template or the row is missing.
SkinStatusWidget* ProductDetailsController::AddSkinStatusWidget() {
    auto* source = _parts.SkinStatusWidgetTemplate.Get();
    auto* container = _parts.SkinStatusContainer.Get();
    if (!source || !container) return nullptr;
    // The number of active widgets, template left out, is the new one's place: with two in the row
    // the third gets index 2 and stands at SKIN_FIRST_X + 2 * SKIN_STEP.
    int index = 0;
    for (int i = 0; i < container->ChildCount(); ++i) {
        const auto& child = container->GetChild(i).GetGameObject();
        if (child.ActiveSelf() && &child != &source->GetGameObject()) ++index;
    }
    auto& made = Platform::Instantiate(*source, container);
    // The template is inactive and so is its copy; without this the widget would stay unseen and
    // the next one would land on the same place.
    made.GetGameObject().SetActive(true);
    // One row, from the left: the five skins of a design fit.
    const auto at = source->GetTransform().LocalPosition();
    made.GetTransform().SetLocalPosition({SKIN_FIRST_X + static_cast<float>(index) * SKIN_STEP, at.y, at.z});
    return &made;
}

void ProductDetailsController::EnableLore(bool show) { Show(_parts.LoreContainer, show); }
void ProductDetailsController::EnableSkin(bool show) { Show(_parts.SkinContainer, show); }
void ProductDetailsController::ShowSwipeButtons(bool show) {
    Show(_parts.PreviousButton, show);
    Show(_parts.NextButton, show);
}
void ProductDetailsController::ShowSkinLoadingSpinner(bool show) { Show(_parts.SkinLoadingSpinner, show); }
// This spinner is the one in the big view's skin preview; the method above it handles the one in
// the skins tab.
void ProductDetailsController::ShowSpinner(bool show) { Show(_parts.SkinPreviewLoadingSpinner, show); }
void ProductDetailsController::ShowSkinBuyButton(bool show) { Show(_parts.SkinBuyButton, show); }
// Hides only the row of skin widgets, while EnableSkin switches the whole tab with its title and
// spinner.
void ProductDetailsController::ShowSkinsPanel(bool show) { Show(_parts.SkinStatusContainer, show); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
