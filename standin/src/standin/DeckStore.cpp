/*
 * Keeps deck lists in memory and serves the deck operations on them. Install builds two things
 * from the fixtures: a pool of known cards in a fixed order, and a seed list of decks. Each
 * Authorization value gets its own copy of the seed at its first deck request, and creates,
 * updates and deletes change that copy alone. Import and AutoDeck only compose a deck or card list
 * from known cards and store nothing. Export and Import share one text format, wrapped in Base32.
 */
#include "standin/DeckStore.h"

#include <boost/json.hpp>

#include <algorithm>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/OwnedCollection.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace DeckStoreRecords {

using ReplyParts::Member;

// A missing value or one that is not a string reads as empty, so callers can compare and look up
// without testing first.
std::string TextOf(const json::value* value) { return value && value->is_string() ? std::string(value->as_string()) : std::string(); }

const json::value* Input(const GraphQLRequest& request) { return Member(request.Variables, "input"); }

std::string InputText(const GraphQLRequest& request, const char* name) {
    const json::value* input = Input(request);
    return input ? TextOf(Member(*input, name)) : std::string();
}

// Gives null for text that does not parse or lacks the field. Install turns that into an error for
// the deck list alone.
json::value ReadData(const std::filesystem::path& file, const char* field) {
    boost::system::error_code parseError;
    json::value document = json::parse(ReadFixtureText(file), parseError);
    if (parseError) return nullptr;
    const json::value* data = Member(document, "data");
    const json::value* value = data ? Member(*data, field) : nullptr;
    return value ? *value : json::value(nullptr);
}

ServerReply Data(const char* field, json::value value) {
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{field, std::move(value)}}}}));
}

ServerReply Errors(const char* code) { return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({code})); }

// The command id is derived from the entity, so deck-created-1 answers command-deck-created-1 for
// a create, an update and a delete alike.
json::object Command(const std::string& uuid) {
    return json::object{{"commandId", "command-" + uuid}, {"successStatus", "SUCCESS"}, {"entityUuid", uuid}};
}

// The catalogue id's ten leading digits, and its element segment ("1020110001001-0-SOLVANE-AIR-1-C").
std::string IanOf(const std::string& catalogId) { return catalogId.substr(0, std::min<size_t>(10, catalogId.find('-'))); }
// Steps past three dashes and takes the text up to the next one: the id above gives AIR. An id
// with fewer than three dashes gives an empty string.
std::string ElementOf(const std::string& catalogId) {
    size_t start = 0;
    for (int dash = 0; dash < 3; ++dash) {
        start = catalogId.find('-', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return catalogId.substr(start, catalogId.find('-', start) - start);
}

// The deck list's counts follow the cards a write left; the store tells no field card apart.
void Recount(json::object& deck) {
    // Has to run after both the cards and the special attacks are written, as it reads the two.
    // Missing cards count as 0.
    const json::value* cards = deck.if_contains("cards");
    const int64_t count = cards && cards->is_array() ? static_cast<int64_t>(cards->as_array().size()) : 0;
    deck["cardsBattleCount"] = count;
    deck["cardsFieldCount"] = 0;
    // Exactly 30 counts: 29 or 31 cards leave the deck incomplete, and also unfit for ranked play,
    // which needs three special attacks besides.
    deck["isComplete"] = count == 30;
    const json::value* blasts = deck.if_contains("specialAttacks");
    deck["isValidForRanked"] = count == 30 && blasts && blasts->is_array() && blasts->as_array().size() == 3;
}

// Cuts the bytes into groups of 5 bits, fills the last group with zero bits and pads to a multiple
// of 8 characters. For "f", 01100110 gives 01100 (12, M) and 110 filled up to 11000 (24, Y), so
// the result is "MY======".
std::string Base32Text(const std::string& text) {
    static constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : text) {
        // At most 4 bits wait from the byte before, so 12 are in use here; the mask only drops
        // bits already written.
        buffer = ((buffer << 8) | byte) & 0xFFFFu;
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out += ALPHABET[(buffer >> bits) & 31u];
        }
    }
    if (bits > 0) out += ALPHABET[(buffer << (5 - bits)) & 31u];
    while (out.size() % 8 != 0) out += '=';
    return out;
}

