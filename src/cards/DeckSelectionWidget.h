#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
}
namespace VMR::Core::UI {
class Clickable;
class Hoverable;
}  // namespace VMR::Core::UI

namespace VMR::Core::Services::Matchmaking {

// The deck tile, shared by the deck picker and every screen that shows a deck: name, power, blast, box
// and panel pictures and the selected mark over the art surface of the deck's showcase card. Each setter
// changes only its own element. While hovered it grows to its hover scale.
class DeckSelectionWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Cards::ArtworkDisplayerUI> Artwork;
        Platform::Handle<Platform::Text> Name, Power;
        Platform::Handle<Platform::Image> Blast, Box, Info, Check;
        Platform::Handle<Platform::RectTransform> DeckRect;
        Platform::Handle<UI::Clickable> Click;
        // Optional: without it, or while it is disabled, the tile never scales.
        Platform::Handle<UI::Hoverable> Hover;
        // 1 means no change.
        float HoverScale = 1.0f;
        float HoverDuration = 0.0f;
    };

    DeckSelectionWidget() = default;
    // Running tweens and subscriptions belong to the original.
    DeckSelectionWidget(const DeckSelectionWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~DeckSelectionWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    Platform::Observable<UI::ClickEvent> RightClickEvent() const;

    Cards::ArtworkDisplayerUI* Artwork() const { return _parts.Artwork.Get(); }
    Cards::ArtworkDisplayerUI* GetDisplayer() const { return Artwork(); }
    void SetName(const std::string& name);
    void ShowName(bool show);
    // Plain decimal digits, no grouping.
    void SetPower(int power);
    void ShowPower(bool show);
    // The icon shows only when there is one.
    void SetBlast(std::shared_ptr<Platform::Sprite> icon);
    void SetBox(std::shared_ptr<Platform::Sprite> sprite);
    void SetInfo(std::shared_ptr<Platform::Sprite> sprite);
    void ShowInfo(bool show);
    void SetSelected(bool isSelected);
    void ShowArt(bool show);

    // Stops a running scale tween and starts the new one from the size reached so far.
    void SetHovered(bool isHovered);
    Platform::Task<> SetScaleAsync(bool isHovered, Platform::CancellationToken token);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Services::Matchmaking
