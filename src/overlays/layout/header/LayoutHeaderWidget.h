#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Context::Layout {

// One counter of the header: its amount, the "more" marker of a buyable counter and its button.
class LayoutHeaderWidget : public Platform::Behaviour {
public:
    void SetParts(Platform::Text& valueText, Platform::Image& moreImage, Platform::Button& button);

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void SetValue(const std::string& text);
    // A counter that cannot be bought shows no marker and takes no click.
    void SetMoreVisible(bool isVisible);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Platform::Text> _valueTxt;
    Platform::Handle<Platform::Image> _moreImage;
    Platform::Handle<Platform::Button> _button;
};

}  // namespace VMR::Core::Scenes::Context::Layout