// Leading and trailing blanks are dropped as the server drops them; any other stray character refuses.
bool DecodeBase32(std::string text, std::string& out) {
    // Blanks go before the padding is stripped, since the '=' signs are recognised only at the
    // very end of the text.
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    text = text.substr(start);
    while (!text.empty() && text.back() == '=') text.pop_back();
    static const std::string ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        // Lower case is accepted as its capital, so "my" decodes like "MY".
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const size_t value = ALPHABET.find(upper);
        if (value == std::string::npos) return false;
        // At most 7 bits wait from earlier characters, so with these 5 no more than 12 are in use
        // and the mask of 13 keeps them.
        buffer = ((buffer << 5) | static_cast<uint32_t>(value)) & 0x1FFFu;
        bits += 5;
        // "MY" puts 10 bits in the buffer, 0110011000: the upper 8 are 102, "f", and the 2 left
        // over are dropped at the end without a check.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFFu);
        }
    }
    return true;
}

}  // namespace DeckStoreRecords

using namespace DeckStoreRecords;

bool DeckStore::Install(GraphQLEndpoint& api, const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // Without a deck list file nothing is registered and the call still succeeds.
    if (!std::filesystem::is_regular_file(folder / "DeckFindMany.json", ec)) return true;
    const json::value list = ReadData(folder / "DeckFindMany.json", "deckFindMany");
    if (!list.is_array()) {
        error = (folder / "DeckFindMany.json").string() + ": no deck list";
        return false;
    }
    // The first record of a uuid wins and fixes its place in _cardOrder. That order decides which
    // cards Import and AutoDeck pick, so moving the calls below changes their answers.
    const auto addCards = [this](const json::value* cards) {
        if (!cards || !cards->is_array()) return;
        for (const auto& card : cards->as_array()) {
            const std::string uuid = TextOf(Member(card, "uuid"));
            if (uuid.empty() || _cards.count(uuid)) continue;
            _cards[uuid] = card.as_object();
            _cardOrder.push_back(uuid);
        }
    };
    const json::value full = ReadData(folder / "DeckFindOne.json", "deckFindOne");
    addCards(Member(full, "cards"));
    // Showcased cards are the player's too, and a write may put them among a deck's cards.
    for (const auto& entry : list.as_array())
        if (const json::value* showcased = Member(entry, "showcasedCard"); showcased && showcased->is_object()) {
            // addCards expects an array, so the single card is wrapped in one.
            json::array one{*showcased};
            json::value wrapped(std::move(one));
            addCards(&wrapped);
        }
    // This reply is itself the card array, while the import's reply holds its cards under a
    // member.
    const json::value automatic = ReadData(folder / "DeckAutoDeck.json", "deckAutoDeck");
    addCards(&automatic);
    const json::value imported = ReadData(folder / "DeckFromImportString.json", "deckFromImportString");
    addCards(Member(imported, "cards"));
    // The seed is copied when a player first appears, so players already known keep the decks they
    // have.
    _seed.clear();
    for (const auto& entry : list.as_array()) {
        if (!entry.is_object()) continue;
        json::object deck = entry.as_object();
        // The one deck the fixtures hold whole keeps its cards; the others list counts only.
        if (TextOf(Member(full, "uuid")) == TextOf(deck.if_contains("uuid")) && Member(full, "cards"))
            deck["cards"] = *Member(full, "cards");
        else
            deck["cards"] = json::array{};
        _seed.push_back(std::move(deck));
    }
    const json::value user = ReadData(folder / "UserFindCurrent.json", "userFindCurrent");
    // A reply without an integer limit leaves _limit at the value it had.
    if (const json::value* extra = Member(user, "extra"))
        if (const json::value* limit = Member(*extra, "deckCountLimit"); limit && limit->is_int64()) _limit = static_cast<int>(limit->as_int64());
    api.Handle("DeckFindMany", [this](const GraphQLRequest& request) { return FindMany(request); });
    api.Handle("DeckFindOne", [this](const GraphQLRequest& request) { return FindOne(request); });
    api.Handle("DeckCreateOne", [this](const GraphQLRequest& request) { return Create(request); });
    api.Handle("DeckUpdateOne", [this](const GraphQLRequest& request) { return Update(request); });
    api.Handle("DeckDeleteOne", [this](const GraphQLRequest& request) { return Delete(request); });
    api.Handle("DeckGetExportString", [this](const GraphQLRequest& request) { return Export(request); });
    api.Handle("DeckFromImportString", [this](const GraphQLRequest& request) { return Import(request); });
    api.Handle("DeckAutoDeck", [this](const GraphQLRequest& request) { return AutoDeck(request); });
    return true;
}

