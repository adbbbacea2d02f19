#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Hoverable;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// One rune column of the statistics panel: the rune's icon, its count per level and its tooltip, shown
// while the pointer is over the column.
class NewCollectionDeckRuneDetails : public Platform::Behaviour {
public:
    // How far a column at an end of the row moves its tooltip inwards, so that it stays on the panel.
    static constexpr float TOOLTIP_SIDE_OFFSET = 220;

    struct Parts {
        Platform::Handle<Platform::Image> RuneIcon;
        Platform::Handle<Platform::Text> Lvl1Count;
        Platform::Handle<Platform::Text> Lvl2Count;
        Platform::Handle<Platform::Text> Lvl3Count;
        Platform::Handle<Platform::RectTransform> TooltipContent;
        Platform::Handle<Platform::Text> TooltipName;
        Platform::Handle<Platform::Text> TooltipDesc;
        Platform::Handle<Core::UI::Hoverable> Hover;
    };
    NewCollectionDeckRuneDetails() = default;
    NewCollectionDeckRuneDetails(const NewCollectionDeckRuneDetails& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~NewCollectionDeckRuneDetails() override { _hover.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetRuneInfos(std::shared_ptr<Platform::Sprite> icon, const std::string& lvl1Count, const std::string& lvl2Count,
                      const std::string& lvl3Count, const std::string& tooltipName, const std::string& tooltipDesc);
    // Only the x of the tooltip moves: right of the column when on the left end, left of it when on the right end.
    void SetTooltipPosition(bool isOnLeft, bool isOnRight);

protected:
    void Start() override;
    void OnDestroy() override { _hover.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Platform::Disposable _hover;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
