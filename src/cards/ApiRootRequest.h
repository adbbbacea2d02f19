#pragma once

#include <utility>

#include "net/NetworkSystem.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {

// Sends one API operation and selects the Response member that carries its root field.
template <class GQL, class Data, class Request>
Platform::Task<Systems::Network::Http::NetworkResponse<Data>> SendApiRoot(Systems::Network::NetworkSystem& net, Request request,
                                                                         Data GQL::Response::*field, Platform::CancellationToken token) {
    return net.RequestApiAsync<typename GQL::Response, Data>(
        std::move(request), [field](const typename GQL::Response& response) { return response.*field; }, std::move(token));
}

}  // namespace VMR::Core::Services::Cards
