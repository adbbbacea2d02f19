/*
 * Declares a row that turns reward models into widgets for one tier. Scene objects are reached
 * through the handles in Parts, and two services arrive through Construct as pointers the row does
 * not own. The setters fill the row itself, while each Add call creates one more widget and
 * returns it. Parts and services should be in place before rewards are added: without a template
 * nothing is created, and without the reward service the tiles are left unpainted.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/VertexGradient.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/leaderboard/LeaderboardModels.h"
#include "profile/leaderboard/ui/LeaderboardRewardWidget.h"

namespace VMR::Core::Services::Cards {
// Only pointers and references to the services are used here, so declarations are enough and their
// headers stay in the .cpp.
class RewardDisplayService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// One tier row of the reward tab: the tier's icon, name and colour, the top-players text and one widget
// per reward, the player's own tier marked.
class LeaderboardRewardRankController : public Platform::Behaviour {
public:
    struct Parts {
        // The clones get the same parent as this template, so its place in the scene decides where
        // the rewards appear.
        Platform::Handle<LeaderboardRewardWidget> RewardWidgetTemplate;
        Platform::Handle<Platform::Image> RankIconImage;
        // Receives the same sprite as RankIconImage.
        Platform::Handle<Platform::Image> RankBgIconImage;
        Platform::Handle<Platform::Text> RankNameText;
        Platform::Handle<Platform::Text> TopPlayersText;
        Platform::Handle<Platform::Image> BackgoundRankImage;
        Platform::Handle<Platform::GameObject> BackgoundPlayerRank;
    };

    LeaderboardRewardRankController() = default;
    // Parts and services are carried over, so a copy can paint rewards without a Construct call of
    // its own. _entryClickEvent is not listed, so its member initialiser gives the copy a new
    // subject and the two rows share no subscribers.
    LeaderboardRewardRankController(const LeaderboardRewardRankController& other)
        : Platform::Behaviour(other), _parts(other._parts), _reward(other._reward), _localization(other._localization) {}

    using InjectMethod = Platform::Deps<Services::Cards::RewardDisplayService, Services::Localization::LocalizationService>;
    // Only the addresses are kept, so both services have to outlive the row's use of them.
    void Construct(Services::Cards::RewardDisplayService& reward, Services::Localization::LocalizationService& localization) {
        _reward = &reward;
        _localization = &localization;
    }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Created with the row; nothing feeds it.
    Platform::Observable<Services::Cards::NewRewardModelPtr> EntryClickEvent() const { return _entryClickEvent->AsObservable(); }

    // isPlayerRank switches the marker of the whole row, not something on the returned widget.
    LeaderboardRewardWidget* AddReward(const Model::LeaderboardRewardModel& reward, bool isPlayerRank);
    LeaderboardRewardWidget* AddCurrencyBonus(const Model::LeaderboardRewardModel& reward);
    void SetRankSprite(std::shared_ptr<Platform::Sprite> sprite);
    void SetRankName(const std::string& name, const Platform::VertexGradient& gradient);
    void SetColorBackground(Platform::Color color);
    void SetTopPlayerText(const std::string& text);

    // "12.5%": the odds as given, without trailing zeros.
    static std::string Percent(float value);

protected:
    void Awake() override;
    // A new handle in Parts has to be added here too; one left out would not go through the map
    // and would keep its copied value.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_parts.RewardWidgetTemplate, _parts.RankIconImage, _parts.RankBgIconImage, _parts.RankNameText, _parts.TopPlayersText,
                     _parts.BackgoundRankImage, _parts.BackgoundPlayerRank);
    }

private:
    Parts _parts;
    // Both services are null until Construct or a copy sets them, and AddReward and
    // AddCurrencyBonus check before using them.
    Services::Cards::RewardDisplayService* _reward = nullptr;
    Services::Localization::LocalizationService* _localization = nullptr;
    std::shared_ptr<Platform::Subject<Services::Cards::NewRewardModelPtr>> _entryClickEvent =
        std::make_shared<Platform::Subject<Services::Cards::NewRewardModelPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
