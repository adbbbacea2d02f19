/*
 * Answers JSON-RPC account reads from a table in memory, with one-off failures put in front of it.
 * Serve takes a POST body through parsing, then a failure set by FailNext, then the method and
 * parameter checks, then the scripts of ScriptNext; AccountReply builds the usual answer from the
 * table and the slot. Failures and scripts are used up by the call they hit, so they have to be
 * set before that call. Serve also logs what it receives, for its callers to read back.
 */
#include "standin/ChainRpc.h"

#include <boost/json.hpp>

#include <algorithm>

#include "standin/FixtureFiles.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace {
ServerReply RpcError(const json::value& id, int code, const std::string& message) {
    return ServerReply::Json(json::serialize(
        json::object{{"jsonrpc", "2.0"}, {"error", {{"code", code}, {"message", message}}}, {"id", id}}));
}
}  // namespace

// Entries join the table and replace those of the same address; a file that does not parse leaves
// the table as it was.
bool ChainRpc::LoadFixtures(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    const std::string text = ReadFixtureText(file);
    boost::system::error_code parseError;
    auto value = json::parse(text, parseError);
    if (parseError || !value.is_object()) {
        error = file.string() + ": not a JSON object of accounts";
        return false;
    }
    for (const auto& [address, account] : value.as_object()) _accounts[std::string(address)] = account;
    return true;
}

void ChainRpc::SetAccount(const std::string& address, json::value account) { _accounts[address] = std::move(account); }

void ChainRpc::RemoveAccount(const std::string& address) { _accounts.erase(address); }

// Holds one failure at a time: a second call before it is used replaces the first.
void ChainRpc::FailNext(int code, std::string message) { _failure.emplace(code, std::move(message)); }

void ChainRpc::ScriptNext(Reply reply, std::string text, int code, std::string address) {
    _scripts.push_back({reply, std::move(text), code, std::move(address)});
}

ServerReply ChainRpc::Serve(const ServerRequest& request) {
    // Logged before any check, while _requests takes only bodies that parse: a GET, a broken body
    // and a good call make three exchanges but a Count of 1.
    _exchanges.push_back(request);
    if (request.Method != "POST") return ServerReply::Json(R"({"error":"method-not-allowed"})", 405);
    boost::system::error_code ec;
    json::value body = json::parse(request.Body, ec);
    if (ec) return RpcError(nullptr, -32700, "Parse error");
    _requests.push_back(body);
    if (!body.is_object()) return RpcError(nullptr, -32600, "Invalid request");
    const auto& object = body.as_object();
    const json::value id = object.contains("id") ? object.at("id") : json::value(nullptr);
    // Comes before the method check, so it hits a call of any method. The reset is needed because
    // moving out of an optional leaves it engaged, and the failure would repeat.
    if (_failure) {
        auto failure = std::move(*_failure);
        _failure.reset();
        return RpcError(id, failure.first, failure.second);
    }
    const auto* method = object.if_contains("method");
    if (!method || !method->is_string()) return RpcError(id, -32600, "Invalid request");
    if (method->as_string() != "getAccountInfo") return RpcError(id, -32601, "Method not found");
    const auto* params = object.if_contains("params");
    if (!params || !params->is_array() || params->as_array().empty() || !params->as_array()[0].is_string()) {
        return RpcError(id, -32602, "Invalid params");
    }
    const std::string address(params->as_array()[0].as_string());
    // Takes the first script that fits and leaves the others in line: with one for B and then one
    // without an address, a call about A uses the second and B's still waits.
    const auto scripted = std::find_if(_scripts.begin(), _scripts.end(),
                                       [&](const Scripted& script) { return script.Address.empty() || script.Address == address; });
    if (scripted != _scripts.end()) {
        // Moved out first, since the erase destroys the element the iterator points to.
        const Scripted script = std::move(*scripted);
        _scripts.erase(scripted);
        switch (script.Kind) {
            case Reply::ErrorObject: return RpcError(id, script.Code, script.Text);
            case Reply::ErrorMessage: return ServerReply::Json(json::serialize(json::object{{"errorMessage", script.Text}}));
            case Reply::NotJson: return ServerReply::Text(script.Text.empty() ? "<html>gateway</html>" : script.Text, "text/html");
            case Reply::Http500: return ServerReply::Text(script.Text, "text/plain; charset=utf-8", 500);
            case Reply::Withhold: {
                // The body is built now, so an account changed while the reply is held does not
                // show in it.
                ServerReply held = AccountReply(id, address);
                held.HoldUntilReleased = true;
                return held;
            }
            case Reply::NullValue:
                return ServerReply::Json(json::serialize(
                    json::object{{"jsonrpc", "2.0"}, {"result", {{"context", {{"slot", _slot}}}, {"value", nullptr}}}, {"id", id}}));
            case Reply::NoResult: return ServerReply::Json(json::serialize(json::object{{"jsonrpc", "2.0"}, {"id", id}}));
        }
    }
    return AccountReply(id, address);
}

ServerReply ChainRpc::AccountReply(const json::value& id, const std::string& address) const {
    auto it = _accounts.find(address);
    const json::value account = it == _accounts.end() ? json::value(nullptr) : it->second;
    return ServerReply::Json(json::serialize(json::object{
        {"jsonrpc", "2.0"},
        {"result", {{"context", {{"slot", _slot}}}, {"value", account}}},
        {"id", id},
    }));
}

}  // namespace VMR::Standin
