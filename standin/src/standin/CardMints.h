#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace VMR::Standin {

class GraphQLEndpoint;
class OwnedCollection;
struct GraphQLRequest;
struct ServerReply;

// The mints of owned copies. A copy's mint preview is one of the fixture's price shapes, picked by the
// copy's place in the owned collection (the first shape for a copy it does not hold). A mint is accepted
// for any copy, with the mint fixture's request; from then on the copy reads back on the chain, with a
// token id and the next numbering. A copy the collection holds reads back as its own record; any other,
// unless minted, as the read fixture under the uuid asked.
class CardMints {
public:
    static constexpr const char* PREVIEW = "CardMintPreview";
    static constexpr const char* MINT = "CardMint";
    static constexpr const char* READ = "CardFindByUuid";
    // Numberings handed out by mints start here, above those of the owned collection.
    static constexpr int FIRST_NUMBERING = 1001;

    // `previews`: a list of `cardMintPreview` records; a missing file keeps the preview fixture's fixed
    // reply. `readFixture`: the whole reply document of the card read.
    bool Install(GraphQLEndpoint& api, const OwnedCollection& owned, const std::filesystem::path& previews,
                 const std::filesystem::path& readFixture, std::string& error);

    ServerReply Preview(const GraphQLRequest& request) const;
    ServerReply Mint(const GraphQLRequest& request);
    ServerReply Read(const GraphQLRequest& request) const;

private:
    const OwnedCollection* _owned = nullptr;
    boost::json::value _previews;
    boost::json::value _readRecord;
    // The mint fixture's reply, whose mint request every mint gets.
    std::string _mintReply;
    // Copy uuid to the numbering its mint got.
    std::map<std::string, int> _minted;
};

}  // namespace VMR::Standin
