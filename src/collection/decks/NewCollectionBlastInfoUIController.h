#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI::Gameplay {
class BlastWidget;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::UI {

// The blast information screen: the blast's name, season icon, the selected level's description and
// unlock condition, three level buttons and the looping video under its overlay.
class NewCollectionBlastInfoUIController : public Platform::Behaviour {
public:
    static constexpr int LEVEL_COUNT = 3;

    struct Parts {
        Platform::Handle<Platform::Text> BlastName;
        Platform::Handle<Platform::Text> BlastDescription;
        Platform::Handle<Platform::Text> UnlockDescription;
        Platform::Handle<Platform::GameObject> UnlockPanel;
        Platform::Handle<Platform::Image> SeasonIcon;
        Platform::Handle<Platform::Image> VideoOverlay;
        Platform::Handle<Platform::RawImage> VideoRenderer;
        // The level buttons, in level order.
        std::vector<Platform::Handle<Common::UI::Gameplay::BlastWidget>> BlastWidgets;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetBlastName(const std::string& text);
    void SetBlastDescription(const std::string& text);
    void SetUnlockDescription(const std::string& text);
    void SetSeasonIcon(std::shared_ptr<Platform::Sprite> sprite);
    void EnableUnlockPanel(bool state);
    // The overlay's colour with its alpha replaced.
    void SetAlphaOverlay(float alpha);
    float GetAlphaOverlay() const;
    Platform::RawImage* VideoRenderer() const { return _parts.VideoRenderer.Get(); }
    // None past the list.
    Common::UI::Gameplay::BlastWidget* Widget(int index) const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::UI
