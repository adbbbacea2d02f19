#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/DeckDisplayModel.h"
#include "contracts/api/records/FEventInformations.h"
#include "contracts/api/records/FGqlDeckBasic.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class PointerEventData;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Cards {
struct NewRewardModel;
}
namespace VMR::Core::Scenes::Main::Leaderboard::Service {
class LeaderboardNetService;
}

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardService;
namespace UI {
class ArenaRewardWidget;
class ArenaUIController;
}  // namespace UI

// The arena panel's logic: loads the listed decks and the player's tier with its weekly rewards once per
// entry into the home screen, follows the event's rewards, opens in ranked or event look when Play asks
// for it, keeps the deck carousel centred on the selected deck, and on Fight resumes a running duel or
// joins the mode's queue. Services of screens built elsewhere are looked up when used.
class ArenaManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ArenaManager";
    // Content units between two deck tiles of the carousel.
    static constexpr float SHIFT = 438.0f;
    static constexpr float SNAP_SECONDS = 0.1f;
    static constexpr int CHAMPION_LIMIT = 100;
    static constexpr float EVENT_PERCENTAGE = 50.0f;
    static constexpr std::string_view COLLECTION_SCENE = "NewCollectionRootScene";

    using Inject = Platform::Deps<UI::ArenaUIController, DashboardService, Services::User::UserService,
                                  Services::Localization::LocalizationService, Leaderboard::Service::LeaderboardNetService,
                                  Platform::DiContainer>;
    ArenaManager(UI::ArenaUIController& ui, DashboardService& dashboard, Services::User::UserService& user,
                 Services::Localization::LocalizationService& localization, Leaderboard::Service::LeaderboardNetService& netLeaderboard,
                 Platform::DiContainer& container);
    ~ArenaManager() override;

    void Initialize() override;
    void Dispose() override;

    void Show();
    void Close();
    void OnFight();
    Platform::Task<> EnterQueueAsync(Platform::CancellationToken token);
    void OnNewDeck();
    void OnRightClickDeck(const std::string& deckUuid);
    Platform::Task<> FetchDeckDataAsync(Platform::CancellationToken token);
    Platform::Task<Services::Cards::DeckDisplayModel> MapModelAsync(DTO::TcgApi::FGqlDeckBasic deck, Platform::CancellationToken token);
    Platform::Task<> FetchRankDataAsync(Platform::CancellationToken token);
    void OnEventUpdate(const std::shared_ptr<const DTO::TcgApi::FEventInformations>& info);
    Platform::Task<> CreateEventRewardsAsync(std::shared_ptr<const DTO::TcgApi::FEventInformations> info, Platform::CancellationToken token);
    void SetSelectedDeck(const std::string& uuid);
    void SelectIndex(int index);
    void SetIndex(int index);
    void OnDeckSelected(const std::optional<std::string>& uuid);
    void OnScrollUpdate();
    void OnBeginDrag();
    void OnEndDrag();
    Platform::Task<> AnimAsync(Platform::CancellationToken token);

    // The listed decks, in the server's order.
    const std::vector<Services::Cards::DeckDisplayModel>& Decks() const { return _decks; }
    bool IsOpen() const { return _backDisposable.has_value(); }

private:
    template <class T>
    T* Find() const;
    Platform::RectTransform* Content() const;
    void ApplyCardTitle(UI::ArenaRewardWidget& tile, const Services::Cards::NewRewardModel& model) const;

    UI::ArenaUIController& _ui;
    DashboardService& _dashboard;
    Services::User::UserService& _user;
    Services::Localization::LocalizationService& _localization;
    Leaderboard::Service::LeaderboardNetService& _netLeaderboard;
    Platform::DiContainer& _container;

    std::vector<Services::Cards::DeckDisplayModel> _decks;
    std::optional<std::vector<Platform::Handle<Platform::RectTransform>>> _widgets;
    std::optional<Platform::Disposable> _backDisposable;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _eventToken;
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
    std::unique_ptr<Platform::CancellationTokenSource> _queueToken;
    Platform::CompositeDisposable _lifeDisposables;
    // The tiles' click subscriptions live as long as their tiles.
    Platform::CompositeDisposable _tileDisposables;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
