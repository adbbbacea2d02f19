/*
 * Runs the server end of WebSocket connections with one coroutine that reads and, while messages
 * wait, a second that writes. Attach turns each upgrade into a Session or a 503 reply.
 * Session::Run does the handshake, enters the session in the hub's map, passes texts to OnText and
 * removes the session when reading ends. Sends go through the session's outbox, where DueTime
 * decides when each may leave. The weak pointer to _alive tells sessions and the route whether the
 * hub still exists. Nothing is locked, so all of it must run on one thread at a time.
 */
#include "standin/SocketHub.h"
#include "standin/UpgradedSocket.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>

#include <openssl/evp.h>

namespace VMR::Standin {

namespace {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
// Errors arrive as the first element of a tuple instead of as exceptions, so the coroutines below
// test them by hand.
constexpr auto Awaitable = asio::as_tuple(asio::use_awaitable);

// With milliseconds, so a shifted server clock reads as exactly as it was set.
std::string UtcNow(double shiftSeconds) {
    const auto shifted = std::chrono::system_clock::now() +
                         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(shiftSeconds));
    // Only the part below a second is kept: 1500 ms after the epoch reads
    // 1970-01-01T00:00:01.500Z.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(shifted.time_since_epoch()).count() % 1000;
    const auto now = std::chrono::system_clock::to_time_t(shifted);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis));
    return std::string(text) + fraction;
}

// The stream is taken by value so that the coroutine owns the connection until the reply is out.
// It does not touch the hub, which may be gone by then.
asio::awaitable<void> Refuse(beast::tcp_stream stream, unsigned version) {
    namespace http = beast::http;
    http::response<http::string_body> response{http::status::service_unavailable, version};
    response.set(http::field::content_type, "text/plain");
    response.body() = "upgrades refused";
    response.keep_alive(false);
    // Sets the content length from the body, so it has to follow the body.
    response.prepare_payload();
    co_await http::async_write(stream, response, Awaitable);
    boost::system::error_code ignored;
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    stream.socket().close(ignored);
}

// Shared ownership keeps a session alive: the hub's map holds it, and so do the Run and WriteLoop
// coroutines through their self argument. It can therefore outlive the hub, and _hub may be used
// only after HubAlive has said yes.
class Session final : public SocketSession, public std::enable_shared_from_this<Session> {
public:
    Session(uint64_t id, beast::tcp_stream stream, std::weak_ptr<bool> hubAlive, SocketHub& hub)
        : _id(id), _ws(std::move(stream)), _hubAlive(std::move(hubAlive)), _hub(hub), _holdTimer(_ws.get_executor()) {}

    uint64_t Id() const override { return _id; }
    const HttpHeaders& RequestHeaders() const override { return _headers; }
    bool IsOpen() const override { return _open; }

