#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/websocket/SocketActivity.h"
#include "net/websocket/TypedWebSocketHandler.h"
#include "platform/loop/Time.h"
#include "platform/rx/ReactiveProperty.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Systems::Network::WebSocket {

// Application-level pings over the typed socket: one ping at once when the connection opens, then one
// after each pause of Interval that follows the end of the previous ping (answered or timed out). An
// answer ends every ping waiting for one; FailedCount counts the loop's unanswered pings in a row.
template <class TMessage, class TPing>
class PingWebSocketHandler : public TypedWebSocketHandler<TMessage> {
public:
    // Written as the servers expect it, with one blank after the colon.
    static constexpr std::string_view PING_MESSAGE = "{\"action\": \"ping\"}";

    PingWebSocketHandler(std::string url, std::string logPrefix)
        : TypedWebSocketHandler<TMessage>(std::move(url), std::move(logPrefix)) {}
    ~PingWebSocketHandler() override { Extensions::CancelAndDispose(_token); }

    Platform::ReadOnlyReactiveProperty<int> FailedCount() const { return _failedCount.AsReadOnly(); }
    Platform::Observable<TPing> PingReceptionEvent() const { return _pingReceptionEvent.AsObservable(); }

    // One ping: true when an answer came within AllowedResponseTime. A cancellation reaches the caller.
    Platform::Task<bool> PingAsync(Platform::CancellationToken token) {
        const auto alive = this->Alive();
        const uint64_t answersBefore = _answers;
        (void)co_await this->SendAsync(std::string(PING_MESSAGE), true, token);
        if (!*alive) co_return false;
        const double start = Platform::Time::TimeSinceStart();
        while (_answers == answersBefore && Platform::Time::TimeSinceStart() - start <= AllowedResponseTime()) {
            co_await Platform::Yield(token);
            if (!*alive) co_return false;
        }
        co_return _answers != answersBefore;
    }

    // Up to `count` pings in a row, true at the first answered one; FailedCount is left alone.
    Platform::Task<bool> PingWithRetryAsync(int count, Platform::CancellationToken token) {
        const auto alive = this->Alive();
        for (int attempt = 0; attempt < count && !token.IsCancellationRequested(); ++attempt) {
            const bool answered = co_await PingAsync(token);
            if (!*alive) co_return false;
            if (answered) co_return true;
        }
        co_return false;
    }

    void Dispose() override {
        Extensions::CancelAndDispose(_token);
        _failedCount.Dispose();
        _pingReceptionEvent.Dispose();
        TypedWebSocketHandler<TMessage>::Dispose();
    }

protected:
    using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

    // Seconds between the end of one ping of the loop and the next.
    virtual double Interval() const = 0;
    // Seconds a ping waits for its answer.
    virtual double AllowedResponseTime() const = 0;
    virtual bool IsPing(const TMessage& message) const = 0;
    virtual TPing Select(const TMessage& message) const = 0;

    void OnOpen() override {
        _token = Extensions::Renew(_token);
        PingLoopAsync(_token->Token()).Forget();
    }
    void OnClose() override { Extensions::CancelAndDispose(_token); }

    void OnTypedReception(const TMessage& message) override {
        if (!IsPing(message)) {
            SocketActivity::CountReceived();
            return;
        }
        ++_answers;
        _failedCount.SetValue(0);
        _pingReceptionEvent.OnNext(Select(message));
    }

private:
    Platform::Task<> PingLoopAsync(Platform::CancellationToken token) {
        const auto alive = this->Alive();
        try {
            while (this->CurrentState() == ConnectionState::Connected && !token.IsCancellationRequested()) {
                const bool answered = co_await PingAsync(token);
                if (!*alive) co_return;
                if (!answered) _failedCount.SetValue(_failedCount.Value() + 1);
                co_await Platform::Delay(Interval(), token);
                if (!*alive) co_return;
            }
        } catch (const Platform::OperationCanceledException&) {
        }
    }

    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Answers received so far: a ping is answered by any answer that arrives after it was sent.
    uint64_t _answers = 0;
    Platform::ReactiveProperty<int> _failedCount{0};
    Platform::Subject<TPing> _pingReceptionEvent;
};

}  // namespace VMR::Core::Systems::Network::WebSocket
