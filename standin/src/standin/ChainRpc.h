#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <deque>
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

    // What one later call gets instead of its account, in the order scripted.
    enum class Reply {
        // {"error": {"code", "message"}} with the given code and text.
        ErrorObject,
        // {"errorMessage": text}, as some gateways answer.
        ErrorMessage,
        // A body that is not JSON, with status 200.
        NotJson,
        // Status 500 with the given text as its body.
        Http500,
        // The account's usual answer, held until the test releases the held answers
        // (HttpServer::ReleaseHeldAnswers).
        Withhold,
        // A result whose value is null, as for an unknown account.
        NullValue,
        // A result without a "result" member or an error: {"jsonrpc", "id"} only.
        NoResult,
    };
    // With an address, for the next call about that account only.
    void ScriptNext(Reply reply, std::string text = {}, int code = 0, std::string address = {});
    void SetSlot(uint64_t slot) { _slot = slot; }

    size_t Count() const { return _requests.size(); }
    const std::vector<boost::json::value>& Requests() const { return _requests; }
    // Every exchange as received, headers included.
    const std::vector<ServerRequest>& Exchanges() const { return _exchanges; }

    ServerReply Serve(const ServerRequest& request);

private:
    ServerReply AccountReply(const boost::json::value& id, const std::string& address) const;

    std::map<std::string, boost::json::value> _accounts;
    std::vector<boost::json::value> _requests;
    std::vector<ServerRequest> _exchanges;
    std::optional<std::pair<int, std::string>> _failure;
    struct Scripted {
        Reply Kind;
        std::string Text;
        int Code = 0;
        std::string Address;
    };
    std::deque<Scripted> _scripts;
    uint64_t _slot = 1;
};

}  // namespace VMR::Standin
