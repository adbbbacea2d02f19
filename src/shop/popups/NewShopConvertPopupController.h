#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert {

// The conversion popup: what is converted into what, at which ratio, how many steps, and what they cost
// and give.
class NewShopConvertPopupController : public Platform::Behaviour {
public:
    // The "not enough" colour of the shop, #C02380.
    static constexpr Platform::Color NOT_ENOUGH{0.7529412f, 0.13725491f, 0.5019608f, 1};
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    struct Parts {
        Platform::Handle<Platform::Image> MainIcon;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> DescriptionText;
        Platform::Handle<Platform::Text> RatioText;
        Platform::Handle<Platform::Image> SourceIcon;
        Platform::Handle<Platform::Image> SourceBackground;
        Platform::Handle<Platform::Text> SourceCountText;
        Platform::Handle<Platform::Image> ResultIcon;
        Platform::Handle<Platform::Image> ResultBackground;
        Platform::Handle<Platform::Text> ResultCountText;
        Platform::Handle<Platform::Text> QuantityText;
        Platform::Handle<Platform::Button> QuantityIncrementButton;
        Platform::Handle<Platform::Button> QuantityDecrementButton;
        Platform::Handle<Platform::Button> QuantityMinButton;
        Platform::Handle<Platform::Button> QuantityMaxButton;
        Platform::Handle<Platform::Button> ConfirmButton;
        Platform::Handle<Platform::Button> CancelButton;
        Platform::Handle<Platform::Button> BackgroundButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    // The cancel button and the background.
    Platform::Observable<Platform::Unit> CancelEvent() const;
    Platform::Observable<Platform::Unit> QuantityIncrementEvent() const;
    Platform::Observable<Platform::Unit> QuantityDecrementEvent() const;
    Platform::Observable<Platform::Unit> QuantityMinEvent() const;
    Platform::Observable<Platform::Unit> QuantityMaxEvent() const;

    void SetVisible(bool visible);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetRatio(const std::string& text);
    void SetMainIcon(const SpritePtr& sprite);
    void SetIcons(const SpritePtr& source, const SpritePtr& result);
    void SetBackgrounds(const SpritePtr& source, const SpritePtr& result);
    void SetValues(int quantityCount, int sourceCount, int resultCount);
    // White counts and a live confirm button, or both counts in the "not enough" colour and no confirm.
    void SetConfirmInteractable(bool state);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert
