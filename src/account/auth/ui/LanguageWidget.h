#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Hoverable;
}

namespace VMR::Core::Scenes::Main::Auth::UI {

// One language button, with an empty look (white label) and a filled one (black label).
class LanguageWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> Text;
        Platform::Handle<Platform::GameObject> BgEmpty;
        Platform::Handle<Platform::GameObject> BgFill;
        Platform::Handle<Platform::Button> Btn;
        Platform::Handle<Core::UI::Hoverable> Hover;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    Core::UI::Hoverable* Hoverable() const { return _parts.Hover.Get(); }

    void SetEmpty();
    void SetSelected();
    // Whether the filled look shows.
    bool IsFilled() const;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