    void Send(std::string text, size_t fragmentBytes) override { Queue(Outgoing{std::move(text), fragmentBytes, true, false}); }
    void SendBinary(std::string bytes) override { Queue(Outgoing{std::move(bytes), 0, false, false}); }
    // The close waits in the outbox like a message, so what was queued earlier goes out first.
    void Close() override { Queue(Outgoing{{}, 0, true, true}); }
    void CutAfterQueued() override {
        if (!_open) return;
        // With no writer running the outbox is empty, so there is nothing to wait for.
        if (!_writing) {
            Cut();
            return;
        }
        Queue(Outgoing{{}, 0, true, false, true});
    }
    // Clearing _open first makes Queue refuse new messages and stops the writer. Cancelling the
    // timer wakes a writer that is holding a message, and closing the socket makes the pending
    // read fail, which ends Run.
    void Cut() override {
        _open = false;
        _holdTimer.cancel();
        boost::system::error_code ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

    static asio::awaitable<void> Run(std::shared_ptr<Session> self, UpgradeRequest request) {
        for (const auto& field : request) {
            self->_headers.Add(std::string(field.name_string()), std::string(field.value()));
        }
        auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
        // A client may stay silent for as long as it likes; the suggested handshake timeout still
        // applies.
        timeout.idle_timeout = websocket::stream_base::none();
        self->_ws.set_option(timeout);
        self->_ws.read_message_max(64u * 1024u * 1024u);
        // Each write must send its whole buffer as one frame, because WriteLoop chooses the
        // fragments itself and advances by the length it asked for.
        self->_ws.auto_fragment(false);
        auto [acceptError] = co_await self->_ws.async_accept(request, Awaitable);
        // The hub can be destroyed during the handshake. The session is not in the map yet, so
        // CutAll cannot reach it and this check ends it instead.
        if (acceptError || !self->HubAlive()) co_return;
        // Set before the hub is told, so that an accept hook can already send; Queue drops
        // messages while this is false.
        self->_open = true;
        self->_hub.OnAccepted(self, self->_headers);
        for (;;) {
            beast::flat_buffer buffer;
            auto [ec, bytes] = co_await self->_ws.async_read(buffer, Awaitable);
            if (ec || !self->HubAlive()) break;
            // Binary messages are read and dropped.
            if (self->_ws.got_text()) self->_hub.OnText(*self, beast::buffers_to_string(buffer.data()));
        }
        self->_open = false;
        if (self->HubAlive()) self->_hub.OnEnded(self->_id);
    }

private:
    // One entry of the outbox. Close and cut are entries without bytes, which gives them a place
    // in the order of the messages. Fragment 0 means the message goes out whole.
    struct Outgoing {
        std::string Bytes;
        size_t Fragment = 0;
        bool Text = true;
        bool IsClose = false;
        bool IsCut = false;
        std::chrono::steady_clock::time_point Due{};
    };

    bool HubAlive() const { return !_hubAlive.expired(); }

    void Queue(Outgoing outgoing) {
        if (!_open) return;
        // Each due time is the lower bound for the next, so random holds cannot reorder a
        // connection. Once the hub is gone, Due stays at its default and the message is not held.
        if (HubAlive()) _lastDue = outgoing.Due = _hub.DueTime(_lastDue);
        _outbox.push_back(std::move(outgoing));
        // The stream allows one write at a time, so a running writer picks the new entry up
        // itself. The flag is set before the loop is spawned, so a second message cannot start
        // another.
        if (_writing) return;
        _writing = true;
        asio::co_spawn(_ws.get_executor(), WriteLoop(shared_from_this()), asio::detached);
    }

    // Sends the entries one by one until the outbox is empty, the session is no longer open or a
    // write fails.
    static asio::awaitable<void> WriteLoop(std::shared_ptr<Session> self) {
        while (!self->_outbox.empty() && self->_open) {
            Outgoing out = std::move(self->_outbox.front());
            self->_outbox.pop_front();
            boost::system::error_code ec;
            if (out.Due > std::chrono::steady_clock::now()) {
                self->_holdTimer.expires_at(out.Due);
                (void)co_await self->_holdTimer.async_wait(Awaitable);
                // Cut may have ended the wait early; the flag tells, so the result of the wait is
                // not needed.
                if (!self->_open) break;
            }
            if (out.IsCut) {
                self->Cut();
                break;
            }
            if (out.IsClose) {
                auto [closeError] = co_await self->_ws.async_close(websocket::close_code::normal, Awaitable);
                ec = closeError;
            } else {
                self->_ws.text(out.Text);
                const size_t piece = out.Fragment > 0 ? out.Fragment : out.Bytes.size();
                size_t offset = 0;
                // Ten bytes with Fragment 4 go out as 4, 4 and 2, and only the last piece carries
                // the final flag. The test at the end lets an empty message still go out as one
                // empty frame.
                do {
                    const size_t length = std::min(piece, out.Bytes.size() - offset);
                    const bool fin = offset + length >= out.Bytes.size();
                    auto [writeError, written] =
                        co_await self->_ws.async_write_some(fin, asio::buffer(out.Bytes.data() + offset, length), Awaitable);
                    ec = writeError;
                    offset += length;
                } while (!ec && offset < out.Bytes.size());
            }
            if (ec) break;
        }
        // After an error or a cut the remaining entries are discarded. Nothing suspends between
        // here and clearing the flag, so a message queued later starts a new writer.
        self->_outbox.clear();
        self->_writing = false;
    }

    uint64_t _id;
    websocket::stream<beast::tcp_stream> _ws;
    std::weak_ptr<bool> _hubAlive;
    SocketHub& _hub;
    HttpHeaders _headers;
    bool _open = false;
    bool _writing = false;
    std::deque<Outgoing> _outbox;
    asio::steady_timer _holdTimer;
    std::chrono::steady_clock::time_point _lastDue{};
};
}  // namespace

SocketHub::SocketHub(boost::asio::io_context& io, Kind kind) : _io(io), _kind(kind) {}

// The token goes first: sessions that end because of the cut then find the hub gone and do not
// call back into it.
SocketHub::~SocketHub() {
    _alive.reset();
    CutAll();
}

void SocketHub::Attach(HttpServer& server, const std::string& path) {
    // The route can outlive the hub, so it carries the weak token and checks it before using this.
    server.RouteSocket(path, [this, alive = std::weak_ptr<bool>(_alive)](UpgradedSocket& upgrade) {
        if (alive.expired()) return;
        auto stream = std::move(upgrade.Stream);
        auto request = std::move(upgrade.Request);
        // Read at each upgrade, so switching it leaves open connections alone.
        if (_refuseUpgrades) {
            ++_refused;
            asio::co_spawn(_io, Refuse(std::move(stream), request.version()), asio::detached);
            return;
        }
        // The session joins _sessions once its handshake succeeds, not here.
        auto session = std::make_shared<Session>(_nextId++, std::move(stream), alive, *this);
        asio::co_spawn(_io, Session::Run(session, std::move(request)), asio::detached);
    });
}

void SocketHub::SetTextHook(TextHook hook) { _hook = std::move(hook); }

// The same seed gives the same series of waits, shared by all connections in the order their
// messages are queued. Messages already queued keep their due time.
void SocketHub::HoldEveryMessage(double minSeconds, double maxSeconds, uint32_t seed) {
    _holdMin = minSeconds;
    _holdMax = maxSeconds;
    _holdRandom.seed(seed);
}

