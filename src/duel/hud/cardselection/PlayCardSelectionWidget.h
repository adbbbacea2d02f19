#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
class Draggable;
class Hoverable;
}  // namespace VMR::Core::UI
namespace VMR::Core::Services::Cards {
class ICardDisplayer;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayCardSelectionParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {

// One card of the selection fan: the painted card view with its face-down side, the selected look
// (overlay, outline, icon) and its pointer components. The fan turns it about its rotation anchor; the
// hover emphasis scales its scale anchor.
class PlayCardSelectionWidget : public Platform::Behaviour {
public:
    static constexpr float EMPHASIZE_DURATION = 0.1f;
    static constexpr float LEAVING_COLUMN = 0.9f;

    struct Parts {
        Platform::Handle<Core::Services::Cards::NewCardUIDisplayer> Card;
        Platform::Handle<Platform::Image> Overlay;
        Platform::Handle<Platform::Image> Outline;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Image> CardBackMask;
        Platform::Handle<Platform::Image> CardBackArt;
        Platform::Handle<Core::UI::Hoverable> Hover;
        Platform::Handle<Core::UI::Clickable> Click;
        Platform::Handle<Core::UI::Draggable> Drag;
        Platform::Handle<Platform::RectTransform> RotationAnchor;
        Platform::Handle<Platform::RectTransform> ScaleAnchor;
    };

    PlayCardSelectionWidget() = default;
    // A clone gets no running spin or emphasis of its own.
    PlayCardSelectionWidget(const PlayCardSelectionWidget& other);
    ~PlayCardSelectionWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    bool IsRotatingIconAtSelection = false;

    void SetParameters(const Root::Parameters::PlayCardSelectionParameters& parameters) { _parameters = &parameters; }
    Core::Services::Cards::ICardDisplayer* GetDisplayer() const;

    void SetRotation(float degreeAngle);
    // No sprite: the face-down side stays hidden.
    void SetCardBack(std::shared_ptr<Platform::Sprite> sprite);
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetOutlineColor(Platform::Color color);
    void SetSelected(bool isSelected);
    void SetEmphasized(bool isEmphasized);

    // The leaving motion (isReducing) also lowers the anchor's top to its parent's bottom, and slides a
    // selected card to the right.
    Platform::Task<> RotateToAsync(float duration, float targetAngle, bool isReducing, bool isSelected,
                                   Platform::CancellationToken token);
    // A half turn about Y; the face-down side goes when the card stands edge-on.
    Platform::Task<> RevealAsync(float duration, Platform::CancellationToken token);

    Platform::Observable<Core::UI::ClickEvent> ClickEvent() const;
    Platform::Observable<bool> HoverEvent() const;
    Platform::Observable<Core::UI::DragEvent> DragEvent() const;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> SpinIconAsync(Platform::CancellationToken token);

    Parts _parts;
    const Root::Parameters::PlayCardSelectionParameters* _parameters = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _emphasizeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _iconRotationToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection
