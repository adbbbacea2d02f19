#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Systems::Device {
enum class PlatformType;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

// A deck as a row: its name, power, blast, validity and card back, with copy, export and delete keys and
// a tooltip opened by a right click or a long press. Each event carries the row's deck id; an element
// that is not there leaves its event silent.
class NewCollectionDeckSelectionWidget : public Platform::Behaviour {
public:
    // Near the bottom of the list the tooltip would run off it: the second-to-last row opens it this far
    // to the left instead.
    static constexpr float LAST_ROWS_TOOLTIP_SHIFT = 200.0f;

    struct Parts {
        Platform::Handle<Platform::Text> NameText, PowerText;
        Platform::Handle<Platform::Image> BlastIcon;
        Platform::Handle<Platform::GameObject> WarningIcon;
        std::vector<Platform::Handle<Platform::Image>> CardBackImages;
        Platform::Handle<Core::UI::Clickable> ClickArea;
        Platform::Handle<Platform::Button> CopyButton, ExportButton, DeleteButton;
        Platform::Handle<Platform::RectTransform> ToolTip;
    };
    // The tooltip's request: the row's rectangle to place it by, absent for the second-to-last row.
    struct ToolTipRequest {
        std::string Uuid;
        Platform::Handle<Platform::RectTransform> Anchor;
    };

    NewCollectionDeckSelectionWidget() = default;
    // A copy shows the same elements (remapped to its own) with streams of its own.
    NewCollectionDeckSelectionWidget(const NewCollectionDeckSelectionWidget& other) : Behaviour(other), _parts(other._parts), _uuid(other._uuid) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    const std::string& Uuid() const { return _uuid; }
    // The name is the player's text, shown as typed; no blast keeps the icon as it was.
    void SetData(const std::string& uuid, const std::string& name, int power, bool isValid, std::shared_ptr<Platform::Sprite> cardback,
                 std::shared_ptr<Platform::Sprite> sa);

    Platform::Observable<std::string> ClickWidgetEvent();
    Platform::Observable<std::string> OpenCopyWidgetEvent();
    Platform::Observable<std::string> OpenExportWidgetEvent();
    Platform::Observable<std::string> OpenDeleteWidgetEvent();
    Platform::Observable<ToolTipRequest> OpenToolTipsWidgetEvent() const { return _openToolTip->AsObservable(); }

    // Right clicks and long presses open the tooltip on every platform.
    void BindOpenToolTip(Systems::Device::PlatformType platformType);
    void ShowToolTip(bool show);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Observable<std::string> UuidOf(const Platform::Handle<Platform::Button>& button);
    void OpenToolTip();

    Parts _parts;
    std::string _uuid;
    Platform::Vector2 _toolTipStart;
    std::unique_ptr<Platform::Subject<ToolTipRequest>> _openToolTip = std::make_unique<Platform::Subject<ToolTipRequest>>();
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
