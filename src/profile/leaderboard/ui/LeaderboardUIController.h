/*
 * Declares the surface through which the leaderboard screen is filled. Callers hand over finished
 * models, sprites and texts; the controller spreads them over the scene objects named in Parts and
 * keeps only the listed models and the title gradients. The podium and the list are filled by
 * separate calls, so the caller splits the ranking between them. A usual refresh is ClearRanks,
 * then SetTop3PlayerRanks and SetRanks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/VertexGradient.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/leaderboard/LeaderboardModels.h"
#include "profile/leaderboard/ui/PlayerRankUIController.h"
#include "profile/leaderboard/ui/RankPoolEntry.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// The leaderboard's views: the podium, the list rows numbered from 4, the player's own panel, the
// countdown, the two views with their toggle and the loading spinner. It lays out what it is given.
class LeaderboardUIController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "LeaderboardUIController";
    // Places 1 to 3 belong to the podium, so the list given to SetRanks is expected to start with
    // the fourth player.
    static constexpr int FIRST_LISTED_PLACE = 4;

    struct Parts {
        // Ordered by place: index 0 receives the first model.
        std::vector<Platform::Handle<RankPoolEntry>> TopRanks;
        // Matched to TopRanks by index; an entry is hidden once its place has a model.
        std::vector<Platform::Handle<Platform::GameObject>> TopRankAvatarPlaceholders;
        Platform::Handle<Platform::Text> CooldownText;
        Platform::Handle<Common::ToggleSwitch> ViewToggleSwitch;
        Platform::Handle<Platform::GameObject> LoadingSpinner;
        // Cloned for each listed row. It may sit inside PlayerRankContainer, since ClearRanks
        // spares it.
        Platform::Handle<RankPoolEntry> PlayerRankTemplate;
        Platform::Handle<Platform::RectTransform> PlayerRankContainer;
        Platform::Handle<Platform::GameObject> PlayerView;
        Platform::Handle<Platform::GameObject> GlobalView;
        Platform::Handle<Platform::GameObject> YouContainer;
        Platform::Handle<Platform::Image> YouIcon;
        Platform::Handle<Platform::Text> YouRankTxt;
        // Placed for the scene's controls; the screen does not fill it.
        Platform::Handle<PlayerRankUIController> PlayerRankUI;
    };

    LeaderboardUIController() = default;
    // Written out because the unique_ptr member rules out a default copy. A copy starts with no
    // listed models and no disposable of its own.
    LeaderboardUIController(const LeaderboardUIController& other)
        : Platform::Behaviour(other), _parts(other._parts), _rankTitleColorGradients(other._rankTitleColorGradients) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // By the tier's rating value.
    void SetRankTitleColorGradients(std::vector<Platform::VertexGradient> gradients) { _rankTitleColorGradients = std::move(gradients); }
    const std::vector<Platform::VertexGradient>& RankTitleColorGradients() const { return _rankTitleColorGradients; }

    // This and LoadingSpinner return null when the part is not there, so callers have to check.
    Common::ToggleSwitch* ViewToggleSwitch() const { return _parts.ViewToggleSwitch.Get(); }
    Platform::GameObject* LoadingSpinner() const { return _parts.LoadingSpinner.Get(); }
    // The list last given to SetRanks, without the podium. ClearRanks removes the rows but not
    // these models.
    const std::vector<Model::RankModelPtr>& RankModels() const { return _rankModels; }

    // Pointers make the sprite and the text optional: null keeps the current one.
    void SetYouPanelInfos(bool visible, std::shared_ptr<Platform::Sprite> iconSprite, const std::string* rankTxt);
    void SetTop3PlayerRanks(const std::vector<Model::RankModelPtr>* rankModels);
    // Null is logged as an error and changes nothing; an empty list is accepted and adds no rows.
    void SetRanks(const std::vector<Model::RankModelPtr>* rankModels);
    // Does not add the model to RankModels(). Returns null when the template or the container is
    // missing.
    RankPoolEntry* AddEntry(const Model::RankModelPtr& model, int placeInList);
    void ClearRanks();
    void SetPlayerViewVisible(bool visible);
    void SetGlobalViewVisible(bool visible);
    void SetRefreshCooldown(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::vector<Platform::VertexGradient> _rankTitleColorGradients;
    std::vector<Model::RankModelPtr> _rankModels;
    // Renewed with each podium.
    std::unique_ptr<Platform::CompositeDisposable> _leaderboardDisposable;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
