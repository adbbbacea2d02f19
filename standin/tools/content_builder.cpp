// vmr-content-builder: makes the stand-in's bundles and catalogue from the content descriptions and,
// when given the shipped card catalogue, a small and a full artwork and an avatar for every card in it,
// and the pictures and opening sound of every chest of the chest catalogue beside it.
#include <boost/json.hpp>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentBuilder.h"
#include "platform/io/FileBytes.h"

namespace {

// Both sizes of artwork go into the five labels by season and set: "s1-1", "s2-1", "s2-2", "s3-1", "s4-1".
std::string SeasonSetOf(int64_t season, int64_t set) {
    if (season == 2 && set == 2) return "s2-2";
    if (season >= 1 && season <= 4) return "s" + std::to_string(season) + "-1";
    return "s4-1";
}

std::string SmallLabelOf(int64_t season, int64_t set) { return "sprite-card-artworks-small-" + SeasonSetOf(season, set); }

// Each element its colour and symbol, as the card-body sprites draw them.
struct ElementLook {
    const char* Shape;
    boost::json::array Color;
};

ElementLook LookOf(std::string_view element) {
    if (element == "AIR") return {"ring", {150, 210, 235, 255}};
    if (element == "DARK") return {"moon", {120, 80, 170, 255}};
    if (element == "EARTH") return {"hexagon", {150, 110, 60, 255}};
    if (element == "FIRE") return {"triangle", {235, 95, 45, 255}};
    if (element == "LIFE") return {"cross", {90, 190, 90, 255}};
    if (element == "LIGHT") return {"star", {245, 215, 90, 255}};
    if (element == "WATER") return {"drop", {60, 130, 230, 255}};
    return {"circle", {150, 150, 150, 255}};
}

boost::json::array BackgroundOf(std::string_view faction) {
    if (faction == "SOLVANE") return {60, 52, 30, 255};
    if (faction == "KORVELL") return {30, 42, 66, 255};
    if (faction == "VARROW") return {56, 30, 40, 255};
    return {40, 44, 56, 255};
}

boost::json::object Sprite(std::string key, int width, int height, boost::json::object picture) {
    picture["size"] = boost::json::array{width, height};
    return {{"key", std::move(key)}, {"type", "sprite"}, {"picture", std::move(picture)}};
}

std::string Text(const boost::json::object& card, std::string_view member) {
    const auto* value = card.if_contains(member);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

// The keys the descriptions already serve, which the made-up ones leave alone.
std::set<std::string> DescribedKeys(const std::string& folder) {
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        const std::string text = VMR::Platform::ReadFileText(file.path());
        boost::system::error_code ec;
        const boost::json::value root = boost::json::parse(text, ec);
        const auto* bundles = !ec && root.is_object() ? root.as_object().if_contains("bundles") : nullptr;
        if (!bundles || !bundles->is_array()) continue;
        for (const auto& bundle : bundles->as_array()) {
            const auto* assets = bundle.is_object() ? bundle.as_object().if_contains("assets") : nullptr;
            if (!assets || !assets->is_array()) continue;
            for (const auto& asset : assets->as_array())
                if (const auto* key = asset.is_object() ? asset.as_object().if_contains("key") : nullptr; key && key->is_string())
                    keys.emplace(key->as_string());
        }
    }
    return keys;
}

// Every card's artworks (small and full), each a picture of its element's symbol, and its avatar, that symbol
// under the name's initial.
bool ArtworksOf(const std::string& cataloguePath, const std::set<std::string>& described, std::string& description, std::string& error) {
    const std::string text = VMR::Platform::ReadFileText(cataloguePath);
    boost::system::error_code ec;
    const boost::json::value cards = boost::json::parse(text, ec);
    if (ec || !cards.is_object()) {
        error = cataloguePath + " is no card catalogue";
        return false;
    }
    std::map<std::string, boost::json::array> small;
    std::map<std::string, boost::json::array> full;
    boost::json::array avatars;
    for (const auto& [ian, value] : cards.as_object()) {
        if (!value.is_object()) continue;
        const boost::json::object& card = value.as_object();
        const auto* season = card.if_contains("season");
        const auto* set = card.if_contains("set");
        const int64_t s = season && season->is_int64() ? season->as_int64() : 0;
        const int64_t t = set && set->is_int64() ? set->as_int64() : 0;
        const auto* elements = card.if_contains("elements");
        const std::string element =
            elements && elements->is_array() && !elements->as_array().empty() && elements->as_array()[0].is_string()
                ? std::string(elements->as_array()[0].as_string())
                : std::string();
        const ElementLook look = LookOf(element);
        std::string name = Text(card, "name");
        if (name.empty()) name = std::string(ian);
        auto picture = [&](std::string label) {
            boost::json::object drawn{{"color", BackgroundOf(Text(card, "faction"))}, {"shape", look.Shape}, {"shapeColor", look.Color}};
            if (!label.empty()) drawn["label"] = std::move(label);
            return drawn;
        };
        // The artworks carry no lettering: a card shows its art cropped by its frame, and its face names it.
        small[SmallLabelOf(s, t)].push_back(Sprite(std::string(ian) + "-small", 96, 96, picture({})));
        full[SeasonSetOf(s, t)].push_back(Sprite(std::string(ian) + "-full", 256, 256, picture({})));
        const std::string avatar = "avatar-character-" + std::string(ian);
        if (!described.count(avatar)) avatars.push_back(Sprite(avatar, 96, 96, picture(name.substr(0, 1))));
    }
    boost::json::array bundles;
    for (auto& [label, assets] : small)
        bundles.push_back({{"name", "artworks-small-" + label.substr(label.rfind("small-") + 6)}, {"labels", boost::json::array{boost::json::value(label)}}, {"assets", std::move(assets)}});
    // Every full artwork also keeps the one label the whole set is downloaded by.
    for (auto& [seasonSet, assets] : full)
        bundles.push_back({{"name", "artworks-full-" + seasonSet},
                           {"labels", boost::json::array{"sprite-card-artworks-full", boost::json::value("sprite-card-artworks-full-" + seasonSet)}},
                           {"assets", std::move(assets)}});
    bundles.push_back({{"name", "avatars-of-cards"}, {"labels", boost::json::array{"sprite-cosmetics"}}, {"assets", std::move(avatars)}});
    description = boost::json::serialize(boost::json::object{{"bundles", std::move(bundles)}});
    return true;
}

boost::json::value ReadJson(const std::string& path) {
    const std::string text = VMR::Platform::ReadFileText(path);
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(text, ec);
    return ec ? boost::json::value() : value;
}

// Every chest of the shipped chest catalogue: its shop thumbnail, cover and header, its bonus card's
// cut-out and its opening sound, each a picture of the chest's name in its own colour.
bool ChestsOf(const std::string& cataloguePath, const std::set<std::string>& described, std::string& description, std::string& error) {
    const boost::json::value chests = ReadJson(cataloguePath);
    if (!chests.is_object()) {
        error = cataloguePath + " is no chest catalogue";
        return false;
    }
    // Colours by turn, so that neighbouring chests differ.
    static const boost::json::array COLORS[] = {{205, 120, 50, 255}, {70, 140, 210, 255}, {150, 90, 200, 255},
                                                {80, 170, 110, 255}, {200, 70, 90, 255}, {200, 180, 70, 255}};
    boost::json::array assets;
    size_t turn = 0;
    auto add = [&](std::string key, boost::json::object asset) {
        if (key.empty() || described.count(key)) return;
        asset["key"] = std::move(key);
        assets.push_back(std::move(asset));
    };
    for (const auto& [ian, value] : chests.as_object()) {
        if (!value.is_object()) continue;
        const boost::json::object& chest = value.as_object();
        const std::string name = Text(chest, "name").empty() ? std::string(ian) : Text(chest, "name");
        const boost::json::array& color = COLORS[turn++ % std::size(COLORS)];
        auto picture = [&](int width, int height, const char* shape) {
            return boost::json::object{{"type", "sprite"},
                                       {"picture", {{"size", {width, height}}, {"color", {30, 32, 40, 255}}, {"shape", shape},
                                                    {"shapeColor", color}, {"label", name}}}};
        };
        add(Text(chest, "thumbnailImage"), picture(192, 192, "square"));
        add(Text(chest, "coverImage"), picture(320, 320, "diamond"));
        add(Text(chest, "thumbnailHeaderImage"), picture(384, 96, "hexagon"));
        if (!Text(chest, "bonusCardImage").empty()) add(Text(chest, "bonusCardImage") + "-transparency", picture(192, 192, "star"));
        add(Text(chest, "openingAudio"), {{"type", "audio"}, {"length", 1.0}});
    }
    description = boost::json::serialize(boost::json::object{
        {"bundles", boost::json::array{{{"name", "chests-of-the-catalogue"}, {"labels", boost::json::array{"sprite-rewards"}}, {"assets", std::move(assets)}}}}});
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
        if (!ArtworksOf(argv[3], DescribedKeys(argv[1]), artworks, error)) {
            std::cerr << "vmr-content-builder: " << error << "\n";
            return 1;
        }
        more.push_back(std::move(artworks));
        // The chest catalogue lies beside the card catalogue.
        std::string chests;
        const std::string chestCatalogue = (std::filesystem::path(argv[3]).parent_path() / "map-chests.json").string();
        if (!ChestsOf(chestCatalogue, DescribedKeys(argv[1]), chests, error)) {
            std::cerr << "vmr-content-builder: " << error << "\n";
            return 1;
        }
        more.push_back(std::move(chests));
    }
    if (!VMR::Platform::ContentBuilder::BuildFolder(argv[1], more, argv[2], error)) {
        std::cerr << "vmr-content-builder: " << error << "\n";
        return 1;
    }
    return 0;
}
