#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class CancellationToken;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View {

// The duel's menu: its header and footer bars slide in by their pivots around the duel history, whose
// alpha the bars' shadows follow.
class PlayLogsLayoutController : public Platform::Behaviour {
public:
    static constexpr float DURATION = 0.5f;

    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::CanvasGroup> ContentGroup;
        Platform::Handle<Platform::RectTransform> Header;
        Platform::Handle<Platform::RectTransform> Footer;
        Platform::Handle<Platform::Image> HeaderShadow;
        Platform::Handle<Platform::Image> FooterShadow;
        Platform::Handle<Platform::Button> SettingsButton;
        Platform::Handle<Platform::Button> SurrenderButton;
        Platform::Handle<Platform::Text> SurrenderButtonText;
        Platform::Handle<Core::UI::Clickable> QuitClickable;
    };

    // The menu starts closed: bars out of sight, content clear.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> QuitEvent() const;
    Platform::Observable<Platform::Unit> SettingsEvent() const;
    Platform::Observable<Platform::Unit> SurrenderEvent() const;

    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);
    void SetContentAlpha(float alpha);
    void SetSurrenderButtonText(const std::string& text);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View
