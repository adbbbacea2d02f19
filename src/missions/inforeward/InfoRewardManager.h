#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class IconLibrary;
class SeasonExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class RewardDisplayService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
class InfoRewardUIController;
}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI

namespace VMR::Core::Scenes::Transition::InfoReward::Logic {

// The reward detail overlay's logic: paints the reward the service holds into the large tile, fills the
// statistics of a card reward (cycling through the cards of a reward that holds several) and hides the
// panel on a background tap.
class InfoRewardManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "InfoRewardManager";
    static constexpr double CARD_SHOWN_SECONDS = 2.0;
    static constexpr float CARD_FADE_SECONDS = 0.4f;
    static constexpr double CARD_HIDDEN_SECONDS = 0.3;
    using RewardPtr = Services::Cards::NewRewardModelPtr;

    using Inject = Platform::Deps<UI::InfoRewardService, UI::InfoRewardUIController,
                                  Services::Addressables::GlobalCardExtrasService, Services::Cards::RewardDisplayService,
                                  Services::Addressables::IconLibrary, Services::Localization::LocalizationService,
                                  Services::Cards::DisplayCardsService, Services::Addressables::SeasonExtrasService>;
    InfoRewardManager(UI::InfoRewardService& info, UI::InfoRewardUIController& ui,
                      Services::Addressables::GlobalCardExtrasService& extras, Services::Cards::RewardDisplayService& reward,
                      Services::Addressables::IconLibrary& icon, Services::Localization::LocalizationService& localization,
                      Services::Cards::DisplayCardsService& display, Services::Addressables::SeasonExtrasService& season);
    ~InfoRewardManager() override;

    void Initialize() override;
    void Dispose() override;

    // The localisation key of the subtitle of a reward kind; empty for the card and atomic kinds.
    static std::string_view SubTitleKey(DTO::TcgCommon::RewardType type);

private:
    void OnDisplayRewardChange(const RewardPtr& reward);
    void DisplaySpecificCard(const Services::Cards::CardRewardData& data);
    void DisplayRandomCard(const Services::Cards::RandomCardRewardData& data);
    // Shows the statistics of no card at all: the description instead.
    void DisplayDescriptionOnly();
    Platform::Task<> SwitchCardsAsync(std::vector<Services::Cards::CardRewardData> entries, Platform::CancellationToken token);
    void OnHide();

    UI::InfoRewardService& _info;
    Platform::Handle<UI::InfoRewardUIController> _ui;
    Services::Addressables::GlobalCardExtrasService& _extras;
    Services::Cards::RewardDisplayService& _reward;
    Services::Addressables::IconLibrary& _icon;
    Services::Localization::LocalizationService& _localization;
    Services::Cards::DisplayCardsService& _display;
    Services::Addressables::SeasonExtrasService& _season;
    Platform::CompositeDisposable _lifeDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _displayToken;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward::Logic
