#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Systems::Network {

// The addresses that may receive the player's bearer token: the GraphQL endpoints, the bug-report upload
// and the sign-in service. A request qualifies when it goes to the same origin (scheme, host, port) as
// one of them and below its path, over https (plain http only to loopback). Everything else (media,
// patch notes, the chain, the connectivity probe) goes out anonymous.
class AuthorizedEndpoints {
public:
    // False (and nothing added) for an address that is not an absolute http(s) address.
    bool Add(std::string_view url);
    bool Allows(std::string_view url) const;
    bool Empty() const { return _entries.empty(); }
    // Addresses are only ever added: a caller that checked a fixed address asks again once this moved.
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::string Origin;
        std::string Path;
    };
    std::vector<Entry> _entries;
};

}  // namespace VMR::Core::Systems::Network
