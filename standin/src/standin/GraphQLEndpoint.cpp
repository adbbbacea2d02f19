#include "standin/GraphQLEndpoint.h"

#include <boost/json.hpp>

#include "platform/core/PlatformLog.h"
#include "standin/FixtureFiles.h"

namespace VMR::Standin {

namespace json = boost::json;

GraphQLEndpoint::GraphQLEndpoint(std::string name) : _name(std::move(name)) {}

bool GraphQLEndpoint::LoadFixtures(const std::filesystem::path& folder, std::string& error) {
    for (auto& [path, text] : ReadJsonFixtures(folder)) {
        boost::system::error_code parseError;
        json::parse(text, parseError);
        if (parseError) {
            error = path.string() + ": " + parseError.message();
            return false;
        }
        Answer(path.stem().string(), std::move(text));
    }
    return true;
}

void GraphQLEndpoint::Answer(const std::string& operation, std::string document) {
    auto& script = _scripts[operation];
    script.Document = std::move(document);
    script.HasDocument = true;
    // A test's answer replaces the operation's handler, which would otherwise answer first.
    script.Custom = nullptr;
}

void GraphQLEndpoint::AnswerData(const std::string& operation, const json::value& data) {
    Answer(operation, json::serialize(json::object{{"data", data}}));
}

std::string GraphQLEndpoint::ErrorsDocument(const std::vector<std::string>& codes) {
    json::array errors;
    for (const auto& code : codes) errors.push_back(json::object{{"message", code}, {"extensions", {{"code", code}}}});
    return json::serialize(json::object{{"data", nullptr}, {"errors", std::move(errors)}});
}

void GraphQLEndpoint::AnswerErrors(const std::string& operation, const std::vector<std::string>& codes) {
    Answer(operation, ErrorsDocument(codes));
}

void GraphQLEndpoint::AnswerOnce(const std::string& operation, std::string document) {
    _scripts[operation].Once.push_back(std::move(document));
}

void GraphQLEndpoint::Handle(const std::string& operation, Handler handler) { _scripts[operation].Custom = std::move(handler); }

void GraphQLEndpoint::Delay(const std::string& operation, double seconds) { _scripts[operation].DelaySeconds = seconds; }

void GraphQLEndpoint::DelayFrames(const std::string& operation, int frames) { _scripts[operation].DelayFrames = frames; }

void GraphQLEndpoint::DropNext(const std::string& operation) { ++_scripts[operation].Drops; }

void GraphQLEndpoint::Forget(const std::string& operation) { _scripts.erase(operation); }

size_t GraphQLEndpoint::Count(const std::string& operation) const {
    size_t count = 0;
    for (const auto& request : _requests) {
        if (request.OperationName == operation) ++count;
    }
    return count;
}

const GraphQLRequest* GraphQLEndpoint::Last(const std::string& operation) const {
    for (auto it = _requests.rbegin(); it != _requests.rend(); ++it) {
        if (it->OperationName == operation) return &*it;
    }
    return nullptr;
}

ServerReply GraphQLEndpoint::Serve(const ServerRequest& http) {
    if (http.Method != "POST") {
        auto reply = ServerReply::Json(ErrorsDocument({"method-not-allowed"}), 405);
        reply.Headers.Set("Allow", "POST");
        return reply;
    }
    GraphQLRequest request;
    request.Http = http;
    boost::system::error_code ec;
    json::value body = json::parse(http.Body, ec);
    if (ec || !body.is_object()) {
        _requests.push_back(std::move(request));
        return ServerReply::Json(ErrorsDocument({"bad-request"}), 400);
    }
    const auto& object = body.as_object();
    if (const auto* name = object.if_contains("operationName"); name && name->is_string()) {
        request.OperationName = std::string(name->as_string());
    }
    if (const auto* query = object.if_contains("query"); query && query->is_string()) {
        request.Query = std::string(query->as_string());
    }
    if (const auto* variables = object.if_contains("variables")) request.Variables = *variables;
    _requests.push_back(request);
    if (_served) _served(request.OperationName);

    auto it = _scripts.find(request.OperationName);
    if (it == _scripts.end()) {
        Platform::PlatformLog::Warning("Standin | " + _name + " has no answer for " + request.OperationName);
        return ServerReply::Json(ErrorsDocument({"unknown-operation"}));
    }
    Script& script = it->second;
    ServerReply reply;
    if (script.Drops > 0) {
        --script.Drops;
        return ServerReply::Dropped();
    }
    if (!script.Once.empty()) {
        reply = ServerReply::Json(std::move(script.Once.front()));
        script.Once.pop_front();
    } else if (script.Custom) {
        reply = script.Custom(request);
    } else if (script.HasDocument) {
        reply = ServerReply::Json(script.Document);
    } else {
        reply = ServerReply::Json(ErrorsDocument({"unknown-operation"}));
    }
    reply.DelaySeconds = std::max(reply.DelaySeconds, script.DelaySeconds);
    reply.DelayFrames = std::max(reply.DelayFrames, script.DelayFrames);
    return reply;
}

}  // namespace VMR::Standin
