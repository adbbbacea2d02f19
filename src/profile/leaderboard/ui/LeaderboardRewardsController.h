/*
 * Declares the controller of the reward tab, which owns no rewards itself but passes them on to
 * the tier rows it creates. Parts must be set before the other calls, because each of them works
 * through those handles and does nothing where one is empty. Construct supplies the service that
 * creates rows with their dependencies; without it, rows are cloned directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/VertexGradient.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/leaderboard/LeaderboardModels.h"
#include "profile/leaderboard/ui/LeaderboardRewardRankController.h"

namespace VMR::Core::Services::Addressables {
// Named only as a pointer in AddRankReward, so a declaration is enough.
class IconLibrary;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// The reward tab: the player's tier and points, the points of the next tier, and one row per tier.
class LeaderboardRewardsController : public Platform::Behaviour {
public:
    struct Parts {
        // The template of the tier rows, hidden in Awake and cloned by AddRankReward.
        Platform::Handle<LeaderboardRewardRankController> RewardRankController;
        Platform::Handle<Platform::Image> PlayerRankIconImage;
        Platform::Handle<Platform::Text> TotalPointsText;
        // Its parent object is what SetNextRankPointsVisible switches; the text itself is changed
        // separately by SetNextRankPointsText.
        Platform::Handle<Platform::Text> NextRankTxt;
    };

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps a pointer without owning it, so the service has to outlive this controller's use of
    // it.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetHeaderData(std::shared_ptr<Platform::Sprite> sprite, const std::string& totalPoints);
    void SetUnrankedData(std::shared_ptr<Platform::Sprite> sprite);
    void SetNextRankPointsVisible(bool visible);
    void SetNextRankPointsText(const std::string& text);
    // Adds one row per call and removes none, so calling it again for the same tier gives a second
    // row. Returns null when there is no row template; otherwise the row belongs to the scene and
    // not to the caller.
    LeaderboardRewardRankController* AddRankReward(std::shared_ptr<Platform::Sprite> rankIcon, Platform::Color backgroundColor,
                                                   const std::string& rankName, const std::vector<Model::LeaderboardRewardModel>& rewardModels,
                                                   bool isPlayerRank, const Services::Addressables::IconLibrary* iconLibrary,
                                                   const std::string& topText, const Platform::VertexGradient& nameGradient);

protected:
    void Awake() override;
    // Lists the four handles of Parts; a handle added there needs an entry here as well.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_parts.RewardRankController, _parts.PlayerRankIconImage, _parts.TotalPointsText, _parts.NextRankTxt);
    }

private:
    Parts _parts;
    // While null, AddRankReward falls back to a direct clone, which has only the services copied
    // from the template.
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
