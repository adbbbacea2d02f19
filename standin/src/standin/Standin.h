#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standin/BugReports.h"
#include "standin/CardMints.h"
#include "standin/CardShreds.h"
#include "standin/ChainRpc.h"
#include "standin/ChestOpenings.h"
#include "standin/CraftWorkshop.h"
#include "standin/DeckStore.h"
#include "standin/DevCardExport.h"
#include "standin/DeviceAuth.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/HttpServer.h"
#include "standin/InAppMails.h"
#include "standin/PlayerStandings.h"
#include "standin/LobbyStore.h"
#include "standin/LootInventory.h"
#include "standin/MediaFiles.h"
#include "standin/MissionGroups.h"
#include "standin/OwnedCollection.h"
#include "standin/ScriptedDuels.h"
#include "standin/ShopCheckout.h"
#include "standin/SocketHub.h"

namespace VMR::Standin {

// Where the build put the stand-in's fixtures and made content; only one source file knows the checkout's
// path, so the sources that include this header compile the same in every clone.
std::filesystem::path FixturesDir();
std::filesystem::path ContentDir();

// The local stand-in for every server the client talks to, on one loopback port: the API and game
// GraphQL endpoints, both sockets, the device-code sign-in service, the media files, the patch notes, the
// chain's JSON-RPC and the bug-report upload. It serves fixtures and what a test scripts; it decides no
// game rule. Tests run it on the client's own io_context.
class Standin {
public:
    struct Options {
        uint16_t Port = 0;
        std::filesystem::path Fixtures = FixturesDir();
        // The bundles and catalogue made from the fixtures' content descriptions by the build.
        std::filesystem::path Content = ContentDir();
        // Serves https with this context (a certificate made by the test); the sockets need plain http.
        std::shared_ptr<boost::asio::ssl::context> Tls;
        // The owned collection the card queries are answered from; none keeps the fixtures' fixed replies.
        std::filesystem::path OwnedCards = OwnedCollectionFile();
    };

    static constexpr const char* ApiGraphQLPath = "/api/graphql";
    static constexpr const char* GameGraphQLPath = "/game/graphql";
    static constexpr const char* ApiSocketPath = "/api/socket";
    static constexpr const char* GameSocketPath = "/game/socket";
    static constexpr const char* MediaPrefix = "/media/";
    static constexpr const char* ContentPrefix = "/content/";
    static constexpr const char* BugReportPath = "/bug-report";
    static constexpr const char* ChainPath = "/chain";
    static constexpr const char* DeviceCodePath = "/api/oauth2/device";
    static constexpr const char* TokenPath = "/api/oauth2/token";
    static constexpr const char* LoginCodePath = "/api/oauth2/create-login-code";
    static constexpr const char* ProbePath = "/probe";
    static constexpr const char* PatchNotesPath = "/vellmoor/public-data/main/patch-notes-blast.md";

    // On the current frame loop's io_context.
    Standin();
    explicit Standin(Options options);
    Standin(boost::asio::io_context& io, Options options);
    ~Standin();
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;

    // Loads the fixtures and starts listening on 127.0.0.1.
    bool Start(std::string& error);
    void Stop();

    uint16_t Port() const { return _server.Port(); }
    std::string BaseUrl() const { return _server.BaseUrl(_options.Tls ? "https" : "http"); }
    std::string ApiGraphQLUrl() const { return BaseUrl() + ApiGraphQLPath; }
    std::string GameGraphQLUrl() const { return BaseUrl() + GameGraphQLPath; }
    std::string ApiSocketUrl() const { return _server.BaseUrl("ws") + ApiSocketPath; }
    std::string GameSocketUrl() const { return _server.BaseUrl("ws") + GameSocketPath; }
    // The media base: files are below it, without a trailing slash.
    std::string ReachablesUrl() const { return BaseUrl() + "/media"; }
    std::string ContentUrl() const { return BaseUrl() + ContentPrefix + "catalog.json"; }
    std::string BugReportUrl() const { return BaseUrl() + BugReportPath; }
    std::string ChainUrl() const { return BaseUrl() + ChainPath; }
    // The sign-in host: the three device-code paths are below it.
    std::string SignInUrl() const { return BaseUrl(); }
    std::string PatchNotesUrl() const { return BaseUrl() + PatchNotesPath; }
    // The connectivity probe, answered 204 unless scripted.
    std::string ProbeUrl() const { return BaseUrl() + ProbePath; }

    // The client's address override: the members "BugReport", "ApiGraphQL", "GameGraphQL",
    // "ApiWebSocket", "GameWebSocket", "Reachables", "Content", "SignIn", "Probe" and "ChainRpc".
    std::string UrlsJson() const;
    // Written through a temporary file renamed into place.
    bool WriteUrlsJson(const std::filesystem::path& file, std::string& error) const;

