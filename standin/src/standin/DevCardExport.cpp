#include "standin/DevCardExport.h"

#include <boost/json.hpp>

#include <openssl/evp.h>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"

namespace VMR::Standin {

namespace {
std::string DevCardExportBase64(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<size_t>(length));
    return encoded;
}
}  // namespace

std::string DevCardExport::ExpectedAuthorization() {
    return "Basic " + DevCardExportBase64(std::string(DEV_USER) + ":" + DEV_PASSWORD);
}

bool DevCardExport::Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fixture, ec)) return true;
    boost::system::error_code parseError;
    auto parsed = boost::json::parse(ReadFixtureText(fixture), parseError);
    if (parseError || !parsed.is_array()) {
        error = fixture.string() + ": not a JSON array of cards";
        return false;
    }
    _cards = std::move(parsed);
    api.Handle(OPERATION, [this](const GraphQLRequest& request) { return Answer(request); });
    return true;
}

ServerReply DevCardExport::Answer(const GraphQLRequest& request) const {
    int authorizations = 0;
    std::string value;
    for (const auto& [name, header] : request.Http.Headers.Entries()) {
        if (!HttpHeaders::NameEquals(name, "Authorization")) continue;
        ++authorizations;
        value = header;
    }
    if (authorizations != 1 || value != ExpectedAuthorization())
        return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({UNAUTHORIZED}));
    boost::json::object data;
    data["cardDevFindAllCards"] = _cards;
    return ServerReply::Json(boost::json::serialize(boost::json::object{{"data", std::move(data)}}));
}

}  // namespace VMR::Standin
