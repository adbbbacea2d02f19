#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "duel/board/world/helpers/TransformState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class MeshRenderer;
}
namespace VMR::Core::UI {
class Clickable;
class Draggable;
class Hoverable;
}  // namespace VMR::Core::UI
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayHandParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

// One slot of the fan: its 3D card, the pointer components that catch the card's clicks, drags and
// hover, and the card's home pose, to which a returning card flies.
class PlayHandWidget : public Platform::Behaviour {
public:
    using Displayer = Root::Helpers::PlayCardDisplayer3D;
    static constexpr std::string_view TEXTURE_AMOUNT = "_Texture_Amount";
    static constexpr float HOME_DURATION = 0.25f;
    static constexpr float DESTROY_DURATION = 0.25f;

    PlayHandWidget();
    PlayHandWidget(const PlayHandWidget& other);
    ~PlayHandWidget() override;

    void SetParts(Displayer& displayer, Platform::MeshRenderer* hack, ::VMR::Core::UI::Clickable& clickable, ::VMR::Core::UI::Draggable& draggable,
                  ::VMR::Core::UI::Hoverable& hoverable);

    Displayer* GetDisplayer() const;
    Platform::MeshRenderer* Hack() const;
    Platform::Observable<::VMR::Core::UI::ClickEvent> LeftClickEvent() const;
    Platform::Observable<::VMR::Core::UI::ClickEvent> RightClickEvent() const;
    Platform::Observable<::VMR::Core::UI::DragEvent> DragEvent() const;
    bool IsHovered() const;

    void SetParameters(const Root::Parameters::PlayHandParameters& parameters);
    // Takes the card under the widget, keeping where it stands, and flies it home.
    void SetDisplayer(Displayer& displayer);
    void DestroyAnimated(bool isHack);

    // Out of the fan: the layout skips the widget.
    bool IsExcluded = false;
    // The hand card the widget shows.
    std::string CardUuid;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> ResetDisplayerTransformAsync(Platform::CancellationToken token);
    Platform::Task<> DestroyWithDissolveAsync(Platform::CancellationToken token);
    Platform::Task<> DestroyWithHackAsync(Platform::CancellationToken token);

    Platform::Handle<Displayer> _displayer;
    Platform::Handle<Platform::MeshRenderer> _hack;
    Platform::Handle<::VMR::Core::UI::Clickable> _clickable;
    Platform::Handle<::VMR::Core::UI::Draggable> _draggable;
    Platform::Handle<::VMR::Core::UI::Hoverable> _hoverable;
    Helpers::TransformState _initialState;
    std::unique_ptr<Platform::CancellationTokenSource> _displayerToken;
    std::unique_ptr<Platform::CancellationTokenSource> _destroyToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View
