#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/libraries/IconType.h"
#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/records/FCardOdds.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FPotentialReward.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
class AddressablesService;
class GlobalCardExtrasService;
class IconLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {
class PlaySkinsParameters;
}
namespace VMR::Core::Scenes::Main::Loot::Service {
class ChestExtrasService;
}
namespace VMR::Core::Scenes::Transition::Inbox::Services {
class AcknowledgeNetService;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Services::Cards {

class DisplayCardsService;
class ICardDisplayer;
class NetCardService;
class NewCardUIDisplayer;
class RewardDisplayersLibrary;

// Turns the server's reward records into reward models, paints them into reward tiles (cycling the
// cards of a card reward) and acknowledges the granted ones once seen. No state besides its collaborators.
class RewardDisplayService {
public:
    static constexpr std::string_view LOG = "RewardDisplayService";
    static constexpr std::string_view RANDOM_CARD_KEY = "card-s1-any-bt-c-uc-r-ur-m";
    static constexpr std::string_view FREE_MINT_KEY = "pass-mint-free";
    static constexpr std::string_view MISSION_POINT_COLOR = "#0DE1F4";
    static constexpr double CARD_SHOWN_SECONDS = 2.0;
    static constexpr float CARD_FADE_SECONDS = 0.6f;
    static constexpr double CARD_HIDDEN_SECONDS = 0.2;

    using Potential = DTO::TcgApi::FPotentialReward;
    using Granted = DTO::TcgApi::FGrantedReward;
    using Models = std::vector<NewRewardModelPtr>;
    using ChestExtrasService = Scenes::Main::Loot::Service::ChestExtrasService;
    using AcknowledgeNetService = Scenes::Transition::Inbox::Services::AcknowledgeNetService;
    using PlayBlastsLibrary = Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;
    using PlaySkinsParameters = Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters;
    using NewRewardWidget = Scenes::Transition::NewReward::UI::NewRewardWidget;

    using Inject = Platform::Deps<RewardDisplayersLibrary, Catalogs::CatalogsService, PlayBlastsLibrary, Addressables::AccountAssetsService,
                                  Addressables::AddressablesService, Localization::LocalizationService, NetCardService, DisplayCardsService,
                                  Addressables::IconLibrary, Addressables::GlobalCardExtrasService, Platform::Lazy<ChestExtrasService>,
                                  AcknowledgeNetService, PlaySkinsParameters>;
    RewardDisplayService(RewardDisplayersLibrary& lib, Catalogs::CatalogsService& catalogs, PlayBlastsLibrary& blasts,
                         Addressables::AccountAssetsService& account, Addressables::AddressablesService& assets,
                         Localization::LocalizationService& localization, NetCardService& netCard, DisplayCardsService& display,
                         Addressables::IconLibrary& icon, Addressables::GlobalCardExtrasService& extras, Platform::Lazy<ChestExtrasService> chest,
                         AcknowledgeNetService& ack, PlaySkinsParameters& playSkins)
        : _lib(lib), _catalogs(catalogs), _blasts(blasts), _account(account), _assets(assets), _localization(localization),
          _netCard(netCard), _display(display), _icon(icon), _extras(extras), _chest(std::move(chest)), _ack(ack), _playSkins(playSkins) {}

    // Builder. All builds of a list start together; the models keep the input order and one failed build
    // fails the list. The token reaches only the avatar and avatar-frame loads.
    Platform::Task<Models> CreateRewardsAsync(std::vector<Potential> rewards, Platform::CancellationToken token);
    Platform::Task<Models> CreateRewardsAsync(std::vector<Granted> rewards, Platform::CancellationToken token);
    Platform::Task<NewRewardModelPtr> CreateRewardAsync(Potential reward, Platform::CancellationToken token);
    Platform::Task<NewRewardModelPtr> CreateRewardAsync(Granted reward, Platform::CancellationToken token);
    // A name the catalogue lacks is logged and keeps one chest entry without a chest model.
    Platform::Task<NewRewardModelPtr> CreateRewardFromChestAsync(std::string name, int amount, bool isGrantedReward,
                                                                 Platform::CancellationToken token);
    Platform::Task<NewRewardModelPtr> CreateRewardFromCurrencyAsync(DTO::TcgCommon::CurrencyType type, int amount, bool isGrantedReward,
                                                                    Platform::CancellationToken token);
    // A forced icon first, then "pass-mint-free" for free mints, then the currency's icon type.
    Platform::Task<RewardSpritePtr> GetCurrencyIconAsync(DTO::TcgCommon::CurrencyType currencyType, std::optional<std::string> forcedThumbnailKey);
    static std::optional<Addressables::IconType> GetIconType(DTO::TcgCommon::CurrencyType type);
    static std::optional<std::string> GetCurrencyTitleKey(DTO::TcgCommon::CurrencyType type);
    static std::optional<std::string> GetCurrencyDescriptionKey(DTO::TcgCommon::CurrencyType type);

    // Painter. Places the kind's displayer copy in the tile (removing the previous one, which ends its
    // card cycle) and fills the badge, title, amount and description. An unmapped kind leaves the tile as it was.
    void DisplayReward(const NewRewardModelPtr& reward, NewRewardWidget* widget);
    // Shows the cards one after another with a cross-fade until the token is cancelled.
    Platform::Task<> SwitchBetweenCards(std::vector<CardRewardData> models, ICardDisplayer* displayer, Platform::CancellationToken token);
    // One request per non-empty list (cards, then chests, then cosmetics); responses are not read.
    Platform::Task<> AcknowledgeRewardAsync(Models rewards, Platform::CancellationToken token);

    // A card whose grade is drawn at random shows the random-grade mark.
    static bool IsRandomGrade(const CardRewardData& data);

private:
    Platform::Task<> FillPotentialAsync(NewRewardModel& model, const Potential& reward, Platform::CancellationToken token);
    Platform::Task<> FillGrantedAsync(NewRewardModel& model, const Granted& reward, Platform::CancellationToken token);
    std::optional<CardRewardData> CreateCardOdds(const DTO::TcgApi::FCardOdds& odds) const;
    Platform::Task<> FillRandomCardAsync(NewRewardModel& model, const Potential& reward);
    Platform::Task<CosmeticRewardData> CreateCosmeticAsync(NewRewardModel& model, DTO::TcgCommon::CosmeticType type, std::string id,
                                                           std::optional<float> odds, Platform::CancellationToken token);
    Platform::Task<RewardSpritePtr> LoadSpriteAsync(std::string key);
    Platform::Task<> PaintCardAsync(CardRewardData entry, ICardDisplayer* displayer, Platform::Handle<NewCardUIDisplayer> cardView,
                                    Platform::CancellationToken token);
    std::string Text(std::string_view key) const;

    RewardDisplayersLibrary& _lib;
    Catalogs::CatalogsService& _catalogs;
    PlayBlastsLibrary& _blasts;
    Addressables::AccountAssetsService& _account;
    Addressables::AddressablesService& _assets;
    Localization::LocalizationService& _localization;
    NetCardService& _netCard;
    DisplayCardsService& _display;
    Addressables::IconLibrary& _icon;
    Addressables::GlobalCardExtrasService& _extras;
    // The chest builder makes its bonus rewards through this service: each holds the other lazily.
    Platform::Lazy<ChestExtrasService> _chest;
    AcknowledgeNetService& _ack;
    PlaySkinsParameters& _playSkins;
};

}  // namespace VMR::Core::Services::Cards
