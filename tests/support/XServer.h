#pragma once

#include <string>

// An X server of our own (Xvfb) on a display it picks itself, ended by its pid. Skip() says why there is
// none, for a test to skip with.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // One server for the whole test program: SDL's video stays connected to the first display it used
    // until the process ends.
    static XServer& Shared();

    const std::string& Skip() const { return _skip; }
    // ":N", empty when there is no server.
    const std::string& Display() const { return _display; }

private:
    int _pid = 0;
    std::string _skip;
    std::string _display;
};