std::chrono::steady_clock::time_point SocketHub::DueTime(std::chrono::steady_clock::time_point after) {
    const auto now = std::chrono::steady_clock::now();
    // Even with holding off, a new message may not overtake one that is still held.
    if (_holdMax <= 0) return std::max(after, now);
    const double seconds = std::uniform_real_distribution<double>(_holdMin, _holdMax)(_holdRandom);
    const auto due = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    // If the last message is due in 0.8 s and this one draws 0.3 s, it is also due in 0.8 s.
    return std::max(after, due);
}

// The text is parsed rather than compared, so spacing and further members do not matter. Text that
// is not a JSON object is no ping.
bool SocketHub::IsPing(const std::string& text) {
    boost::system::error_code ec;
    auto value = boost::json::parse(text, ec);
    if (ec || !value.is_object()) return false;
    const auto* action = value.as_object().if_contains("action");
    return action && action->is_string() && action->as_string() == "ping";
}

std::string SocketHub::ServerDate(double laterSeconds) const { return UtcNow(_serverDateShift + laterSeconds); }

std::string SocketHub::PingAnswer() const {
    if (_kind == Kind::Api) {
        // The date is taken when the answer is made, so a held answer arrives with an older one.
        boost::json::object answer{{"eventType", "PING_SUCCESS"}, {"payloadPing", {{"serverDate", UtcNow(_serverDateShift)}}}};
        return boost::json::serialize(answer);
    }
    boost::json::object answer{{"type", "PROBE"},
                               {"duelUuid", ""},
                               {"numbering", 0},
                               {"probe", {{"type", "PING"}, {"ping", boost::json::object{}}}}};
    return boost::json::serialize(answer);
}

size_t SocketHub::OpenCount() const {
    size_t open = 0;
    for (const auto& [id, session] : _sessions) {
        // A cut session stays in the map until its Run ends, so the map's size would count too
        // many.
        if (session->IsOpen()) ++open;
    }
    return open;
}

// The pointers are borrowed: a session can be destroyed once OnEnded has removed it, so they
// should not be kept.
std::vector<SocketSession*> SocketHub::Sessions() const {
    std::vector<SocketSession*> sessions;
    for (const auto& [id, session] : _sessions) sessions.push_back(session.get());
    return sessions;
}

void SocketHub::Push(const std::string& text, size_t fragmentBytes) {
    for (const auto& [id, session] : _sessions) session->Send(text, fragmentBytes);
}

std::optional<std::string> SocketHub::Encipher(const std::string& text, const std::string& key, const std::string& iv) {
    // The key's length in bytes picks the AES variant; the vector must be one block of 16 bytes.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher || iv.size() != 16) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so this is enough room: 20 bytes become 32, and 16 also become
    // 32.
    std::string enciphered(text.size() + 16, '\0');
    int length = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(enciphered.data());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + length, &tail) != 1) {
        return std::nullopt;
    }
    enciphered.resize(static_cast<size_t>(length + tail));
    // Base64 takes 4 characters for every 3 bytes begun, and EVP_EncodeBlock adds a null: 32 bytes
    // need 45, and the resize to the returned 44 drops the null.
    std::string encoded(4 * ((enciphered.size() + 2) / 3) + 1, '\0');
    const int encodedLength = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                              reinterpret_cast<const unsigned char*>(enciphered.data()),
                                              static_cast<int>(enciphered.size()));
    encoded.resize(static_cast<size_t>(encodedLength));
    return encoded;
}

bool SocketHub::PushEnciphered(const std::string& text, const std::string& key, const std::string& iv) {
    auto enciphered = Encipher(text, key, iv);
    if (!enciphered) return false;
    Push(*enciphered);
    return true;
}

void SocketHub::CutAll() {
    // The copy keeps the sessions alive and the loop valid even if entries leave _sessions
    // meanwhile.
    auto sessions = _sessions;
    for (const auto& [id, session] : sessions) session->Cut();
}

void SocketHub::CloseAll() {
    // Messages queued before this still go out, unlike with CutAll.
    for (const auto& [id, session] : _sessions) session->Close();
}

void SocketHub::OnAccepted(const std::shared_ptr<SocketSession>& session, HttpHeaders headers) {
    ++_accepted;
    _sessions[session->Id()] = session;
    _handshakes.push_back(std::move(headers));
    // Called last, so the hook finds the session and its handshake already recorded.
    if (_acceptHook) _acceptHook(*session);
}

void SocketHub::OnText(SocketSession& session, const std::string& text) {
    _received.push_back(text);
    // The text is recorded either way, but a hook takes over the answering, pings included.
    if (_hook) {
        _hook(session, text);
        return;
    }
    if (_answerPings && _kind != Kind::Plain && IsPing(text)) {
        ++_pingsAnswered;
        session.Send(PingAnswer());
    }
}

// Drops the hub's share of the session; the Run that calls this still holds its own until it
// returns.
void SocketHub::OnEnded(uint64_t id) { _sessions.erase(id); }

}  // namespace VMR::Standin
