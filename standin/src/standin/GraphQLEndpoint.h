#pragma once

#include <boost/json/value.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "standin/ServerExchange.h"

namespace VMR::Standin {

// One GraphQL request as received: the raw exchange and its decoded members.
struct GraphQLRequest {
    ServerRequest Http;
    std::string OperationName;
    std::string Query;
    boost::json::value Variables;
};

// A GraphQL server endpoint: answers by operation name, from fixture files (one JSON reply document per
// operation, "<operationName>.json") or from what a test installs; records every request.
class GraphQLEndpoint {
public:
    using Handler = std::function<ServerReply(const GraphQLRequest&)>;

    explicit GraphQLEndpoint(std::string name);

    const std::string& Name() const { return _name; }

    // Reads every "<operation>.json" of the folder; a missing folder is no error. False with the reason
    // when a file is not JSON.
    bool LoadFixtures(const std::filesystem::path& folder, std::string& error);

    // The whole reply document, for example {"data":{...}}; it replaces a handler the operation had.
    void Answer(const std::string& operation, std::string document);
    void AnswerData(const std::string& operation, const boost::json::value& data);
    // A reply with these error codes as messages and no data.
    void AnswerErrors(const std::string& operation, const std::vector<std::string>& codes);
    // Used once, before the standing answer.
    void AnswerOnce(const std::string& operation, std::string document);
    void Handle(const std::string& operation, Handler handler);
    void Delay(const std::string& operation, double seconds);
    void DelayFrames(const std::string& operation, int frames);
    // The next request of this operation gets its connection closed without an answer.
    void DropNext(const std::string& operation);
    void Forget(const std::string& operation);

    size_t Count(const std::string& operation) const;
    size_t Count() const { return _requests.size(); }
    const std::vector<GraphQLRequest>& Requests() const { return _requests; }
    // Told the operation name of every request it answers, for a program's log; variables are not passed on.
    void OnServed(std::function<void(const std::string& operation)> served) { _served = std::move(served); }
    const GraphQLRequest* Last(const std::string& operation) const;

    ServerReply Serve(const ServerRequest& request);

    static std::string ErrorsDocument(const std::vector<std::string>& codes);

private:
    struct Script {
        std::string Document;
        bool HasDocument = false;
        std::deque<std::string> Once;
        Handler Custom;
        double DelaySeconds = 0.0;
        int DelayFrames = 0;
        int Drops = 0;
    };

    std::string _name;
    std::map<std::string, Script> _scripts;
    std::vector<GraphQLRequest> _requests;
    std::function<void(const std::string&)> _served;
};

}  // namespace VMR::Standin
