#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace VMR::Standin {

class GraphQLEndpoint;
class OwnedCollection;
struct GraphQLRequest;
struct ServerReply;

// Each player's decks, as the API server keeps them: seeded from the deck fixtures, then read, created,
// saved, deleted, exported and imported through the deck operations. A player is told apart by the
// request's Authorization header. It checks no deck rule beyond the deck limit and the locks a test sets.
class DeckStore {
public:
    static constexpr const char* LOCKED = "DECK_CANNOT_DO_THAT_NOW";
    static constexpr const char* NOT_FOUND = "DECK_NOT_FOUND";
    static constexpr const char* LIMIT_REACHED = "DECK_LIMIT_REACHED";
    static constexpr const char* INVALID_STRING = "DECK_INVALID_IMPORT_STRING";
    static constexpr size_t AUTO_DECK_SIZE = 30;

    // Reads DeckFindMany.json, DeckFindOne.json, the card lists of the other deck fixtures and the user's
    // deck limit from UserFindCurrent.json, and takes over the deck operations and the automatic deck; no
    // deck list, no handler.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error);

    // The owned collection's cards are the player's too: a deck write or the automatic deck may name them.
    void SetOwnedCards(const OwnedCollection* owned) { _owned = owned; }

    // Writes and deletes of this deck answer LOCKED, for every player.
    void Lock(const std::string& deckUuid) { _locked.insert(deckUuid); }
    void Unlock(const std::string& deckUuid) { _locked.erase(deckUuid); }
    void SetDeckCountLimit(int limit) { _limit = limit; }
    // The decks of the player with this Authorization header ("" for none), in list order.
    std::vector<boost::json::object>& Decks(const std::string& player = "");
    // Every player back to the seeded decks.
    void Reset() { _players.clear(); }

    // "<IAN>:<n>:<ELEMENT>" per card, the IAN being the catalogue id's first ten digits, in Base32.
    static std::string ExportString(const boost::json::object& deck);
    static std::string Base32(const std::string& text);

private:
    ServerReply FindMany(const GraphQLRequest& request);
    ServerReply FindOne(const GraphQLRequest& request);
    ServerReply Create(const GraphQLRequest& request);
    ServerReply Update(const GraphQLRequest& request);
    ServerReply Delete(const GraphQLRequest& request);
    ServerReply Export(const GraphQLRequest& request);
    ServerReply Import(const GraphQLRequest& request) const;
    // Every known card it is told to keep, then cards of the deck fixtures of the asked elements (any, when
    // none is asked), one per design, up to a full deck.
    ServerReply AutoDeck(const GraphQLRequest& request) const;
    std::vector<boost::json::object>& DecksOf(const GraphQLRequest& request);
    boost::json::object* Find(const GraphQLRequest& request, const std::string& uuid);
    // A card of the deck fixtures or of the owned collection, or null.
    const boost::json::object* CardOf(const std::string& uuid) const;

    std::vector<boost::json::object> _seed;
    std::map<std::string, boost::json::object> _cards;
    std::vector<std::string> _cardOrder;
    const OwnedCollection* _owned = nullptr;
    std::map<std::string, std::vector<boost::json::object>> _players;
    std::set<std::string> _locked;
    int _limit = 20;
    int _created = 0;
};

}  // namespace VMR::Standin