    // The made-up game socket keys of the development environments ("socket-secrets.json" of the
    // fixtures), which the client reads as its "websocket-secrets.json"; the empty text for an
    // environment without one (live).
    std::string SocketKey(const std::string& environment) const;
    // The IV derivation's made-up values of the same file, with which the tests encipher as the server.
    int SocketIvOffset() const;
    char SocketIvCountedLetter() const;
    const std::string& SecretsJson() const { return _secretsJson; }
    // Written readable by its owner only (mode 0600), through a temporary file renamed into place.
    bool WriteSecretsJson(const std::filesystem::path& file, std::string& error) const;

    // Pushes the message of "api/socket/<name>.json" on the API socket, as the API server pushes its
    // events; false when no fixture has that name.
    bool PushApiMessage(const std::string& name);

    GraphQLEndpoint& Api() { return _api; }
    GraphQLEndpoint& Game() { return _game; }
    SocketHub& ApiSocket() { return _apiSocket; }
    SocketHub& GameSocket() { return _gameSocket; }
    // The scripted duels of "game/duels/"; none is played until a test or the program picks one.
    ScriptedDuels& Duels() { return _duels; }
    // The friendly lobbies and their scripted peers.
    LobbyStore& Lobbies() { return _lobbies; }
    DeviceAuth& Auth() { return _auth; }
    ShopCheckout& Checkout() { return _checkout; }
    ChestOpenings& Chests() { return _chests; }
    // The burns that a shred of minted copies waits for.
    CardShreds& Shreds() { return _shreds; }
    MediaFiles& Media() { return _media; }
    MediaFiles& Content() { return _content; }
    ChainRpc& Chain() { return _chain; }
    // The players' decks behind the deck operations.
    DeckStore& Decks() { return _decks; }
    // The player's tier and points in the own public profile statistics.
    PlayerStandings& Standings() { return _standings; }
    BugReports& Bugs() { return _bugs; }
    // The card export tool's developer card list.
    DevCardExport& DevCards() { return _devCards; }
    const OwnedCollection& Owned() const { return _owned; }
    HttpServer& Server() { return _server; }

    void SetPatchNotes(std::string markdown) { _patchNotes = std::move(markdown); }

    // How the probe answers: 204, an error status, a closed connection, or never (until released by
    // HttpServer::ReleaseHeldAnswers).
    enum class ProbeReply { NoContent, ErrorStatus, Refuse, NoAnswer };
    void ScriptProbe(ProbeReply reply, int status = 503) {
        _probeReply = reply;
        _probeStatus = status;
    }
    size_t ProbeRequests() const { return _probeRequests.size(); }
    // Every probe as received, to see what it carried.
    const std::vector<ServerRequest>& Probes() const { return _probeRequests; }
    size_t PatchNotesRequests() const { return _patchNotesRequests; }
    // Called for every GET of the patch notes, served or not.
    void OnPatchNotesServed(std::function<void()> callback) { _onPatchNotesServed = std::move(callback); }

    // Minutes from the server's date to the daily missions' reset in the system infos it answers.
    static constexpr double DAILY_RESET_MINUTES = 10.0;
    // Moves that reset for the system infos answered from now on (negative: already passed).
    void SetDailyResetMinutes(double minutes) { _dailyResetMinutes = minutes; }
    // Minutes from the server's date to the leaderboard's next snapshot in the lists it answers.
    static constexpr double LEADERBOARD_SNAPSHOT_MINUTES = 42.5;
    // Hours from the server's date to the first live event's end; each later one ends a week after it.
    static constexpr double EVENT_END_HOURS = 76.0;

private:
    void Routes();
    bool InstallDatedAnswers(const std::filesystem::path& folder, std::string& error);
    static bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& error);

    Options _options;
    HttpServer _server;
    GraphQLEndpoint _api{"api"};
    GraphQLEndpoint _game{"game"};
    SocketHub _apiSocket;
    SocketHub _gameSocket;
    ScriptedDuels _duels{_game, _gameSocket};
    LobbyStore _lobbies{_game, _gameSocket};
    LootInventory _loot;
    InAppMails _mails;
    MissionGroups _missions;
    OwnedCollection _owned;
    CardMints _mints;
    DeckStore _decks;
    PlayerStandings _standings;
    ShopCheckout _checkout;
    ChestOpenings _chests;
    CardShreds _shreds;
    CraftWorkshop _craft;
    DeviceAuth _auth;
    MediaFiles _media;
    MediaFiles _content;
    ChainRpc _chain;
    BugReports _bugs;
    DevCardExport _devCards;
    std::string _patchNotes;
    std::function<void()> _onPatchNotesServed;
    size_t _patchNotesRequests = 0;
    ProbeReply _probeReply = ProbeReply::NoContent;
    int _probeStatus = 503;
    std::vector<ServerRequest> _probeRequests;
    std::string _secretsJson = "{}";
    double _dailyResetMinutes = DAILY_RESET_MINUTES;
    std::map<std::string, std::string> _apiMessages;
};

}  // namespace VMR::Standin
