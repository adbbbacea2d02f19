#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;
struct ServerReply;

// The player's owned collection, made from the shipped catalogues at build time, answering the card
// queries as their filters, sort keys, Skip and Take ask: the card list, the copies of one card, the
// stacks of one variant, the stacks over every power variation of a card, and the find-many query. An
// empty list in a filter restricts nothing; the owned collection holds no unowned card.
class OwnedCollection {
public:
    static constexpr const char* CARD_LIST = "CardFindAll";
    static constexpr const char* COPIES_OF_ONE = "CardBattleFindManyByIan";
    static constexpr const char* STACKS = "CardBattleStackFindMany";
    static constexpr const char* VARIATION_STACKS = "CardBattleAllNominalPowerVariationsStackFindMany";
    static constexpr const char* FIND_MANY = "CardFindMany";

    // A missing file leaves the fixtures' fixed replies in place; a broken one is an error.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& file, std::string& error);
    // Designs whose copies of one IAN are answered from a made-up count of copies, cycled from the owned
    // copies of that IAN (those its "from" filter keeps, when it has one); a design that owns none is an
    // error. A missing file adds none.
    bool InstallDesigns(const std::filesystem::path& file, std::string& error);

    size_t Count() const { return _cards ? _cards->size() : 0; }
    // The facts of each owned card (the catalogue's name, rarity, power...) beside its server record.
    struct Owned {
        boost::json::value Card;
        boost::json::value Facts;
    };
    const std::vector<Owned>& Cards() const;
    // The server record of the owned card with this uuid, or null.
    const boost::json::object* FindCard(const std::string& uuid) const;
    // The owned card with this uuid, with its facts, or null.
    const Owned* FindOwned(const std::string& uuid) const;

    ServerReply Answer(const GraphQLRequest& request) const;

private:
    void InstallHandlers(GraphQLEndpoint& api);

    // Read once per program: every stand-in of a test run shares it, unchanged.
    std::shared_ptr<const std::vector<Owned>> _cards;
    std::shared_ptr<const std::unordered_map<std::string, size_t>> _byUuid;
    std::map<std::string, std::shared_ptr<const std::vector<Owned>>> _designs;
};

// Where the build put the owned collection.
std::filesystem::path OwnedCollectionFile();

}  // namespace VMR::Standin
