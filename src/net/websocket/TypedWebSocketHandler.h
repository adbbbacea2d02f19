/*
 * Adds a typed stage behind the raw one: each raw text is parsed once, then the same value goes to
 * the subscribers and after them to the OnTypedReception hook.
 */
#pragma once

#include <string>

#include "net/websocket/WebSocketHandler.h"
#include "platform/rx/Subject.h"
#include "utils/JSON.h"

namespace VMR::Core::Systems::Network::WebSocket {

// Parses every received text as JSON of the message type and publishes the message.
template <class T>
class TypedWebSocketHandler : public WebSocketHandler {
public:
    TypedWebSocketHandler(std::string url, std::string logPrefix) : WebSocketHandler(std::move(url), std::move(logPrefix)) {}

    Platform::Observable<T> TypedReceptionEvent() const { return _typedReceptionEvent.AsObservable(); }

    void Dispose() override {
        _typedReceptionEvent.Dispose();
        WebSocketHandler::Dispose();
    }

protected:
    void OnRawReception(const std::string& message) override {
        T value;
        // Text that does not parse is logged and dropped; the connection goes on.
        if (!Utils::JSON::TryDeserialize(message, value)) {
            LogOf().Error("Failed to parse received message!\n" + message);
            return;
        }
        // A subscriber may destroy this handler, so the shared flag is copied first and tested
        // before the virtual call.
        const auto alive = Alive();
        _typedReceptionEvent.OnNext(value);
        if (*alive) OnTypedReception(value);
    }
    virtual void OnTypedReception(const T&) {}

private:
    Platform::Subject<T> _typedReceptionEvent;
};

}  // namespace VMR::Core::Systems::Network::WebSocket
