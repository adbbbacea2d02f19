#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::Scenes::Common::Swipe {
class SwipeController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// A design's page: the pager of card views with its arrows, the design's texts, the big view and the
// buttons of its actions. It only shows; the manager fills it and listens to it.
class ProductDetailsController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Common::Swipe::SwipeController> Swiper;
        Platform::Handle<Platform::RectTransform> CanvasContainer, SwiperRect, CardTopInfos, BigViewPanel;
        Platform::Handle<Platform::Button> PreviousButton, NextButton, StackButton, ShopButton, CraftButton, BigViewQuitButton, MarketButton;
        Platform::Handle<Platform::Text> NameText, TitleText, NumeroText, CatchText, CountText, ArtistText;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> OverviewDisplayer;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The pager's card views in its current panel order.
    std::vector<Services::Cards::NewCardUIDisplayer*> CardDisplayer() const;
    Services::Cards::NewCardUIDisplayer* MiddleDisplayer() const;
    Common::Swipe::SwipeController* Swiper() const { return _parts.Swiper.Get(); }

    Platform::Observable<Platform::Unit> PreviousEvent() const;
    Platform::Observable<Platform::Unit> NextEvent() const;
    Platform::Observable<Platform::Unit> StackEvent() const;
    Platform::Observable<Platform::Unit> ShopEvent() const;
    Platform::Observable<Platform::Unit> CraftEvent() const;
    Platform::Observable<Platform::Unit> BigViewQuitEvent() const;
    Platform::Observable<Platform::Unit> MarketEvent() const;
    // The panel index of each clicked card view, the views taken when asked.
    Platform::Observable<int> CardDisplayerClickEvent() const;

    void EnableCanvas(bool show);
    void ShowCardSwiper(bool show);
    void SetSwiperToSoloMode(bool solo);
    void ShowLeftNavButton(bool show);
    void ShowRightNavButton(bool show);
    void ShowShopButton(bool show);
    void ShowCraftButton(bool show);
    void ShowCardTopInfos(bool show);
    void ShowCardCatchPhrase(bool show);
    void ShowArtistText(bool show);
    void ShowBigViewPanel(bool show);
    void SetCardCount(int count);
    void SetCardName(const std::string& text);
    void SetCardTitle(const std::string& text);
    void SetCardNumero(const std::string& text);
    void SetCardCatch(const std::string& text);
    void SetArtistText(const std::string& text);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
