#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "standin/HttpServer.h"

namespace VMR::Standin {

class SocketHub;

// One accepted WebSocket connection. Sends are queued and written one at a time.
class SocketSession {
public:
    virtual ~SocketSession() = default;
    virtual uint64_t Id() const = 0;
    virtual const HttpHeaders& RequestHeaders() const = 0;
    virtual bool IsOpen() const = 0;
    // One text message; with `fragmentBytes` > 0 it goes out as fragments of that size.
    virtual void Send(std::string text, size_t fragmentBytes = 0) = 0;
    virtual void SendBinary(std::string bytes) = 0;
    // Drops the TCP connection without a closing handshake.
    virtual void Cut() = 0;
    // Drops it once every message queued so far has been written: what is sent later is lost.
    virtual void CutAfterQueued() = 0;
    // Closing handshake with a normal close code.
    virtual void Close() = 0;
};

// The server side of one socket endpoint: accepts upgrades, records what arrives, answers the client's
// ping texts as the servers do, and pushes, closes or cuts on demand.
class SocketHub {
public:
    enum class Kind { Plain, Api, Game };
    // Called for every received text; replaces the default (ping answers).
    using TextHook = std::function<void(SocketSession& session, const std::string& text)>;
    // Called for every accepted connection, once it is open.
    using AcceptHook = std::function<void(SocketSession& session)>;

    // The client's ping text, exactly as it sends it.
    static constexpr const char* PingText = "{\"action\": \"ping\"}";

    SocketHub(boost::asio::io_context& io, Kind kind);
    ~SocketHub();
    SocketHub(const SocketHub&) = delete;
    SocketHub& operator=(const SocketHub&) = delete;

    // Serves upgrades on `path` of the server.
    void Attach(HttpServer& server, const std::string& path);

    void SetTextHook(TextHook hook);
    void SetAcceptHook(AcceptHook hook) { _acceptHook = std::move(hook); }
    void SetAnswerPings(bool answer) { _answerPings = answer; }
    // Upgrades answered with 503 instead of being accepted, as a server that is down would.
    void RefuseUpgrades(bool refuse) { _refuseUpgrades = refuse; }
    size_t RefusedCount() const { return _refused; }
    // Test hook: every message sent from now on waits a random time between the two bounds (seconds), drawn
    // from the seed, before it goes out; a connection's messages keep their order.
    void HoldEveryMessage(double minSeconds, double maxSeconds, uint32_t seed);
    // When a message queued now on a connection whose last one goes out at `after` may go out.
    std::chrono::steady_clock::time_point DueTime(std::chrono::steady_clock::time_point after);
    // Added to the date the API socket's ping answers carry, to play a server whose clock runs ahead.
    void SetServerDateShift(double seconds) { _serverDateShift = seconds; }
    // The server's date as its pings tell it, that many seconds later.
    std::string ServerDate(double laterSeconds = 0.0) const;
    // The answer to a ping: the API socket's PING_SUCCESS event or the game socket's ping probe.
    std::string PingAnswer() const;
    static bool IsPing(const std::string& text);

    size_t OpenCount() const;
    size_t AcceptedCount() const { return _accepted; }
    size_t PingsAnswered() const { return _pingsAnswered; }
    std::vector<SocketSession*> Sessions() const;
    const std::vector<std::string>& Received() const { return _received; }
    const std::vector<HttpHeaders>& Handshakes() const { return _handshakes; }

    void Push(const std::string& text, size_t fragmentBytes = 0);
    // Pushes the text the way the game server sends enciphered messages: AES-CBC with PKCS7 padding over
    // the UTF-8 bytes of key and vector, as Base64. False when key or vector have a bad length.
    bool PushEnciphered(const std::string& text, const std::string& key, const std::string& iv);
    static std::optional<std::string> Encipher(const std::string& text, const std::string& key, const std::string& iv);
    void CutAll();
    void CloseAll();

    // Used by sessions.
    void OnAccepted(const std::shared_ptr<SocketSession>& session, HttpHeaders headers);
    void OnText(SocketSession& session, const std::string& text);
    void OnEnded(uint64_t id);

private:
    boost::asio::io_context& _io;
    Kind _kind;
    TextHook _hook;
    AcceptHook _acceptHook;
    bool _answerPings = true;
    bool _refuseUpgrades = false;
    size_t _refused = 0;
    double _serverDateShift = 0.0;
    double _holdMin = 0.0;
    double _holdMax = 0.0;
    std::mt19937 _holdRandom;
    uint64_t _nextId = 1;
    size_t _accepted = 0;
    size_t _pingsAnswered = 0;
    std::map<uint64_t, std::shared_ptr<SocketSession>> _sessions;
    std::vector<std::string> _received;
    std::vector<HttpHeaders> _handshakes;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace VMR::Standin
