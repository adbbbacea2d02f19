/*
 * Wires the parts of a local server into one HTTP server: the constructor registers the routes,
 * Start fills the parts from the fixture folder and opens the port, and Stop cuts it all off.
 * Requests go from a route to the part that answers them. Dates in the answers come from the API
 * socket's clock, so GraphQL replies, pings and duel deadlines agree. The text of the socket
 * secrets is kept as read, and the key getters parse it again on each call. The addresses are
 * handed to the sign-in and checkout parts once the server listens, so callers should also ask for
 * addresses after Start.
 */
#include "standin/Standin.h"

#include <boost/json.hpp>

#include <cctype>
#include <fstream>
#include <functional>

#include "platform/loop/PlayerLoop.h"
#include "platform/secrets/SecretFiles.h"
#include "standin/FixtureFiles.h"

namespace VMR::Standin {

namespace fs = std::filesystem;

Standin::Standin() : Standin(Platform::PlayerLoop::Current().Io(), Options{}) {}

Standin::Standin(Options options) : Standin(Platform::PlayerLoop::Current().Io(), std::move(options)) {}

// The members are built from _options, not from the parameter, which has been moved from by then;
// that relies on _options being declared first in the class. Routes are registered here and not in
// Start, so stopping and starting again does not register them twice.
Standin::Standin(boost::asio::io_context& io, Options options)
    : _options(std::move(options)),
      _server(io),
      _apiSocket(io, SocketHub::Kind::Api),
      _gameSocket(io, SocketHub::Kind::Game),
      _media(_options.Fixtures / "media"),
      _content(_options.Content) {
    if (_options.Tls) _server.UseTls(_options.Tls);
    Routes();
}

// Runs while all members are still alive, so the duels and lobbies can leave the loop before
// anything they refer to is destroyed.
Standin::~Standin() { Stop(); }

// Goes through the parts in dependency order and returns false at the first failure, with the
// reason in error. What was loaded before that stays loaded, but the port is opened after all the
// loading, so a bad fixture never leaves a listening server.
bool Standin::Start(std::string& error) {
    const fs::path& fixtures = _options.Fixtures;
    if (!_api.LoadFixtures(fixtures / "api" / "graphql", error)) return false;
    if (!InstallDatedAnswers(fixtures / "api" / "graphql", error)) return false;
    if (!_loot.Install(_api, fixtures / "api" / "graphql" / (std::string(LootInventory::OPERATION) + ".json"), error)) return false;
    if (!_mails.Install(_api, fixtures / "api" / "graphql", error)) return false;
    if (!_owned.Install(_api, _options.OwnedCards, error)) return false;
    if (!_owned.InstallDesigns(fixtures / "api" / "copies-by-ian.json", error)) return false;
    // The mints work on the owned collection, which is why it is installed before them; the craft
    // workshop below needs both.
    if (!_mints.Install(_api, _owned, fixtures / "api" / "mint-previews.json", fixtures / "api" / "graphql" / "CardFindByUuid.json", error))
        return false;
    // The lambda looks into _mints when it is called, not now, so the workshop sees the mints as
    // they are at that moment.
    if (!_craft.Install(_api, fixtures / "api" / "craft.json", fixtures / "api" / "graphql", _owned,
                        [this](const GraphQLRequest& request) { return _mints.Read(request); }, error))
        return false;
    if (!_missions.Install(_api, fixtures / "api" / "missions" / (std::string(MissionGroups::OPERATION) + ".json"), error)) return false;
    if (!_decks.Install(_api, fixtures / "api" / "graphql", error)) return false;
    // A plain pointer to a sibling member: _owned is declared before _decks and therefore outlives
    // it.
    _decks.SetOwnedCards(&_owned);
    if (!_standings.Install(_api, fixtures / "api" / "graphql", error)) return false;
    if (!_checkout.Install(_api, fixtures / "api" / "checkout.json", error)) return false;
    if (!_chests.Install(_api, fixtures / "api" / "graphql", error)) return false;
    if (!_shreds.Install(_api, fixtures / "api" / "graphql", error)) return false;
    if (!_devCards.Install(_api, fixtures / "api" / "dev" / (std::string(DevCardExport::OPERATION) + ".json"), error)) return false;
    if (!_game.LoadFixtures(fixtures / "game" / "graphql", error)) return false;
    if (!_chain.LoadFixtures(fixtures / "chain" / "accounts.json", error)) return false;
    if (!_duels.LoadScripts(fixtures / "game" / "duels", error)) return false;
    // Over the game fixtures; a playing duel script takes the lobby state and leave over until it stops.
    _lobbies.InstallHandlers();
    _duels.SetOnStopped([this] { _lobbies.InstallHandlers(); });
    // Turn deadlines on the clock the API socket's pings tell.
    _duels.SetServerDate([this](double later) { return _apiSocket.ServerDate(later); });
    std::error_code ec;
    const fs::path secrets = fixtures / "socket-secrets.json";
    // The file is optional. Without it, or when its status can't be read, _secretsJson keeps its
    // earlier text, at first "{}", from which the getters give an empty key, -1 and '\0'.
    if (fs::is_regular_file(secrets, ec)) {
        _secretsJson = ReadFixtureText(secrets);
        boost::system::error_code parseError;
        const auto parsed = boost::json::parse(_secretsJson, parseError);
        if (parseError || !parsed.is_object()) {
            error = secrets.string() + ": not a JSON object";
            return false;
        }
    }
    // Emptied first, so that a second Start does not keep messages whose fixture is gone. The key
    // is the file name without its extension, which is the name PushApiMessage looks up.
    _apiMessages.clear();
    for (const auto& [file, text] : ReadJsonFixtures(fixtures / "api" / "socket")) {
        boost::system::error_code parseError;
        const auto parsed = boost::json::parse(text, parseError);
        if (parseError || !parsed.is_object()) {
            error = file.string() + ": not a JSON object";
            return false;
        }
        // Sent as one line, the way the server writes its events.
        _apiMessages[file.stem().string()] = boost::json::serialize(parsed);
    }
    const fs::path notes = fixtures / "patch-notes" / "patch-notes-blast.md";
    // Notes given through SetPatchNotes before Start win over the fixture. If both are absent the
    // text stays empty and the route answers not found.
    if (_patchNotes.empty() && fs::is_regular_file(notes, ec)) _patchNotes = ReadFixtureText(notes);
    // The port may be 0, for a free one, so the base address is known only after this call; the
    // two base setters below must follow it. The duels and lobbies join the loop only once the
    // server is up.
    if (!_server.Start(_options.Port, error)) return false;
    _duels.AttachToLoop();
    _lobbies.AttachToLoop();
    _auth.SetVerificationBase(BaseUrl());
    _checkout.SetPageBase(BaseUrl());
    return true;
}

namespace {

// Answers `operation` with its fixture, its result patched on each request: the dates it holds follow the server's
// clock, so the client's countdowns run whatever the day.
bool HandleDatedFixture(GraphQLEndpoint& api, const fs::path& folder, const std::string& operation,
                        std::function<void(boost::json::value&)> patch, std::string& error) {
    const fs::path fixture = folder / (operation + ".json");
    std::error_code ec;
    // A missing fixture is no error: no handler is registered for the operation and the start goes
    // on.
    if (!fs::is_regular_file(fixture, ec)) return true;
    boost::system::error_code parseError;
    auto document = boost::json::parse(ReadFixtureText(fixture), parseError);
    if (parseError || !document.is_object()) {
        error = fixture.string() + ": not a JSON object";
        return false;
    }
    // The result sits under the operation's name with a small first letter: "SystemGetInfo" is
    // answered in data.systemGetInfo. The cast to unsigned char is needed because std::tolower is
    // undefined for negative values.
    std::string field = operation;
    field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
    // The handler owns its parsed document and patches a copy for each request, so the fixture
    // stays as loaded and one answer's dates never leak into the next.
    api.Handle(operation, [document, field, patch = std::move(patch)](const GraphQLRequest&) {
        auto answer = document;
        auto* data = answer.as_object().if_contains("data");
        // An answer without a data object, or without the field, goes out unpatched. The field
        // itself may be null or of another type, so each patch checks the type before writing.
        auto* result = data && data->is_object() ? data->as_object().if_contains(field) : nullptr;
        if (result) patch(*result);
        return ServerReply::Json(boost::json::serialize(answer));
    });
    return true;
}

} // namespace

bool Standin::InstallDatedAnswers(const fs::path& folder, std::string& error) {
    // The server's date and the daily reset follow the clock the pings tell, so the daily countdown runs.
    const bool infos = HandleDatedFixture(_api, folder, "SystemGetInfo", [this](boost::json::value& result) {
        if (!result.is_object()) return;
        result.as_object()["serverTime"] = _apiSocket.ServerDate();
        // ServerDate takes seconds: the default 10 minutes become 600. The minutes are read on
        // each request, so SetDailyResetMinutes also works after Start.
        result.as_object()["dailyMissionReset"] = _apiSocket.ServerDate(_dailyResetMinutes * 60.0);
    }, error);
    if (!infos) return false;
    // The next snapshot stays a few minutes ahead of the server's date.
    for (const char* operation : {"LeaderboardUserFindMany", "LeaderboardUserFindTop3"}) {
        const bool snapshot = HandleDatedFixture(_api, folder, operation, [this](boost::json::value& result) {
            // 42.5 minutes are 2550 seconds, counted anew from each request, so the snapshot never
            // comes closer for a client that asks again.
            if (result.is_object()) result.as_object()["nextSnapshotAt"] = _apiSocket.ServerDate(LEADERBOARD_SNAPSHOT_MINUTES * 60.0);
        }, error);
        if (!snapshot) return false;
    }
    // The live events end after the server's date, each a week after the one before.
    return HandleDatedFixture(_api, folder, "EventGetInformations", [this](boost::json::value& result) {
        if (!result.is_array()) return;
        // Counts up per entry: the first event ends after 76 hours, the second after 76 + 168 =
        // 244, the third after 412. An entry that is not an object is left alone but still takes
        // up its week.
        double hours = EVENT_END_HOURS;
        for (auto& event : result.as_array()) {
            if (event.is_object()) event.as_object()["eventEndDate"] = _apiSocket.ServerDate(hours * 3600.0);
            hours += 7 * 24;
        }
    }, error);
}

// The messages are read in Start, so before it every name is unknown and gives false.
bool Standin::PushApiMessage(const std::string& name) {
    const auto found = _apiMessages.find(name);
    if (found == _apiMessages.end()) return false;
    _apiSocket.Push(found->second);
    return true;
}

// May run more than once, since the destructor calls it even after an explicit Stop or a failed
// Start. The duels and lobbies use the game socket, so they leave the loop before the sockets are
// cut and the server stops.
void Standin::Stop() {
    _duels.DetachFromLoop();
    _lobbies.DetachFromLoop();
    _apiSocket.CutAll();
    _gameSocket.CutAll();
    _server.Stop();
}

// The handlers capture this, which is one reason the class can't be copied: a copied handler would
// still answer from the first object.
void Standin::Routes() {
    _server.Route(ApiGraphQLPath, [this](const ServerRequest& request) { return _api.Serve(request); });
    _server.Route(GameGraphQLPath, [this](const ServerRequest& request) { return _game.Serve(request); });
    _apiSocket.Attach(_server, ApiSocketPath);
    _gameSocket.Attach(_server, GameSocketPath);
    _server.Route(DeviceCodePath, [this](const ServerRequest& request) { return _auth.ServeDevice(request); });
    _server.Route(TokenPath, [this](const ServerRequest& request) { return _auth.ServeToken(request); });
    _server.Route(LoginCodePath, [this](const ServerRequest& request) { return _auth.ServeLoginCode(request); });
    _server.Route("/device", [this](const ServerRequest& request) { return _auth.ServeVerificationPage(request); });
    // The file server gets the path below the prefix: "/media/cards/a.png" is asked for as
    // "cards/a.png". The content route does the same.
    _server.RoutePrefix(MediaPrefix, [this](const ServerRequest& request) {
        return _media.Serve(request, request.Path.substr(std::string(MediaPrefix).size()));
    });
    _server.RoutePrefix(ContentPrefix, [this](const ServerRequest& request) {
        return _content.Serve(request, request.Path.substr(std::string(ContentPrefix).size()));
    });
    _server.RoutePrefix(ShopCheckout::PAGE_PREFIX, [this](const ServerRequest& request) { return _checkout.ServePage(request); });
    _server.Route(BugReportPath, [this](const ServerRequest& request) { return _bugs.Serve(request); });
    _server.Route(ChainPath, [this](const ServerRequest& request) { return _chain.Serve(request); });
    _server.Route(ProbePath, [this](const ServerRequest& request) {
        // Recorded before the reply is chosen, so refused and held probes count as well.
        _probeRequests.push_back(request);
        ServerReply reply = ServerReply::Text("", "text/plain; charset=utf-8", 204);
        switch (_probeReply) {
            case ProbeReply::NoContent: break;
            case ProbeReply::ErrorStatus: reply = ServerReply::Text("unavailable", "text/plain; charset=utf-8", _probeStatus); break;
            case ProbeReply::Refuse: reply = ServerReply::Dropped(); break;
            // The reply stays the 204 from above; it is only marked to wait, and that is what the
            // client gets on release.
            case ProbeReply::NoAnswer: reply.HoldUntilReleased = true; break;
        }
        return reply;
    });
    _server.Route(PatchNotesPath, [this](const ServerRequest&) {
        ++_patchNotesRequests;
        // Called before the text is looked at, so a callback that calls SetPatchNotes changes this
        // very answer.
        if (_onPatchNotesServed) _onPatchNotesServed();
        if (_patchNotes.empty()) return ServerReply::NotFound();
        return ServerReply::Text(_patchNotes, "text/markdown; charset=utf-8");
    });
}

// The two socket addresses are always ws, while the others turn to https when a TLS context is
// set.
std::string Standin::UrlsJson() const {
    boost::json::object urls{
        {"BugReport", BugReportUrl()},     {"ApiGraphQL", ApiGraphQLUrl()},     {"GameGraphQL", GameGraphQLUrl()},
        {"ApiWebSocket", ApiSocketUrl()}, {"GameWebSocket", GameSocketUrl()}, {"Reachables", ReachablesUrl()}, {"Content", ContentUrl()},
        {"SignIn", SignInUrl()},          {"Probe", ProbeUrl()},             {"ChainRpc", ChainUrl()},
        {"PatchNotes", PatchNotesUrl()},
    };
    return boost::json::serialize(urls);
}

std::string Standin::SocketKey(const std::string& environment) const {
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(_secretsJson, ec);
    if (ec || !parsed.is_object()) return {};
    const auto* key = parsed.as_object().if_contains(environment);
    return key && key->is_string() ? std::string(key->as_string()) : std::string();
}

// Gives -1 when there is no usable offset. Only a JSON integer counts: 12 gives 12, while "12" and
// 12.0 both give -1.
int Standin::SocketIvOffset() const {
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(_secretsJson, ec);
    const auto* offset = !ec && parsed.is_object() ? parsed.as_object().if_contains("ivOffset") : nullptr;
    return offset && offset->is_int64() ? static_cast<int>(offset->as_int64()) : -1;
}

// The text must be exactly one byte long: "a" gives 'a', while "", "ab" and a letter that takes
// several bytes in UTF-8 give '\0'.
char Standin::SocketIvCountedLetter() const {
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(_secretsJson, ec);
    const auto* letter = !ec && parsed.is_object() ? parsed.as_object().if_contains("ivCountedLetter") : nullptr;
    return letter && letter->is_string() && letter->as_string().size() == 1 ? letter->as_string()[0] : '\0';
}

bool Standin::WriteUrlsJson(const fs::path& file, std::string& error) const { return WriteFile(file, UrlsJson(), error); }

// Does not go through WriteFile, whose temporary file gets the process's default permissions.
bool Standin::WriteSecretsJson(const fs::path& file, std::string& error) const {
    // The socket keys are secrets even made up: the file is the owner's alone from its first byte.
    if (Platform::SecretFiles::WritePrivate(file, _secretsJson + "\n")) return true;
    error = "cannot write " + file.string();
    return false;
}

// Writes "urls.json.tmp" beside "urls.json" and renames it, so a reader waiting for the file finds
// the old text or the new one, not half of it. The temporary must stay in the same folder, because
// a rename does not work across file systems.
bool Standin::WriteFile(const fs::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    // A bare file name has no parent to make. An error here is not reported by itself: opening the
    // temporary then fails and is caught below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path temporary = file;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, so buffered text has left the
        // stream by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text << "\n";
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // Reuses ec and so overwrites the rename's error; the return value and the message don't
        // depend on it afterwards.
        fs::remove(temporary, ec);
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace VMR::Standin
