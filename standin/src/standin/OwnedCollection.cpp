/*
 * Answers five card queries from one list of owned cards, each a card record paired with the facts
 * used for filtering and sorting. Install loads the list, or reuses one loaded earlier in the
 * process, and routes the five operations to Answer. InstallDesigns may then build larger sets of
 * copies for chosen designs out of the loaded cards, so it has to run after Install. Answer picks
 * the list, filters and sorts pointers into it, shapes the entries for the operation and cuts out
 * the requested page.
 */
#include "standin/OwnedCollection.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace {

// Treats a null value, a non-object and a JSON null member all as absent. Calls can therefore be
// chained without checks, as Answer does from the variables through input to filters.
const json::value* OwnedMember(const json::value* value, const char* name) {
    if (!value || !value->is_object()) return nullptr;
    const json::value* found = value->as_object().if_contains(name);
    return found && !found->is_null() ? found : nullptr;
}

// An absent or empty list restricts nothing.
bool OwnedListed(const json::value* list, const json::value& value) {
    // A value that is not a list restricts nothing either.
    if (!list || !list->is_array() || list->as_array().empty()) return true;
    const auto& items = list->as_array();
    return std::find(items.begin(), items.end(), value) != items.end();
}

// Without a boolean in the request the flag is ignored; otherwise the card's value must equal it,
// so false asks for cards where the flag is false.
bool OwnedFlag(const json::value* wanted, const json::value& value) { return !wanted || !wanted->is_bool() || *wanted == value; }

std::string OwnedLower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char above 127 may become.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Both bounds are inclusive and one matching range is enough: 100 to 200 accepts 100 and 200 but
// not 201. A range that lacks an integer bound matches nothing, and so does an absent list, which
// OwnedMatches relies on for cards of the other kind.
bool OwnedInRanges(const json::value* ranges, int64_t power) {
    if (!ranges || !ranges->is_array()) return false;
    for (const auto& range : ranges->as_array()) {
        const auto* min = OwnedMember(&range, "minPower");
        const auto* max = OwnedMember(&range, "maxPower");
        if (min && max && min->is_int64() && max->is_int64() && power >= min->as_int64() && power <= max->as_int64()) return true;
    }
    return false;
}

// A card filter of the card queries, or the reduced one of the find-many query.
bool OwnedMatches(const OwnedCollection::Owned& owned, const json::value* filters) {
    if (!filters) return true;
    const json::value& card = owned.Card;
    const json::value& facts = owned.Facts;
    // The lookup throws when a fact is missing. Several facts below are read even if the request
    // does not filter by them, so with any filters present each card must carry them.
    const auto fact = [&](const char* name) -> const json::value& { return facts.as_object().at(name); };
    // A substring search that ignores the case of ASCII letters: "rag" finds "Dragon".
    if (const auto* name = OwnedMember(filters, "name"); name && name->is_string())
        if (OwnedLower(fact("name").as_string()).find(OwnedLower(name->as_string())) == std::string::npos) return false;
    if (!OwnedListed(OwnedMember(filters, "elements"), fact("element")) || !OwnedListed(OwnedMember(filters, "rarities"), fact("rarity")))
        return false;
    // The catalogue's cards carry no rune: asking for some finds none.
    if (const auto* runes = OwnedMember(filters, "runes"); runes && runes->is_array() && !runes->as_array().empty()) return false;
    // A grade of "0" stands for no grade. Such a card passes when no grades are asked for and
    // fails any non-empty list, even one that contains "0".
    const json::value grade = fact("grade") == "0" ? json::value(nullptr) : fact("grade");
    if (const auto* grades = OwnedMember(filters, "grade"); grades && grades->is_array() && !grades->as_array().empty())
        if (grade.is_null() || !OwnedListed(grades, grade)) return false;
    // The filter is accepted under either name; if a request sends both, the card has to satisfy
    // both.
    for (const char* name : {"advancement", "advancements"})
        if (!OwnedListed(OwnedMember(filters, name), fact("advancement"))) return false;
    if (!OwnedListed(OwnedMember(filters, "blockchainStates"), card.at("blockchainState"))) return false;
    if (!OwnedFlag(OwnedMember(filters, "foil"), fact("foil"))) return false;
    if (!OwnedFlag(OwnedMember(filters, "isLocked"), card.at("isLocked")) || !OwnedFlag(OwnedMember(filters, "isUserLocked"), card.at("isUserLocked")))
        return false;
    // Every card here is owned.
    if (const auto* ownedFlag = OwnedMember(filters, "owned"); ownedFlag && ownedFlag->is_bool() && !ownedFlag->as_bool()) return false;
    if (const auto* rank = OwnedMember(filters, "rank"); rank && rank->is_int64() && rank->as_int64() != fact("rank").as_int64()) return false;
    // Season and set must match within the same entry. With entries (1, "A") and (2, "B"), a card
    // of season 1 and set "B" is dropped.
    if (const auto* sets = OwnedMember(filters, "seasonAndSets"); sets && sets->is_array() && !sets->as_array().empty()) {
        bool listed = false;
        for (const auto& entry : sets->as_array())
            listed = listed || (OwnedMember(&entry, "season") && *OwnedMember(&entry, "season") == fact("season") &&
                                OwnedMember(&entry, "set") && *OwnedMember(&entry, "set") == fact("set"));
        if (!listed) return false;
    }
    if (!OwnedListed(OwnedMember(filters, "physicalSets"), fact("physicalSet"))) return false;
    // A power band asks for cards of its kind within its bounds: the field band for field cards, the others for battle cards.
    const auto* field = OwnedMember(filters, "fieldPowerRange");
    const auto* battle = OwnedMember(filters, "battlePowerRange");
    if (field || battle) {
        const int64_t power = fact("power").as_int64();
        const bool isField = fact("type") == "FIELD";
        // Giving one band also shuts out the other kind: with just a battle band of 100 to 200, a
        // battle card of power 150 stays and a FIELD card of power 150 goes, because its own band
        // is absent.
        if (!(isField ? OwnedInRanges(field, power) : OwnedInRanges(battle, power))) return false;
    }
    return true;
}

