#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::End {

// The final panel of a duel with a gain: title, level and experience, rank points and their change, the
// rank change label and the rating shield.
class PlayEndRecapController : public Platform::Behaviour {
public:
    static constexpr Platform::Color GAIN_COLOR{24 / 255.0f, 240 / 255.0f, 147 / 255.0f, 1.0f};
    static constexpr Platform::Color LOSS_COLOR{229 / 255.0f, 37 / 255.0f, 37 / 255.0f, 1.0f};

    struct Parts {
        Platform::Handle<Platform::Text> Victory, Defeat, Draw;
        Platform::Handle<Platform::Text> LevelUp, RankUp, ExpGained, CurrentLv, RankGained, CurrentPoints, ShieldTooltip;
        Platform::Handle<Platform::Image> Avatar, ExpBar, RankIcon, Shield;
        Platform::Handle<Platform::RectTransform> MainContainer, RankContainer, Separator;
    };
    enum class Title { Victory, Defeat, Draw };

    PlayEndRecapController() = default;
    PlayEndRecapController(const PlayEndRecapController&) = default;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show(bool state);
    // One title at a time.
    void SetTitle(Title title);
    void SetTitle(bool isDefeat) { SetTitle(isDefeat ? Title::Defeat : Title::Victory); }
    void SetExpInfo(std::shared_ptr<Platform::Sprite> avatar, int lv, float percentage, int expGained, bool isLvUp);
    void EnableRankContainer(bool state);
    // A loss is red with its minus; anything else, nothing lost included, is green with its plus.
    void SetRankInfo(std::shared_ptr<Platform::Sprite> rankIcon, int rankPoints, int pointsGained);
    void EnableRankUp(bool state);
    void SetRankUp(const std::string& text);
    void EnableShield(bool state);
    void SetShieldTooltipText(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
