#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

// The rules of a series: a title then its paragraph, for as many pairs as both lists hold.
class NewShopSerieInfoController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> TitleTemplate;
        Platform::Handle<Platform::Text> ParagraphTemplate;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::Button> BackButton;
        Platform::Handle<Platform::Button> BackgroundButton;
    };
    void SetParts(Parts parts);

    void Show(const std::vector<std::string>& titles, const std::vector<std::string>& paragraphs);
    void SetVisible(bool visible);
    // The back button and the background.
    Platform::Observable<Platform::Unit> QuitEvent() const;
    size_t LabelCount() const { return _texts.size(); }

private:
    Parts _parts;
    std::vector<Platform::Handle<Platform::Text>> _texts;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
