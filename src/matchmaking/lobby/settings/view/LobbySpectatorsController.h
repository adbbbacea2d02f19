#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class AnimatedCanvasGroup;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Entities {
class DuelSpectator;
}

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

class LobbySpectatorWidget;

// The spectator list: one row per added spectator, made from the hidden template, above the button row.
class LobbySpectatorsController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Common::UI::AnimatedCanvasGroup> Group;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::Button> BackgroundButton;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::RectTransform> ButtonRaw;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<LobbySpectatorWidget> Template;
    };
    using Spectator = Services::Duel::Models::Protocol::Entities::DuelSpectator;

    LobbySpectatorsController() = default;
    LobbySpectatorsController(const LobbySpectatorsController& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The profile id of each kick click.
    Platform::Observable<std::string> KickEvent() const { return _kickEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> CloseEvent() const;
    bool IsVisible() const;
    void SetVisible(bool isVisible);
    Platform::Task<> SetVisibleAwaitable(bool isVisible);

    void SetTitle(const std::string& title);
    void Add(const Spectator* spectator, bool isKickable);
    // False when no row is tracked for that spectator.
    bool Remove(const Spectator* spectator);
    // Every row this view made goes, also one no longer tracked because its spectator was added again.
    void Clear();

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    struct Row {
        Platform::Handle<LobbySpectatorWidget> Widget;
        std::shared_ptr<Platform::Disposable> Click;
    };

    void DestroyRow(Row& row);

    Parts _parts;
    Platform::Subject<std::string> _kickEvent;
    std::optional<std::map<std::string, Row>> _spectators;
    std::vector<Row> _untracked;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
