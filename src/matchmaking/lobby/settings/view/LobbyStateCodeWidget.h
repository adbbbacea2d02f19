/*
 * Holds the handles of the code display and a flag for its covered state. SetCode goes through
 * SetRevealed, which keeps the flag, the cover and the icon in step.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

// The lobby code in the bar, covered until revealed.
class LobbyStateCodeWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> CodeText;
        Platform::Handle<Platform::RectTransform> Tooltip;
        Platform::Handle<Platform::Image> Hidder;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Button> Button;
        std::shared_ptr<Platform::Sprite> RevealSprite;
        std::shared_ptr<Platform::Sprite> HideSprite;
    };

    LobbyStateCodeWidget() = default;
    // A copy starts with the flag at false, and its handles are the source's until RemapReferences
    // passes them through the map.
    LobbyStateCodeWidget(const LobbyStateCodeWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    // Written by SetRevealed; setting it directly would leave the cover and the icon as they were.
    bool IsRevealed = false;
    // Shows the code, covered.
    void SetCode(const std::string& code);
    void SetRevealed(bool isRevealed);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
