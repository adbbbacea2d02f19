#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
}

namespace VMR::Core::Scenes::Transition::Zoom {

// The zoom's view: the artwork, a tap on which shows or hides the name panel, and the quit button.
class ZoomUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> InfoContainer;
        Platform::Handle<Platform::Text> CardName;
        Platform::Handle<Platform::Text> ArtistName;
        Platform::Handle<Services::Cards::ArtworkDisplayerUI> Art;
        Platform::Handle<Platform::Button> ArtButton;
        Platform::Handle<Platform::Button> QuitButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Services::Cards::ArtworkDisplayerUI* Art() const;
    // Invoked by the quit button.
    std::vector<std::function<void()>> CloseZoomEvent;

    void SetInfoContainer(const std::string& cardName, const std::string& artistName);
    void ToggleInfos();
    void Close();

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Zoom
