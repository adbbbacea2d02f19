#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::NewReward::UI {

// The rank view of the overlay: the tier's icon, the rating points and their change, the rank-up text, the
// rank shield with its explanation, and the surface of the rank-up video.
class RankUIController : public Platform::Behaviour {
public:
    static constexpr Platform::Color GAIN_COLOR = Platform::Color::FromBytes(24, 240, 147);
    static constexpr Platform::Color LOSS_COLOR = Platform::Color::FromBytes(229, 37, 37);

    struct Parts {
        Platform::Handle<Platform::RectTransform> MainContainer;
        Platform::Handle<Platform::Image> RankIcon;
        Platform::Handle<Platform::Image> ShieldIcon;
        Platform::Handle<Platform::Text> Points;
        Platform::Handle<Platform::Text> PointsGained;
        Platform::Handle<Platform::Text> RankUp;
        Platform::Handle<Platform::Text> ShieldTooltip;
        Platform::Handle<Platform::RawImage> VideoRenderer;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::RawImage* VideoRenderer() const;

    void Show(bool show);
    void SetRankIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetPoints(int points);
    // A gain with its sign in green, a loss in red; no change counts as a gain ("+0").
    void SetPointsGained(int points);
    void EnableRankUp(bool enable);
    void EnableShield(bool enable);
    void SetShieldTooltipText(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
