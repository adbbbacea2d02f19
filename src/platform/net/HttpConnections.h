#pragma once

#include <string>

namespace boost::asio {
class io_context;
}

namespace VMR::Platform {

// The persistent connections every HTTP client on one io_context shares.
class HttpConnections {
public:
    static constexpr const char* RECORD_FILE = "HttpConnections.json";

    // How long an idle connection stays open (default 20 s); a server's shorter "Keep-Alive: timeout=" wins.
    // 0 closes every connection after its exchange.
    static void SetIdleSeconds(boost::asio::io_context& io, double seconds);
    static double IdleSeconds(boost::asio::io_context& io);
    // Reads {"IdleSeconds": n} from <folder>/HttpConnections.json. A missing file keeps the default; a
    // file that cannot be read or holds no valid time is reported in one line and keeps it too.
    static bool Configure(boost::asio::io_context& io, const std::string& readOnlyDataFolder);
};

}  // namespace VMR::Platform
