// vmr-collection-builder: makes the stand-in player's owned collection from the shipped card catalogues:
// 5,000 owned cards over the catalogue's variants, with copies, foils, every nature, ranks, locks and every
// blockchain state (those on the chain with a token id, a pending one with its mint request), each
// with the catalogue facts the stand-in's card queries read beside its server record.
#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The number of rounds, and so the most cards the output can hold; a round that finds no card adds
// none.
constexpr int OWNED_CARDS = 5000;
constexpr const char* OWNED_STATES[] = {"NOT_MINTABLE", "MINTABLE", "MINTED", "PENDING_MINT", "FROZEN", "PHYSICAL"};

// A file that cannot be opened reads as empty text, which fails to parse, so it is reported like
// malformed JSON. On success error is left as it was, which lets the caller test it once after
// several reads.
boost::json::value ReadJson(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(text, ec);
    if (ec || !value.is_object()) error = path + " is no JSON object";
    return value;
}

// Starting with one part means empty text gives one empty part, and two separators in a row give
// an empty part between them, so the number of parts is the number of separators plus one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

// Exit code 2 stands for a wrong number of arguments, 1 for input or output that failed, 0 for a
// written collection.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vmr-collection-builder MAP_CARDS LIST_CATALOG OUTPUT\n";
        return 2;
    }
    std::string error;
    const boost::json::value cards = ReadJson(argv[1], error);
    // The second catalogue is read only if the first was good, so the first error is the one
    // printed.
    const boost::json::value variants = error.empty() ? ReadJson(argv[2], error) : boost::json::value();
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }
    std::vector<std::string> ids;
    for (const auto& entry : variants.as_object()) ids.emplace_back(entry.key());
    // Sorting makes the choice of variants depend on the ids alone and not on their order in the
    // catalogue file, so the same input gives the same collection.
    std::sort(ids.begin(), ids.end());
    // The loop below takes a remainder by ids.size(), which must not be zero.
    if (ids.empty()) {
        std::cerr << argv[2] << " holds no card variant\n";
        return 1;
    }
    boost::json::array owned;
    for (int i = 0; i < OWNED_CARDS; ++i) {
        // A stride prime to the variant count walks every variant before repeating one: later rounds are copies.
        const std::string& variant = ids[(static_cast<size_t>(i) * 7919u) % ids.size()];
        // The parts used by position are 0 the card's key, 1 the foil mark, 3 the element, 4 the
        // rank and 5 the grade; part 2 is carried over unchanged.
        auto parts = Split(variant, '-');
        const boost::json::object* card = parts.size() == 6 ? cards.as_object().if_contains(parts[0]) ? &cards.as_object().at(parts[0]).as_object() : nullptr : nullptr;
        // Reached when the id does not have six parts or its card is not in the card catalogue.
        // The round is used up, so its number is missing from the uuids.
        if (!card) continue;
        // A battle card of grade S keeps its variant's rank: its runes are read from that very variant.
        const bool runed = parts[5] == "S" && card->contains("type") && card->at("type") == "BATTLE";
        // For the others the rank changes every seven rounds: i = 0 to 6 give 1, 7 to 13 give 2,
        // and 35 starts at 1 again.
        const int rank = runed ? std::stoi(parts[4]) : 1 + (i / 7) % 5;
        parts[4] = std::to_string(rank);
        const std::string catalogId = parts[0] + "-" + parts[1] + "-" + parts[2] + "-" + parts[3] + "-" + parts[4] + "-" + parts[5];
        // Looked up by the variant's own key, since the rebuilt catalogId may carry another rank.
        // Without a nominalPower the facts below fall back to the card's basePower.
        const auto* iv = variants.as_object().at(variant).as_object().if_contains("nominalPower");
        // 17 and the six states share no factor, so locks move through the states: i = 0, 17, 34,
        // 51, 68 and 85 leave remainders 0, 5, 4, 3, 2 and 1 by 6.
        const bool locked = i % 17 == 0;
        const std::string state = OWNED_STATES[i % 6];
        // Built from the round and not from the variant, so copies of one variant still have
        // different uuids.
        const std::string uuid = "owned-" + std::to_string(i + 1);
        // A copy on the chain has its token; one on its way there, its mint request.
        const bool onChain = state == "MINTED" || state == "FROZEN" || state == "PHYSICAL";
        const boost::json::value nftId = onChain ? boost::json::value("nft-" + uuid) : boost::json::value(nullptr);
        const boost::json::value mintRequest = state == "PENDING_MINT" ? boost::json::value("mint-request-" + uuid) : boost::json::value(nullptr);
        // In the numbering below every third round gets 0 and the others 1 to 997: i = 4 gives 5,
        // and i = 998 wraps round to 2.
        boost::json::object record{{"uuid", uuid},
                                   {"catalogId", catalogId},
                                   {"numbering", i % 3 == 0 ? 0 : 1 + i % 997},
                                   {"freeGemsTotalInvested", 0},
                                   {"freeGemsActivationPrice", 0},
                                   {"freeGemsActivated", false},
                                   {"medias", boost::json::array()},
                                   {"nftId", nftId},
                                   {"mintRequestUuid", mintRequest},
                                   {"burnRequestUuid", nullptr},
                                   {"ownerAddress", nullptr},
                                   {"ownerUuid", "user-dev"},
                                   {"ownerProfileId", "profile-dev"},
                                   {"isUserLocked", locked},
                                   {"isLocked", locked},
                                   {"isAvailable", true},
                                   {"isPlayable", true},
                                   {"version", 1},
                                   {"blockchainState", state},
                                   {"isCraftable", true},
                                   {"claimableGoldFromLore", nullptr},
                                   {"skin", "ANIMATION_LEVEL_0"},
                                   {"craftedBy", nullptr},
                                   {"craftedAt", nullptr},
                                   {"inShop", false}};
        // The at() calls throw when a member is absent, so each card used here needs them from
        // name to id, and basePower too when its variant has no nominalPower.
        boost::json::object facts{{"ian", parts[0]},
                                  {"foil", parts[1] == "1"},
                                  {"element", parts[3]},
                                  {"rank", rank},
                                  {"grade", parts[5]},
                                  {"name", card->at("name")},
                                  {"rarity", card->at("rarity")},
                                  {"type", card->at("type")},
                                  {"advancement", card->at("advancement")},
                                  {"season", card->at("season")},
                                  {"set", card->at("set")},
                                  {"physicalSet", card->at("physicalSet")},
                                  {"id", card->at("id")},
                                  {"power", iv ? *iv : card->at("basePower")}};
        owned.push_back(boost::json::object{{"card", std::move(record)}, {"facts", std::move(facts)}});
    }
    const std::filesystem::path output = argv[3];
    std::filesystem::create_directories(output.parent_path());
    // The text goes to a neighbouring file first, so a run that stops halfway does not leave a
    // partial collection under the output's name.
    const auto temporary = output.string() + ".tmp";
    {
        // The block around the stream closes it, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << boost::json::serialize(owned);
        if (!out) {
            std::cerr << "cannot write " << temporary << "\n";
            return 1;
        }
    }
    // Takes the place of an earlier collection of the same name.
    std::filesystem::rename(temporary, output);
    return 0;
}
