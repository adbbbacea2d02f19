/*
 * Declares the match row's widget: a set of handles to its parts and the setters that fill them.
 * The parts are grouped so that both players use the same Side structure, and a bool picks the
 * side in SetSide and SetBlasts. SetParts has to supply the handles before the setters can have a
 * visible effect. The widget keeps no duel data of its own, so what it shows is whatever was last
 * written to its parts.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
// Declarations are enough for the handles below; the source file includes the full types where it
// calls them.
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Profile::UI {

// One row of the match history: both sides with their tiers, who started, the points and gauges, the result,
// how it was won, the duel type, the date and each side's blasts.
class MatchWidget : public Platform::Behaviour {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // The parts that exist once per player. RankContainer and StartedFirst are switched as whole
    // objects, while the others receive a text, a sprite or a value.
    struct Side {
        Platform::Handle<Platform::Text> RankPoints;
        Platform::Handle<Platform::Text> RankName;
        Platform::Handle<Platform::Text> Username;
        Platform::Handle<Platform::Text> Level;
        Platform::Handle<Platform::Text> Points;
        Platform::Handle<Platform::Image> RankIcon;
        Platform::Handle<Platform::Image> Avatar;
        Platform::Handle<Platform::Image> Frame;
        Platform::Handle<Platform::GameObject> RankContainer;
        Platform::Handle<Platform::GameObject> StartedFirst;
        Platform::Handle<Platform::Slider> Fill;
        // The length of this list decides how many blast icons the side can show.
        std::vector<Platform::Handle<Platform::Image>> Blasts;
    };
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Side Player;
        Side Opponent;
        Platform::Handle<Platform::Image> Background;
        // Background images for each result, held as shared pointers and therefore left out of the
        // remapping.
        SpritePtr VictorySprite, DefeatSprite, DrawSprite;
        Platform::Handle<Platform::Text> DuelType;
        Platform::Handle<Platform::GameObject> VictoryTitle, DefeatTitle, DrawTitle;
        Platform::Handle<Platform::Text> Date;
        Platform::Handle<Platform::Text> WinType;
        Platform::Handle<Platform::GameObject> WinTypeContainer;
    };

    MatchWidget() = default;
    // Copies the handles as they are, so until RemapReferences has run the new widget addresses
    // the same parts as its source.
    MatchWidget(const MatchWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}

    // Replaces the whole set at once; a handle left out of the new set is lost, not kept from the
    // old one.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void ShowContainer();
    // True for player selects the Player side, false the Opponent side.
    void SetSide(bool player, const std::string& rankPoints, const std::string& rankName, const std::string& username,
                 const std::string& level, SpritePtr rankIcon, SpritePtr avatar, SpritePtr frame);
    void EnableRankContainers(bool enable);
    void EnableStartedFirst(bool playerFirst);
    void SetDuelType(const std::string& text);
    void SetWinType(const std::string& text, bool shown);
    void SetTitle(DTO::TcgCommon::DuelResultType result);
    void SetPoints(const std::string& player, const std::string& opponent);
    // The values go to the sliders as given, with no clamping here.
    void SetFills(float player, float opponent);
    void SetBlasts(bool player, const std::vector<SpritePtr>& icons);
    void SetDate(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
