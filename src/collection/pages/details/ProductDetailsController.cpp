#include "collection/pages/details/ProductDetailsController.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "ui/swipe/SwipeController.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

using Services::Cards::NewCardUIDisplayer;

namespace ProductDetailsParts {

template <class T>
void Show(const Platform::Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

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
        if (!child.ActiveSelf()) continue;
        if (auto* found = child.GetComponent<NewCardUIDisplayer>()) return found;
    }
    return nullptr;
}

}  // namespace ProductDetailsParts

using ProductDetailsParts::Clicks;
using ProductDetailsParts::Show;
using ProductDetailsParts::Write;

std::vector<NewCardUIDisplayer*> ProductDetailsController::CardDisplayer() const {
    std::vector<NewCardUIDisplayer*> views;
    if (auto* swiper = _parts.Swiper.Get())
        for (const auto& panel : swiper->Panels) views.push_back(panel.Get() ? ProductDetailsParts::CardOn(*panel.Get()) : nullptr);
    return views;
}

NewCardUIDisplayer* ProductDetailsController::MiddleDisplayer() const {
    const auto views = CardDisplayer();
    return views.empty() ? nullptr : views[views.size() / 2];
}

Platform::Observable<Platform::Unit> ProductDetailsController::PreviousEvent() const { return Clicks(_parts.PreviousButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::NextEvent() const { return Clicks(_parts.NextButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::StackEvent() const { return Clicks(_parts.StackButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::ShopEvent() const { return Clicks(_parts.ShopButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::CraftEvent() const { return Clicks(_parts.CraftButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::BigViewQuitEvent() const { return Clicks(_parts.BigViewQuitButton); }
Platform::Observable<Platform::Unit> ProductDetailsController::MarketEvent() const { return Clicks(_parts.MarketButton); }

Platform::Observable<int> ProductDetailsController::CardDisplayerClickEvent() const {
    std::vector<Platform::Observable<int>> clicks;
    auto* swiper = _parts.Swiper.Get();
    for (auto* view : CardDisplayer()) {
        if (!view || !view->Clickable()) continue;
        Platform::Handle<Platform::GameObject> clicked(&view->GetGameObject());
        clicks.push_back(view->Clickable()->ClickEvent().Select([swiper, clicked](const UI::ClickEvent&) {
            // The panel is the nearest ancestor the pager holds: panels move, so it is looked up at the click.
            if (!swiper || !clicked.Get()) return -1;
            for (auto* at = clicked.Get()->GetTransform().Parent(); at; at = at->Parent())
                if (const int index = swiper->GetIndexOfPanel(dynamic_cast<Platform::RectTransform*>(at)); index >= 0) return index;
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
void ProductDetailsController::ShowBigViewPanel(bool show) { Show(_parts.BigViewPanel, show); }

void ProductDetailsController::SetCardCount(int count) {
    Show(_parts.CountText, count >= 1);
    Write(_parts.CountText, "x" + std::to_string(count));
}
void ProductDetailsController::SetCardName(const std::string& text) { Write(_parts.NameText, text); }
void ProductDetailsController::SetCardTitle(const std::string& text) { Write(_parts.TitleText, text); }
void ProductDetailsController::SetCardNumero(const std::string& text) { Write(_parts.NumeroText, text); }
void ProductDetailsController::SetCardCatch(const std::string& text) { Write(_parts.CatchText, text); }
void ProductDetailsController::SetArtistText(const std::string& text) { Write(_parts.ArtistText, text); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
