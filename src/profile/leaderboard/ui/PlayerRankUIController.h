/*
 * Declares a panel component that reaches its widgets through a set of handles handed over in
 * SetParts. The setters write straight through to the widgets and keep no copy of the model, so a
 * later change to a model shows only after another SetModel.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/leaderboard/LeaderboardModels.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// One player's panel: avatar, frame, tier, points and most played blast.
class PlayerRankUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> AvatarIcon;
        Platform::Handle<Platform::Image> FrameIcon;
        Platform::Handle<Platform::Text> RankText;
        Platform::Handle<Platform::Image> RankIcon;
        Platform::Handle<Platform::Image> SAIcon;
        Platform::Handle<Platform::Text> RatingText;
        Platform::Handle<Platform::GameObject> Spacer;
        Platform::Handle<Platform::GameObject> SAContainer;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetModel(const Model::RankModel& model);
    void SetRankColor(Platform::Color color);
    void SetRankIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetActive(bool visible);

protected:
    // Lists every handle of Parts. A handle added there must be added here too, or it is left out
    // when the references are remapped.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_parts.AvatarIcon, _parts.FrameIcon, _parts.RankText, _parts.RankIcon, _parts.SAIcon, _parts.RatingText, _parts.Spacer,
                     _parts.SAContainer);
    }

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
