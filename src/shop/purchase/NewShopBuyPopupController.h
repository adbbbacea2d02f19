/*
 * Gives the buy popup its view: handles to the scene elements, one small operation per element,
 * and click streams going back. The elements arrive through SetParts and the instantiation service
 * through Construct, so both are empty until those calls. NewShopBuyPopupManager decides what to
 * show; on each preview it clears the old reward widgets, then switches and fills the blocks one
 * by one. The streams carry no data, so the subscriber has to remember which item is on screen.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy {

// The buy popup's view: picture, one or several rewards, balance before and after, stock, former price,
// warning, title, description and the buy button with the price. Each operation changes one element.
class NewShopBuyPopupController : public Platform::Behaviour {
public:
    using RewardWidget = Transition::NewReward::UI::NewRewardWidget;
    struct Parts {
        Platform::Handle<Platform::GameObject> MainContainer;
        Platform::Handle<Platform::GameObject> ThumbnailContainer;
        Platform::Handle<Platform::Image> Thumbnail;
        Platform::Handle<Platform::GameObject> RewardContainer;
        Platform::Handle<RewardWidget> RewardDisplayer;
        Platform::Handle<Platform::RectTransform> BundleRewardContainer;
        Platform::Handle<RewardWidget> BundleRewardTemplate;
        Platform::Handle<Platform::GameObject> CurrencyContainer;
        Platform::Handle<Platform::Image> StartCurrencyIcon;
        Platform::Handle<Platform::Text> StartCurrencyAmount;
        Platform::Handle<Platform::Image> EndCurrencyIcon;
        Platform::Handle<Platform::Text> EndCurrencyAmount;
        Platform::Handle<Platform::GameObject> StockContainer;
        Platform::Handle<Platform::Text> StockAmount;
        Platform::Handle<Platform::GameObject> PromoContainer;
        Platform::Handle<Platform::Text> BasePriceText;
        Platform::Handle<Platform::GameObject> WarningText;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::Button> BuyBtn;
        Platform::Handle<Platform::Text> BuyText;
        Platform::Handle<Platform::Button> CancelBtn;
        Platform::Handle<Platform::Button> BgBtn;
        Platform::Handle<Platform::GameObject> PayementOptionContainer;
        Platform::Handle<Platform::Button> CreditBtn;
        Platform::Handle<Platform::Button> TokenBtn;
        Platform::Handle<Platform::GameObject> CreditToggleFillContainer;
        Platform::Handle<Platform::GameObject> TokenFillContainer;
    };
    NewShopBuyPopupController() = default;
    // Deleting the copy also suppresses the implicit move constructor, which matters because the
    // manager keeps a reference to this very object.
    NewShopBuyPopupController(const NewShopBuyPopupController&) = delete;
    // Replaces the whole set at once: a field the caller leaves out becomes an empty handle and
    // does not keep its former value.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Core::Services::Instantiation::InstantiationService>;
    // Stores the address without taking ownership, so the service has to outlive this component.
    void Construct(Core::Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // Can be called again with the state it already has, for example hidden once by the player and
    // again when the purchase ends.
    void Show(bool state);
    bool IsShown() const;
    void EnableThumbnail(bool state);
    // The manager uses this block for two or more rewards and EnableReward for exactly one; with
    // no rewards it turns both off.
    void EnableBundleRewards(bool state);
    void EnableReward(bool state);
    void EnableCurrency(bool state);
    void EnablePayementOption(bool state);
    void EnableWarningText(bool state);
    // The manager sets this and EnableTokenFill to opposite values from one flag.
    void EnableCreditFill(bool state);
    void EnableTokenFill(bool state);
    void EnableStock(bool state);
    void EnablePromo(bool state);
    void SetThumbnail(std::shared_ptr<Platform::Sprite> sprite);
    // The sprite may be null: the manager passes an empty pointer for a currency reward that has
    // no currency data.
    void SetCurrency(std::shared_ptr<Platform::Sprite> sprite);
    void SetStartCurrencyAmount(const std::string& text);
    // The text may hold a color tag around the number, so the element showing it has to read rich
    // text.
    void SetEndCurrencyAmount(const std::string& text);
    void SetStockAmount(int current, int total);
    void SetBasePriceAmount(const std::string& text);
    void SetPriceAmount(const std::string& text);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetBuyInteractable(bool state);
    void ClearRewardWidgets();
    // The caller must be ready for null; the manager then leaves that reward out and goes on with
    // the next.
    RewardWidget* CreateReward();
    RewardWidget* RewardDisplayer() const;

    Platform::Observable<Platform::Unit> CloseEvent() const;
    Platform::Observable<Platform::Unit> BuyEvent() const;
    Platform::Observable<Platform::Unit> SelectCreditEvent() const;
    Platform::Observable<Platform::Unit> SelectTokenEvent() const;

protected:
    void Awake() override;

private:
    Parts _parts;
    Core::Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<RewardWidget>> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy
