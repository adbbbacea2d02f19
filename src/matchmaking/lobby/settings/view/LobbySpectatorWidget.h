#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

// One row of the spectator list: the name and the kick button in its frame.
class LobbySpectatorWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> NameText;
        Platform::Handle<Platform::Button> KickButton;
    };

    LobbySpectatorWidget() = default;
    LobbySpectatorWidget(const LobbySpectatorWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetName(const std::string& name);
    // The kick button's parent is its frame: both go together.
    void SetKickable(bool isKickable);
    Platform::Observable<Platform::Unit> ClickEvent() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
