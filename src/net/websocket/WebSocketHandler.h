#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/ConnectionState.h"
#include "net/websocket/WebSocketDecryptor.h"
#include "net/websocket/WebSocketResults.h"
#include "platform/net/WebSocketClient.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network::WebSocket {

// One client socket to one fixed address, used for many connections in turn: opens with the player's
// authorisation, assembles each received message into text (deciphering non-JSON text once a decryptor
// is installed), publishes it, and sends text. Failures are result values with one error line each.
// A listening loop only ever acts on the connection it was started for.
class WebSocketHandler {
public:
    static constexpr size_t BUFFER_LENGTH = 128;
    static constexpr double KEEP_ALIVE = 15.0;

    // The log prefix is the concrete handler's name.
    WebSocketHandler(std::string url, std::string logPrefix);
    virtual ~WebSocketHandler();
    WebSocketHandler(const WebSocketHandler&) = delete;
    WebSocketHandler& operator=(const WebSocketHandler&) = delete;

    Platform::ReadOnlyReactiveProperty<ConnectionState> State() const { return _state.AsReadOnly(); }
    ConnectionState CurrentState() const { return _state.Value(); }
    Platform::Observable<std::string> RawReceptionEvent() const { return _rawReceptionEvent.AsObservable(); }
    const std::string& Url() const { return _url; }

    // Takes effect at the next open.
    void SetHeader(const std::string& accessToken);
    void SetSecrets(std::string key, std::string iv);
    // The cipher non-JSON text is read with, or null before any was installed.
    const WebSocketDecryptor* Decryptor() const { return _decryptor.get(); }

    Platform::Task<WebSocketConnectionResult> OpenAsync(Platform::CancellationToken token);
    Platform::Task<WebSocketListeningResult> ListenAsync(Platform::CancellationToken token);
    Platform::Task<bool> OpenAndlistenAsync(Platform::CancellationToken token);
    Platform::Task<bool> SendAsync(std::string message, bool isEndOfMessage, Platform::CancellationToken token);
    // Drops the current connection at once (no closing handshake), publishes Disconnected, then OnClose.
    void Close();
    virtual void Dispose();

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnRawReception(const std::string&) {}

    const Utils::Logging::Log& LogOf() const { return _log; }
    // Shared with the coroutines of derived levels: false once the handler is gone.
    const std::shared_ptr<bool>& Alive() const { return _alive; }

private:
    // One message's text, and whether its read failed (the text then holds what came before).
    struct Received {
        std::string Text;
        bool Failed = false;
        Platform::WebSocketError Error = Platform::WebSocketError::None;
    };
    Platform::Task<Received> ReceiveAsync(std::shared_ptr<Platform::WebSocketClient> socket, char* buffer,
                                             Platform::CancellationToken token);
    bool IsCurrentAndOpen(const std::shared_ptr<Platform::WebSocketClient>& socket) const;
    // Handles one received text; false when the handler went away meanwhile.
    bool Deliver(std::string text);

    Utils::Logging::Log _log;
    std::string _url;
    std::optional<std::string> _accessToken;
    std::unique_ptr<WebSocketDecryptor> _decryptor;
    std::shared_ptr<Platform::WebSocketClient> _socket;
    Platform::Subject<std::string> _rawReceptionEvent;
    Platform::ReactiveProperty<ConnectionState> _state{ConnectionState::Disconnected};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace VMR::Core::Systems::Network::WebSocket
