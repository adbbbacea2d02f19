#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/IGameResumption.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/records/FGameMessage.h"
#include "duel/client/IDuelMatchmaking.h"
#include "duel/client/ILobbyHandOver.h"
#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

// The collaborators are held whole, so that any container binding of the service builds.
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelStatusService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Services::Duel {

// Starts, resumes and ends duels, one flow at a time: every flow shares one cancellation source, so a new
// flow, a queue leave or a lobby leave cancels the one in progress.
class DuelBootstrapService : public Platform::IDisposable, public Reconnection::IGameResumption {
public:
    static constexpr std::string_view LOG = "NewDuelBootstrapService";
    static constexpr std::string_view PLAY_SCENE = "PlayRootScene";
    static constexpr std::string_view VERSUS_SCENE = "VersusScene";
    static constexpr std::string_view LOBBY_SCENE = "LobbyScene";
    static constexpr std::string_view DASHBOARD_SCENE = "DashboardV2Scene";
    static constexpr std::string_view AUTH_SCENE = "AuthScene";
    static constexpr std::string_view INIT_MOCK_FILE = "new-init.mock.json";
    static constexpr std::string_view START_MOCK_FILE = "new-start.mock.json";

    using Inject = Platform::Deps<Navigation::NavigationService, IDuelDeckPicker, DuelStatusService, IDuelQueue,
                                  Layout::LayoutService, Scenes::Context::Popup::PopupService,
                                  Localization::LocalizationService, ILobbyHandOver, User::UserService,
                                  Network::WebSocketService, DuelFacade, DuelNetService, ILobbyServer>;
    DuelBootstrapService(Navigation::NavigationService& navigation, IDuelDeckPicker& decks, DuelStatusService& status,
                         IDuelQueue& queue, Layout::LayoutService& layout, Scenes::Context::Popup::PopupService& popup,
                         Localization::LocalizationService& localization, ILobbyHandOver& lobby, User::UserService& user,
                         Network::WebSocketService& ws, DuelFacade& facade, DuelNetService& duelNet,
                         ILobbyServer& lobbyNet);
    ~DuelBootstrapService() override;

    void Dispose() override;

    // True when the duel scene was opened.
    Platform::Task<bool> JoinQueueAwaitable(bool isRanked) override;
    virtual Platform::Task<bool> StartAIDuelAwaitable();
    virtual Platform::Task<bool> StartLobbyAwaitable();
    // True when a running duel was found and resumed.
    Platform::Task<bool> StartReconnectionDuelAwaitable(bool showConfirmationPopup) override;
    // True when a pending lobby was found and restored; the duel scene opens once its duel starts.
    Platform::Task<bool> StartReconnectionLobbyAwaitable(bool showConfirmationPopup) override;
    virtual Platform::Task<> LeaveQueueAwaitable();
    virtual void LeaveLobby(bool unloadScenes);
    // Leaves a finished or broken duel.
    void Quit() override;
    // Resets the duel, lobby and queue state; the flow, the socket and the scenes are left alone.
    void Clear() override;
    // Developer runs only: feeds a duel from two local files.
    Platform::Task<> StartFromMockAsync(Platform::CancellationToken token);

    Platform::Observable<Platform::Unit> LeaveQueueEvent() const { return _leaveQueueEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> LeaveLobbyEvent() const { return _leaveLobbyEvent.AsObservable(); }
    bool IsReconnection() const { return _isReconnection; }

    static std::string GetMockPath(std::string_view fileName);

protected:
    // For doubles that override what they use; nothing else of the service works then.
    DuelBootstrapService() = default;
    // A double's way into a resumed duel without the reconnection flow.
    void SetIsReconnection(bool value) { _isReconnection = value; }

private:
    Platform::CancellationToken RenewFlow();
    Platform::Task<bool> JoinQueueAsync(bool isRanked, Platform::CancellationToken token);
    Platform::Task<bool> StartAIDuelAsync(Platform::CancellationToken token);
    Platform::Task<bool> StartLobbyAsync(Platform::CancellationToken token);
    Platform::Task<bool> StartReconnectionDuelAsync(bool showConfirmationPopup, Platform::CancellationToken token);
    Platform::Task<bool> StartReconnectionLobbyAsync(bool showConfirmationPopup, Platform::CancellationToken token);
    Platform::Task<> LeaveQueueAsync(Platform::CancellationToken token);
    Platform::Task<std::string> SelectDeckAsync(Platform::CancellationToken token);
    // The start of a queue join and of an AI duel: the deck picked, the last duel cleared, the game socket
    // connected. The deck's uuid, or none (logged) when the flow ends there.
    Platform::Task<std::optional<std::string>> PrepareDuelAsync(Platform::CancellationToken token, std::string_view canceledLine);
    Platform::Task<> WaitForDuelAsync(Platform::CancellationToken token);
    Platform::Task<> NavigateToPlayAwaitable();
    // The game socket connected; false, after the error line, when it does not connect.
    Platform::Task<bool> ConnectToGameAsync();
    Platform::Task<> WaitForNavigationAsync(Platform::CancellationToken token);
    // Shows a one-button popup and waits for its button; false when it could not be shown.
    Platform::Task<bool> ConfirmAsync(std::string message, std::string title, std::string button,
                                      Platform::CancellationToken token);
    static DTO::TcgGame::FGameMessage GetStepMessage(DTO::TcgGame::StepTypes type);

    Navigation::NavigationService* _navigation = nullptr;
    IDuelDeckPicker* _decks = nullptr;
    DuelStatusService* _status = nullptr;
    IDuelQueue* _queue = nullptr;
    Layout::LayoutService* _layout = nullptr;
    Scenes::Context::Popup::PopupService* _popup = nullptr;
    Localization::LocalizationService* _localization = nullptr;
    ILobbyHandOver* _lobby = nullptr;
    User::UserService* _user = nullptr;
    Network::WebSocketService* _ws = nullptr;
    DuelFacade* _facade = nullptr;
    DuelNetService* _duelNet = nullptr;
    ILobbyServer* _lobbyNet = nullptr;

    Utils::Logging::Log _log{LOG};
    bool _isReconnection = false;
    std::unique_ptr<Platform::CancellationTokenSource> _flow;
    Platform::Subject<Platform::Unit> _leaveQueueEvent;
    Platform::Subject<Platform::Unit> _leaveLobbyEvent;
};

}  // namespace VMR::Core::Services::Duel