// The pool comes before the owned collection, so a card known to both answers with its fixture
// record. Null means that neither source has it, or that no collection is set.
const json::object* DeckStore::CardOf(const std::string& uuid) const {
    if (const auto found = _cards.find(uuid); found != _cards.end()) return &found->second;
    return _owned ? _owned->FindCard(uuid) : nullptr;
}

// A player's list is created here from the seed on first use, which is why even a read can add an
// entry to _players.
std::vector<json::object>& DeckStore::Decks(const std::string& player) {
    auto found = _players.find(player);
    if (found == _players.end()) found = _players.emplace(player, _seed).first;
    return found->second;
}

// The whole header value is the key: a changed token starts again from the seed, and requests
// without the header share one list.
std::vector<json::object>& DeckStore::DecksOf(const GraphQLRequest& request) {
    return Decks(request.Http.Headers.Get("Authorization").value_or(""));
}

// The pointer leads into the player's vector, so it must not be kept across a Create or Delete,
// which can move the decks.
json::object* DeckStore::Find(const GraphQLRequest& request, const std::string& uuid) {
    for (auto& deck : DecksOf(request))
        if (TextOf(deck.if_contains("uuid")) == uuid) return &deck;
    return nullptr;
}

ServerReply DeckStore::FindMany(const GraphQLRequest& request) {
    const json::value* input = Input(request);
    // Each filter applies only when it is a boolean; false asks for the decks that are not
    // complete, which differs from leaving the filter out.
    const json::value* complete = input ? Member(*input, "isComplete") : nullptr;
    const json::value* ranked = input ? Member(*input, "isValidForRanked") : nullptr;
    json::array listed;
    for (const auto& deck : DecksOf(request)) {
        // A deck without the flag counts as false.
        const auto flag = [&](const char* name) { return deck.if_contains(name) ? *deck.if_contains(name) : json::value(false); };
        if (complete && complete->is_bool() && flag("isComplete") != *complete) continue;
        if (ranked && ranked->is_bool() && flag("isValidForRanked") != *ranked) continue;
        // Works on a copy, because the list leaves out the cards that FindOne still has to return
        // from the stored deck.
        json::object basic = deck;
        basic.erase("cards");
        listed.push_back(std::move(basic));
    }
    return Data("deckFindMany", std::move(listed));
}

ServerReply DeckStore::FindOne(const GraphQLRequest& request) {
    const json::object* deck = Find(request, InputText(request, "uuid"));
    if (!deck) return Errors(NOT_FOUND);
    return Data("deckFindOne", *deck);
}

ServerReply DeckStore::Create(const GraphQLRequest& request) {
    auto& decks = DecksOf(request);
    // With a limit of 20, a player holding 20 decks is refused; deleting one makes room again.
    if (static_cast<int>(decks.size()) >= _limit) return Errors(LIMIT_REACHED);
    // The counter is shared by the players and does not go back on a delete, so a created uuid is
    // not handed out twice by this store.
    const std::string uuid = "deck-created-" + std::to_string(++_created);
    decks.push_back(json::object{{"uuid", uuid},
                                 {"name", InputText(request, "name")},
                                 {"powerSum", 0},
                                 {"isComplete", false},
                                 {"isValidForRanked", false},
                                 {"specialAttacks", json::array{}},
                                 {"cards", json::array{}},
                                 {"showcasedCard", nullptr},
                                 {"element", nullptr},
                                 {"cardBack", nullptr},
                                 {"cardsBattleCount", 0},
                                 {"cardsFieldCount", 0}});
    return Data("deckCreateOne", Command(uuid));
}

ServerReply DeckStore::Update(const GraphQLRequest& request) {
    const std::string uuid = InputText(request, "uuid");
    // Tested before the lookup, so a locked uuid answers the lock even for a player who has no
    // such deck.
    if (_locked.count(uuid)) return Errors(LOCKED);
    json::object* deck = Find(request, uuid);
    if (!deck) return Errors(NOT_FOUND);
    const json::value& input = *Input(request);
    // Members the request leaves out keep their stored values up to the card list; the showcase
    // further down is set anew on each update.
    if (const json::value* name = Member(input, "name"); name && name->is_string()) (*deck)["name"] = *name;
    if (const json::value* back = Member(input, "cardBack")) (*deck)["cardBack"] = *back;
    if (const json::value* blasts = Member(input, "specialAttacks"); blasts && blasts->is_array()) (*deck)["specialAttacks"] = *blasts;
    // The new list replaces the old one in the order given. A uuid that CardOf does not know is
    // skipped, and a repeated one is added again, so the counts follow what was found.
    if (const json::value* uuids = Member(input, "cardsUuids"); uuids && uuids->is_array()) {
        json::array cards;
        for (const auto& cardUuid : uuids->as_array())
            if (const json::object* card = CardOf(TextOf(&cardUuid))) cards.push_back(*card);
        (*deck)["cards"] = std::move(cards);
    }
    (*deck)["showcasedCard"] = nullptr;
    // The showcase was just cleared, so a missing or unknown uuid leaves it null. The card need
    // not be among the deck's cards.
    if (const json::object* showcased = CardOf(TextOf(Member(input, "showcasedCardUuid")))) (*deck)["showcasedCard"] = *showcased;
    // Last, since the flags depend on the cards and special attacks written above.
    Recount(*deck);
    return Data("deckUpdateOne", Command(uuid));
}

ServerReply DeckStore::Delete(const GraphQLRequest& request) {
    const std::string uuid = InputText(request, "uuid");
    if (_locked.count(uuid)) return Errors(LOCKED);
    auto& decks = DecksOf(request);
    const auto found = std::find_if(decks.begin(), decks.end(), [&](const json::object& deck) { return TextOf(deck.if_contains("uuid")) == uuid; });
    if (found == decks.end()) return Errors(NOT_FOUND);
    // Removes the deck from this player's list only; the seed still holds it for players who come
    // later.
    decks.erase(found);
    return Data("deckDeleteOne", Command(uuid));
}

std::string DeckStore::Base32(const std::string& text) { return Base32Text(text); }

// Writes one entry per card, design:position:element, joined by semicolons. With the id
// "1020110001001-0-SOLVANE-AIR-1-C" as the first card the text starts "1020110001:1:AIR". A deck
// without cards gives an empty string.
std::string DeckStore::ExportString(const json::object& deck) {
    std::string text;
    const json::value* cards = deck.if_contains("cards");
    int index = 0;
    if (cards && cards->is_array())
        for (const auto& card : cards->as_array()) {
            const std::string catalogId = TextOf(Member(card, "catalogId"));
            text += (text.empty() ? "" : ";") + IanOf(catalogId) + ":" + std::to_string(++index) + ":" + ElementOf(catalogId);
        }
    return Base32Text(text);
}

ServerReply DeckStore::Export(const GraphQLRequest& request) {
    const json::object* deck = Find(request, InputText(request, "uuid"));
    if (!deck) return Errors(NOT_FOUND);
    return Data("deckGetExportString", json::object{{"exportStr", ExportString(*deck)}});
}

