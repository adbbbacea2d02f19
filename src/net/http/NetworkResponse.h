#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/graphql/GraphQLResponse.h"
#include "net/http/NetworkError.h"
#include "net/http/NetworkResponseStatus.h"

namespace VMR::Core::Systems::Network::Http {

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool IsPresent(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value.has_value();
    } else if constexpr (std::is_pointer_v<T> || requires { value.get(); }) {
        return value != nullptr;
    } else {
        return true;
    }
}
}  // namespace Detail

// The outcome of one GraphQL request: status, the data the caller's selector picked, and the server's
// errors. A response is one shared instance: copies of this value are the same response (the request
// sharing hands it to every twin), so callers treat it as read-only once they have it.
template <class T>
class NetworkResponse {
public:
    using ErrorList = std::vector<NetworkError>;

    NetworkResponse() : _body(std::make_shared<Body>()) {}

    static NetworkResponse Success(T data) {
        NetworkResponse response;
        response._body->Status = NetworkResponseStatus::Success;
        response._body->Data = std::move(data);
        return response;
    }
    static NetworkResponse Failure() { return NetworkResponse(); }

    NetworkResponseStatus Status() const { return _body->Status; }
    void SetStatus(NetworkResponseStatus status) { _body->Status = status; }
    const T& Data() const { return _body->Data; }
    void SetData(T data) { _body->Data = std::move(data); }
    // Absent when no error was recorded; an empty list means the same.
    const std::shared_ptr<ErrorList>& Errors() const { return _body->Errors; }
    void SetErrors(std::shared_ptr<ErrorList> errors) { _body->Errors = std::move(errors); }
    bool HasErrors() const { return _body->Errors && !_body->Errors->empty(); }

    bool IsSuccess() const { return _body->Status == NetworkResponseStatus::Success && Detail::IsPresent(_body->Data); }

    void AddError(NetworkError error) {
        if (!_body->Errors) _body->Errors = std::make_shared<ErrorList>();
        _body->Errors->push_back(std::move(error));
    }

    // The same status and the very same error list, with other data.
    template <class TNew>
    NetworkResponse<TNew> OverrideData(TNew data) const {
        NetworkResponse<TNew> response;
        response.SetStatus(_body->Status);
        response.SetErrors(_body->Errors);
        response.SetData(std::move(data));
        return response;
    }

    // One exchange's response: canceled exchanges keep nothing of the reply; errors come in the server's
    // order; a data object makes the status Success whatever the selector picks from it.
    template <class TResponse>
    static NetworkResponse Create(const GraphQLUtils::GraphQLResponse<TResponse>* response,
                                  const std::function<T(const TResponse&)>& selector, bool isCanceled) {
        NetworkResponse result;
        result._body->Status = isCanceled ? NetworkResponseStatus::Canceled : NetworkResponseStatus::Failure;
        if (!selector || !response || isCanceled) return result;
        if (response->Errors && !response->Errors->empty()) {
            auto errors = std::make_shared<ErrorList>();
            errors->reserve(response->Errors->size());
            for (const auto& error : *response->Errors) errors->emplace_back(error);
            result._body->Errors = std::move(errors);
        }
        if (response->Data) {
            result._body->Data = selector(*response->Data);
            result._body->Status = NetworkResponseStatus::Success;
        }
        return result;
    }

    bool IsSameInstance(const NetworkResponse& other) const { return _body == other._body; }

private:
    struct Body {
        NetworkResponseStatus Status = NetworkResponseStatus::Failure;
        T Data{};
        std::shared_ptr<ErrorList> Errors;
    };
    std::shared_ptr<Body> _body;
};

}  // namespace VMR::Core::Systems::Network::Http
