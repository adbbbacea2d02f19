#pragma once

namespace boost::asio {
class io_context;
}

namespace VMR::Platform {

// The persistent connections every HTTP client on one io_context shares.
class HttpConnections {
public:
    // How long an idle connection stays open (default 20 s); a server's shorter "Keep-Alive: timeout=" wins.
    static void SetIdleSeconds(boost::asio::io_context& io, double seconds);
};

}  // namespace VMR::Platform
