#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <utility>

namespace VMR::Standin {

using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;

// A WebSocket upgrade request and the connection it came on, handed from the HTTP server to a socket route.
struct UpgradedSocket {
    UpgradedSocket(boost::beast::tcp_stream stream, UpgradeRequest request)
        : Stream(std::move(stream)), Request(std::move(request)) {}

    boost::beast::tcp_stream Stream;
    UpgradeRequest Request;
};

}  // namespace VMR::Standin
