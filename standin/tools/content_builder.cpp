// vmr-content-builder: makes the stand-in's bundles and catalogue from the content descriptions and,
// when given the shipped card catalogue, a small and a full artwork for every card in it.
#include <boost/json.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/content/ContentBuilder.h"

namespace {

// Both sizes of artwork go into the five labels by season and set: "s1-1", "s2-1", "s2-2", "s3-1", "s4-1".
std::string SeasonSetOf(int64_t season, int64_t set) {
    if (season == 2 && set == 2) return "s2-2";
    if (season >= 1 && season <= 4) return "s" + std::to_string(season) + "-1";
    return "s4-1";
}

std::string SmallLabelOf(int64_t season, int64_t set) { return "sprite-card-artworks-small-" + SeasonSetOf(season, set); }

boost::json::object Bundle(const std::string& name, const boost::json::array& labels, const std::vector<std::string>& keys, int cell,
                           boost::json::array color) {
    boost::json::array assets;
    for (size_t i = 0; i < keys.size(); ++i)
        assets.push_back({{"key", keys[i]}, {"type", "sprite"}, {"file", "atlas.png"},
                          {"rect", boost::json::array{0, static_cast<int>(i) * cell, cell, cell}}});
    boost::json::object atlas{{"width", cell}, {"height", cell * static_cast<int>(keys.size())}, {"color", std::move(color)}};
    return {{"name", name}, {"labels", labels}, {"files", {{"atlas.png", std::move(atlas)}}},
            {"assets", std::move(assets)}};
}

bool ArtworksOf(const std::string& cataloguePath, std::string& description, std::string& error) {
    std::ifstream in(cataloguePath, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code ec;
    const boost::json::value cards = boost::json::parse(text, ec);
    if (ec || !cards.is_object()) {
        error = cataloguePath + " is no card catalogue";
        return false;
    }
    std::map<std::string, std::vector<std::string>> small;
    std::map<std::string, std::vector<std::string>> full;
    for (const auto& [ian, card] : cards.as_object()) {
        const auto* season = card.is_object() ? card.as_object().if_contains("season") : nullptr;
        const auto* set = card.is_object() ? card.as_object().if_contains("set") : nullptr;
        const int64_t s = season && season->is_int64() ? season->as_int64() : 0;
        const int64_t t = set && set->is_int64() ? set->as_int64() : 0;
        small[SmallLabelOf(s, t)].push_back(std::string(ian) + "-small");
        full[SeasonSetOf(s, t)].push_back(std::string(ian) + "-full");
    }
    boost::json::array bundles;
    int shade = 0;
    for (const auto& [label, keys] : small) {
        const std::string name = "artworks-small-" + label.substr(label.rfind("small-") + 6);
        bundles.push_back(Bundle(name, {boost::json::value(label)}, keys, 4, {60 + 30 * shade, 120, 200 - 30 * shade, 255}));
        ++shade;
    }
    // Every full artwork also keeps the one label the whole set is downloaded by.
    for (const auto& [seasonSet, keys] : full) {
        bundles.push_back(Bundle("artworks-full-" + seasonSet,
                                 {boost::json::value("sprite-card-artworks-full"), boost::json::value("sprite-card-artworks-full-" + seasonSet)},
                                 keys, 8, {200, 180, 120, 255}));
    }
    description = boost::json::serialize(boost::json::object{{"bundles", std::move(bundles)}});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: vmr-content-builder DESCRIPTIONS_DIR OUTPUT_DIR [CARD_CATALOGUE]\n";
        return 2;
    }
    std::string error;
    std::vector<std::string> more;
    if (argc == 4) {
        std::string artworks;
        if (!ArtworksOf(argv[3], artworks, error)) {
            std::cerr << "vmr-content-builder: " << error << "\n";
            return 1;
        }
        more.push_back(std::move(artworks));
    }
    if (!VMR::Platform::ContentBuilder::BuildFolder(argv[1], more, argv[2], error)) {
        std::cerr << "vmr-content-builder: " << error << "\n";
        return 1;
    }
    return 0;
}
