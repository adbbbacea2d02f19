#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/pages/CardBadges.h"
#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/task/Tasks.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Draggable;
}
namespace VMR::Core::Scenes::Common {
class ToggleSwitch;
}
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::Scenes::Common::Swipe {
class SwipeController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

class ClampedSlidingPanelController;
class SkinStatusWidget;

// A design's page: the pager of card views with its arrows, the design's texts, the big view and the
// buttons of its actions. It only shows; the manager fills it and listens to it.
class ProductDetailsController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Common::Swipe::SwipeController> Swiper;
        Platform::Handle<Platform::RectTransform> CanvasContainer, SwiperRect, CardTopInfos, BigViewPanel;
        Platform::Handle<Platform::Button> PreviousButton, NextButton, StackButton, ShopButton, CraftButton, BigViewQuitButton;
        Platform::Handle<Platform::Text> NameText, TitleText, NumeroText, CatchText, CountText, ArtistText;
        CardBadges Badges;
        // Behind the artist's name in the big view.
        Platform::Handle<Platform::RectTransform> ArtistPanel;
        // The big view: its card is a copy of the middle one, made under the container when it opens.
        Platform::Handle<Platform::RectTransform> OverviewContainer;
        Platform::Handle<UI::Draggable> DisplayerDraggable, OverviewDraggable;
        // Skins.
        Platform::Handle<Platform::RectTransform> SkinContainer, SkinStatusContainer, SkinPreviewLoadingSpinner, SkinLoadingSpinner;
        Platform::Handle<SkinStatusWidget> SkinStatusWidgetTemplate;
        Platform::Handle<Platform::Button> SkinBuyButton, SkinPreviewQuitButton;
        Platform::Handle<Platform::Text> BuySkinCostText, NotEnoughCurrencyText, ProgressText;
        std::shared_ptr<Platform::Sprite> EnoughCurrencyButtonSprite, NotEnoughCurrencyButtonSprite;
        std::shared_ptr<Platform::Sprite> ParallaxIcon, AnimLevel1Icon, AnimLevel2Icon, AnimLevel3Icon, AnimLevel4Icon, AnimLevel5Icon;
        // Lore.
        Platform::Handle<Platform::RectTransform> LoreContainer, LoreLockPanel, ClaimLorePanel;
        Platform::Handle<Platform::Text> ClaimLoreText, ClaimLoreCountText, UnlockLoreText;
        Platform::Handle<Platform::Button> LoreClaimButton;
        Platform::Handle<Platform::Image> LoreIcon;
        Platform::Handle<ClampedSlidingPanelController> SlidingPanel;
        Platform::Handle<Common::ToggleSwitch> FoilToggle;
    };
    // The big view's grow and shrink.
    static constexpr float BIG_VIEW_DURATION = 0.2f;
    // The card view's own height: the container's scale makes the card big, a taller rectangle would stretch it.
    static constexpr float BIG_VIEW_HEIGHT = 420.0f;
    static constexpr Platform::Vector3 BIG_VIEW_POSITION{0.0f, 100.0f, 0.0f};
    static constexpr Platform::Color LOCKED_LORE_ICON{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float SKIN_FIRST_X = -216.0f, SKIN_STEP = 108.0f;

    ~ProductDetailsController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The pager's card views in its current panel order.
    std::vector<Services::Cards::NewCardUIDisplayer*> CardDisplayer() const;
    Services::Cards::NewCardUIDisplayer* MiddleDisplayer() const;
    Common::Swipe::SwipeController* Swiper() const { return _parts.Swiper.Get(); }
    // The big view's card while it is open or closing.
    Services::Cards::NewCardUIDisplayer* OverviewDisplayer() const { return _overviewDisplayer.Get(); }
    ClampedSlidingPanelController* SlidingPanel() const { return _parts.SlidingPanel.Get(); }
    Common::ToggleSwitch* FoilToggle() const { return _parts.FoilToggle.Get(); }
    UI::Draggable* OverviewDraggable() const { return _parts.OverviewDraggable.Get(); }

    Platform::Observable<Platform::Unit> PreviousEvent() const;
    Platform::Observable<Platform::Unit> NextEvent() const;
    Platform::Observable<Platform::Unit> StackEvent() const;
    Platform::Observable<Platform::Unit> ShopEvent() const;
    Platform::Observable<Platform::Unit> CraftEvent() const;
    Platform::Observable<Platform::Unit> BigViewQuitEvent() const;
    Platform::Observable<Platform::Unit> SkinBuyClickEvent() const;
    Platform::Observable<Platform::Unit> SkinPreviewQuitEvent() const;
    Platform::Observable<Platform::Unit> LoreClaimEvent() const;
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
    void ShowArtistPanel(bool show);
    void SetRarity(std::shared_ptr<Platform::Sprite> circle, const std::string& rarity);
    void SetAdvancement(std::shared_ptr<Platform::Sprite> circle, std::shared_ptr<Platform::Sprite> icon);
    void SetFactionIcon(std::shared_ptr<Platform::Sprite> icon);
    void SetSeasonIcon(std::shared_ptr<Platform::Sprite> icon);    void ShowBigViewPanel(bool show);
    void SetCardCount(int count);
    void SetCardName(const std::string& text);
    void SetCardTitle(const std::string& text);
    void SetCardNumero(const std::string& text);
    void SetCardCatch(const std::string& text);
    void SetArtistText(const std::string& text);
    void SetProgressText(const std::string& text);
    void SetBuySkinCostText(const std::string& text);
    void SetUnlockLoreText(const std::string& text);
    void SetCardLore(const std::string& text);
    void SetClaimLoreCount(int count);
    void SetLoreSectionState(bool locked, bool claimed);
    void EnableSkinBuyButton(bool enabled, bool haveEnoughCurrency);
    void ClearSkinStatus();
    SkinStatusWidget* AddSkinStatusWidget();
    void EnableLore(bool show);
    void EnableSkin(bool show);
    void ShowSwipeButtons(bool show);
    void ShowSkinLoadingSpinner(bool show);
    void ShowSpinner(bool show);
    void ShowSkinBuyButton(bool show);
    void ShowSkinsPanel(bool show);
    void SetGyroActive(bool active);
    void ResetGyroRotations();
    // The big view's card grows out of the middle one and shrinks back into it; the newest call wins.
    Platform::Task<> QuitOverviewAsync(Platform::CancellationToken token);

private:
    void OpenOverview();

    Parts _parts;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> _overviewDisplayer;
    std::unique_ptr<Platform::CancellationTokenSource> _bigViewScalingTokenSource;
    Platform::Vector3 _overviewStartScale{1, 1, 1}, _overviewStartPosition;
    float _overviewStartHeight = 0;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
