#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/ServerExchange.h"

namespace VMR::Standin {

// The chain's JSON-RPC 2.0 endpoint, read-only: "getAccountInfo" answers from a table of accounts
// (address to the account value, or null for an unknown account).
class ChainRpc {
public:
    // A JSON object of address to account value; a missing file is no error.
    bool LoadFixtures(const std::filesystem::path& file, std::string& error);
    void SetAccount(const std::string& address, boost::json::value account);
    void RemoveAccount(const std::string& address);
    // The next call gets this JSON-RPC error.
    void FailNext(int code, std::string message);
    void SetSlot(uint64_t slot) { _slot = slot; }

    size_t Count() const { return _requests.size(); }
    const std::vector<boost::json::value>& Requests() const { return _requests; }

    ServerReply Serve(const ServerRequest& request);

private:
    std::map<std::string, boost::json::value> _accounts;
    std::vector<boost::json::value> _requests;
    std::optional<std::pair<int, std::string>> _failure;
    uint64_t _slot = 1;
};

}  // namespace VMR::Standin