// The value a sort key orders by; texts and numbers compare within their kind.
json::value OwnedSortValue(const OwnedCollection::Owned& owned, std::string_view key) {
    const auto& facts = owned.Facts.as_object();
    if (key == "NAME") return facts.at("name");
    if (key == "POWER") return facts.at("power");
    if (key == "RARITY") return facts.at("rarity");
    if (key == "ELEMENTS") return facts.at("element");
    if (key == "ID") return facts.at("id");
    if (key == "NUMBERING") return owned.Card.at("numbering");
    // Joined as text, rank first: rank 4 with grade "7" gives "47", which is then compared
    // character by character.
    if (key == "RANK_GRADE") return json::value(std::to_string(facts.at("rank").as_int64()) + std::string(facts.at("grade").as_string()));
    // Any key not named above orders by skin.
    return owned.Card.at("skin");
}

int OwnedCompare(const json::value& a, const json::value& b) {
    if (a.is_int64() && b.is_int64()) return a.as_int64() < b.as_int64() ? -1 : a.as_int64() > b.as_int64() ? 1 : 0;
    if (a.is_string() && b.is_string()) return a.as_string() < b.as_string() ? -1 : b.as_string() < a.as_string() ? 1 : 0;
    // Values of different kinds count as equal, which leaves the decision to the next key or to
    // the card's number.
    return 0;
}

// The card's number in the collection, so that equal keys keep the collection's order.
int64_t OwnedNumber(const OwnedCollection::Owned& owned) {
    const auto& uuid = owned.Card.at("uuid").as_string();
    // Reads the digits after the first six characters, so a uuid ending in "000042" after such a
    // prefix gives 42. The minimum keeps the pointer inside a shorter string, which then yields 0.
    return std::atoll(uuid.c_str() + std::min<size_t>(uuid.size(), 6));
}

void OwnedSort(std::vector<const OwnedCollection::Owned*>& cards, const json::value* sortOptions) {
    std::vector<std::pair<std::string, bool>> keys;
    if (sortOptions && sortOptions->is_array())
        for (const auto& option : sortOptions->as_array()) {
            const auto* name = OwnedMember(&option, "name");
            const auto* direction = OwnedMember(&option, "direction");
            // Any direction other than "DESC", or none, sorts upwards.
            if (name && name->is_string()) keys.emplace_back(std::string(name->as_string()), direction && *direction == "DESC");
        }
    std::stable_sort(cards.begin(), cards.end(), [&](const auto* a, const auto* b) {
        for (const auto& [key, descending] : keys) {
            const int order = OwnedCompare(OwnedSortValue(*a, key), OwnedSortValue(*b, key));
            // The first key that tells the cards apart decides. The comparison stays strict in
            // both directions, as the sort requires: equal cards are not ordered before each
            // other.
            if (order != 0) return descending ? order > 0 : order < 0;
        }
        // Ties go by rising number even under descending keys. With no keys at all, this alone
        // sets the order.
        return OwnedNumber(*a) < OwnedNumber(*b);
    });
}

}  // namespace

bool OwnedCollection::Install(GraphQLEndpoint& api, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // A missing file is not an error: no handlers are registered and the call succeeds.
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    using Read = std::pair<std::shared_ptr<const std::vector<Owned>>, std::shared_ptr<const std::unordered_map<std::string, size_t>>>;
    // Shared by all instances for the life of the process, so a later Install with the same path
    // skips the parsing and shares the same read-only cards. Changes to the file after the first
    // successful load are not picked up, and a failed load is not remembered. The key is the path
    // as written, so two spellings of one file are loaded separately.
    static std::map<std::filesystem::path, Read> read;
    if (const auto found = read.find(file); found != read.end()) {
        std::tie(_cards, _byUuid) = found->second;
        InstallHandlers(api);
        return true;
    }
    boost::system::error_code parseError;
    const json::value document = json::parse(ReadFixtureText(file), parseError);
    if (parseError || !document.is_array()) {
        error = file.string() + ": not a list of owned cards";
        return false;
    }
    auto cards = std::make_shared<std::vector<Owned>>();
    for (const auto& entry : document.as_array()) {
        const auto* card = OwnedMember(&entry, "card");
        const auto* facts = OwnedMember(&entry, "facts");
        // Checked here so that FindCard and the filters can treat both parts as objects without
        // testing again.
        if (!card || !facts || !card->is_object() || !facts->is_object()) {
            error = file.string() + ": an owned card without its record or facts";
            return false;
        }
        cards->push_back({*card, *facts});
    }
    auto byUuid = std::make_shared<std::unordered_map<std::string, size_t>>();
    // The index holds positions in the vector, which does not change afterwards. If a uuid occurs
    // twice, emplace keeps the first card.
    for (size_t i = 0; i < cards->size(); ++i)
        if (const auto* uuid = OwnedMember(&(*cards)[i].Card, "uuid"); uuid && uuid->is_string()) byUuid->emplace(std::string(uuid->as_string()), i);
    // Published once the whole file has passed, so a failed load leaves the cards this object had
    // before.
    _cards = cards;
    _byUuid = byUuid;
    read[file] = {_cards, _byUuid};
    InstallHandlers(api);
    return true;
}

bool OwnedCollection::InstallDesigns(const std::filesystem::path& file, std::string& error) {
    // Cleared before the file is looked for, so calling this with a missing file drops the earlier
    // designs.
    _designs.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    boost::system::error_code parseError;
    const json::value document = json::parse(ReadFixtureText(file), parseError);
    if (parseError || !document.is_array()) {
        error = file.string() + ": not a list of designs";
        return false;
    }
    for (const auto& design : document.as_array()) {
        const auto* ian = OwnedMember(&design, "ian");
        const auto* copies = OwnedMember(&design, "copies");
        if (!ian || !ian->is_string() || !copies || !copies->is_int64() || copies->as_int64() < 0) {
            error = file.string() + ": a design without its IAN or count of copies";
            return false;
        }
        // "from" narrows the copies cycled, in the card queries' filter terms.
        const json::value* from = OwnedMember(&design, "from");
        if (from && !from->is_object()) {
            error = file.string() + ": the copies of " + std::string(ian->as_string()) + " come from a filter that is not an object";
            return false;
        }
        std::vector<const Owned*> sources;
        // The pointers gathered here refer to the shared cards, which stay in place while the
        // copies are made.
        for (const Owned& owned : Cards())
            if (owned.Facts.at("ian") == *ian && OwnedMatches(owned, from)) sources.push_back(&owned);
        // At least one source is needed even for a count of 0, and the modulo below depends on it.
        if (sources.empty()) {
            error = file.string() + ": no owned copy of " + std::string(ian->as_string()) + (from ? " that its filter keeps" : "");
            return false;
        }
        auto made = std::make_shared<std::vector<Owned>>();
        for (int64_t i = 0; i < copies->as_int64(); ++i) {
            // Takes the sources in turn: two sources and five copies give the first, second,
            // first, second, first. Facts are copied unchanged, so each copy still matches the
            // design's IAN in Answer.
            Owned copy = *sources[static_cast<size_t>(i) % sources.size()];
            // Numbered from 1 to give each copy its own uuid. These are not entered in the uuid
            // index, so FindOwned does not find them.
            copy.Card.as_object()["uuid"] = std::string(ian->as_string()) + "-copy-" + std::to_string(i + 1);
            made->push_back(std::move(copy));
        }
        // A count of 0 stores an empty list, which still replaces the owned copies: a request for
        // that design then gets none.
        _designs[std::string(ian->as_string())] = std::move(made);
    }
    return true;
}

void OwnedCollection::InstallHandlers(GraphQLEndpoint& api) {
    // One handler serves all five; Answer tells them apart by the request's operation name. It
    // captures this object's address, so the collection must not move or be destroyed while the
    // endpoint can call it.
    for (const char* operation : {CARD_LIST, COPIES_OF_ONE, STACKS, VARIATION_STACKS, FIND_MANY})
        api.Handle(operation, [this](const GraphQLRequest& request) { return Answer(request); });
}

const std::vector<OwnedCollection::Owned>& OwnedCollection::Cards() const {
    // Gives callers an empty list to walk when nothing has been loaded.
    static const std::vector<Owned> none;
    return _cards ? *_cards : none;
}

const OwnedCollection::Owned* OwnedCollection::FindOwned(const std::string& uuid) const {
    if (!_byUuid) return nullptr;
    const auto found = _byUuid->find(uuid);
    // The pointer is into the shared vector and stays valid as long as that vector is held.
    return found == _byUuid->end() ? nullptr : &(*_cards)[found->second];
}

const json::object* OwnedCollection::FindCard(const std::string& uuid) const {
    const Owned* owned = FindOwned(uuid);
    return owned ? &owned->Card.as_object() : nullptr;
}

ServerReply OwnedCollection::Answer(const GraphQLRequest& request) const {
    const json::value* input = OwnedMember(&request.Variables, "input");
    const json::value* filters = OwnedMember(input, "filters");
    const std::string& operation = request.OperationName;
    const json::value* ian = operation == COPIES_OF_ONE ? OwnedMember(input, "ian") : nullptr;
    const std::vector<Owned>* cards = &Cards();
    // The made copies take the place of the owned cards for this one query; the other operations
    // still see the loaded list.
    if (ian && ian->is_string())
        if (const auto design = _designs.find(std::string(ian->as_string())); design != _designs.end()) cards = design->second.get();
    std::vector<const Owned*> kept;
    for (const Owned& owned : *cards)
        if ((!ian || owned.Facts.at("ian") == *ian) && OwnedMatches(owned, filters)) kept.push_back(&owned);
    // The find-many query ignores any sort options and keeps the order of the collection.
    OwnedSort(kept, operation == FIND_MANY ? nullptr : OwnedMember(input, "sortOptions"));

    // Stacks: one per variant, or one per card and foil over every power variation, at its first card in order.
    json::array entries;
    if (operation == STACKS || operation == VARIATION_STACKS) {
        std::map<std::string, size_t> stackOf;
        std::vector<std::pair<const Owned*, int>> stacks;
        for (const Owned* owned : kept) {
            // Cards that differ in power variation but share IAN and foil fall together in the
            // second form: the foil ones under "-1" and the others under "-0".
            const std::string key = operation == STACKS ? std::string(owned->Card.at("catalogId").as_string())
                                                        : std::string(owned->Facts.at("ian").as_string()) +
                                                              (owned->Facts.at("foil").as_bool() ? "-1" : "-0");
            // The stored value is the index the new stack is about to take, so the push must
            // follow at once. Kept cards with keys A, B, A give A index 0 and B index 1, with
            // counts 2 and 1. The vector keeps the sorted order, which the map would lose.
            const auto [found, added] = stackOf.emplace(key, stacks.size());
            if (added)
                stacks.emplace_back(owned, 1);
            else
                ++stacks[found->second].second;
        }
        for (const auto& [owned, count] : stacks) {
            json::object stack{{"count", count}, {"card", owned->Card}};
            if (operation == STACKS) {
                stack["canAwaken"] = false;
                stack["awakenData"] = json::array();
                // Only a COMBO design is merged into; its tag then shows in the set.
                stack["canMerge"] = owned->Facts.at("advancement") == "COMBO";
                stack["mergeData"] = json::array();
                stack["canClaimGold"] = false;
                stack["reagentIans"] = json::array();
            }
            entries.push_back(std::move(stack));
        }
    } else {
        for (const Owned* owned : kept) {
            if (operation == COPIES_OF_ONE)
                entries.push_back(json::object{{"card", owned->Card}, {"canPowerUp", false}, {"canAwaken", false}, {"canMerge", false},
                                               {"inDeck", false}, {"inColdWallet", false}});
            else
                entries.push_back(owned->Card);
        }
    }
    const auto* skipValue = OwnedMember(input, "skip");
    const auto* takeValue = OwnedMember(input, "take");
    // Paging comes after stacking, so it counts stacks, not cards, in the stack queries. Negative
    // values become 0. With ten entries, skip 2 and take 3 return indexes 2, 3 and 4; without take
    // the rest of the list follows, and a skip past the end gives an empty page.
    const int64_t skip = skipValue && skipValue->is_int64() ? std::max<int64_t>(skipValue->as_int64(), 0) : 0;
    const int64_t take = takeValue && takeValue->is_int64() ? std::max<int64_t>(takeValue->as_int64(), 0) : static_cast<int64_t>(entries.size());
    json::array page;
    for (int64_t i = skip; i < static_cast<int64_t>(entries.size()) && i < skip + take; ++i) page.push_back(entries[static_cast<size_t>(i)]);
    std::string field = operation;
    // The result goes under the operation's name with its first letter in lower case, so
    // "ExampleQuery" would be answered as "exampleQuery".
    field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{field, std::move(page)}}}}));
}

}  // namespace VMR::Standin