ServerReply DeckStore::Import(const GraphQLRequest& request) const {
    std::string text;
    // Only text outside the alphabet is refused. Text that decodes but holds no usable entry gives
    // a deck without cards.
    if (!DecodeBase32(InputText(request, "importStr"), text)) return Errors(INVALID_STRING);
    // Each entry takes the first card of the pool of its IAN and element that no earlier entry took.
    std::set<std::string> taken;
    json::array cards;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        // At the last entry end is the text's size, so start passes it and the loop ends.
        start = end + 1;
        const size_t first = entry.find(':');
        const size_t last = entry.rfind(':');
        // An entry needs two separate colons; others are skipped. The position between them is not
        // read, so the order of the entries decides.
        if (first == std::string::npos || first == last) continue;
        const std::string ian = entry.substr(0, first);
        const std::string element = entry.substr(last + 1);
        // Looks through the fixture pool only, not the owned collection. An entry without a free
        // match is dropped, so three entries for a design the pool holds twice give two cards.
        for (const auto& uuid : _cardOrder) {
            const std::string catalogId = TextOf(Member(_cards.at(uuid), "catalogId"));
            if (taken.count(uuid) || IanOf(catalogId) != ian || ElementOf(catalogId) != element) continue;
            taken.insert(uuid);
            cards.push_back(_cards.at(uuid));
            break;
        }
    }
    // The deck has a null uuid because it is not stored: keeping it takes a Create and an Update.
    json::object deck{{"uuid", nullptr},       {"name", "Imported"},        {"powerSum", 0},       {"isComplete", cards.size() == 30},
                      {"isValidForRanked", false}, {"specialAttacks", json::array{}}, {"cards", std::move(cards)},
                      {"showcasedCard", nullptr}, {"element", nullptr},     {"cardBack", nullptr}};
    return Data("deckFromImportString", std::move(deck));
}

ServerReply DeckStore::AutoDeck(const GraphQLRequest& request) const {
    const json::value* input = Input(request);
    // An empty set means no wish, so cards of any element may fill the deck.
    std::set<std::string> elements;
    if (const json::value* asked = input ? Member(*input, "elements") : nullptr; asked && asked->is_array())
        for (const auto& element : asked->as_array()) elements.insert(TextOf(&element));
    json::array cards;
    std::set<std::string> taken;
    std::set<std::string> designs;
    // Records the uuid and the design along with the card, so that the filling below repeats
    // neither.
    const auto take = [&](const std::string& uuid, const json::object& card) {
        taken.insert(uuid);
        designs.insert(IanOf(TextOf(card.if_contains("catalogId"))));
        cards.push_back(card);
    };
    // Kept cards go in first and are not held to the elements, the size or one per design; a
    // repeated uuid is taken once and an unknown one is dropped. They may come from the owned
    // collection too.
    if (const json::value* kept = input ? Member(*input, "cardsUuids") : nullptr; kept && kept->is_array())
        for (const auto& entry : kept->as_array()) {
            const std::string uuid = TextOf(&entry);
            const json::object* card = taken.count(uuid) ? nullptr : CardOf(uuid);
            if (card) take(uuid, *card);
        }
    for (const auto& uuid : _cardOrder) {
        // Tested before each pick, so kept cards that already reach the size get nothing added and
        // are not cut down.
        if (cards.size() >= AUTO_DECK_SIZE) break;
        const std::string catalogId = TextOf(_cards.at(uuid).if_contains("catalogId"));
        // One card per design: once an id starting with 1020110001 is in, other copies with those
        // ten digits are passed over. A small pool can therefore end short of the size.
        if (taken.count(uuid) || designs.count(IanOf(catalogId))) continue;
        if (!elements.empty() && !elements.count(ElementOf(catalogId))) continue;
        take(uuid, _cards.at(uuid));
    }
    return Data("deckAutoDeck", std::move(cards));
}

}  // namespace VMR::Standin
