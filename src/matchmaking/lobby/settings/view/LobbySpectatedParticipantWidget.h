#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

// One side a spectator can watch: a titled tile with the player's name.
class LobbySpectatedParticipantWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Background;
        Platform::Handle<Platform::Text> TitleTxt;
        Platform::Handle<Platform::Text> NameTxt;
        Platform::Handle<Platform::Button> Button;
    };

    LobbySpectatedParticipantWidget() = default;
    LobbySpectatedParticipantWidget(const LobbySpectatedParticipantWidget& other)
        : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    // The name's colour keeps its red, green and blue and takes the alpha.
    void SetPlayerName(const std::string& playerName, bool italic, float alpha);
    void SetBackground(std::shared_ptr<Platform::Sprite> sprite, Platform::Color color);
    // The name keeps its own alpha.
    void SetTextColor(Platform::Color color);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
