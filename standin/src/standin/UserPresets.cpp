/*
 * Rewrites the fixture's signed-in user in memory with numbered filter presets and hands the
 * result to the GraphQL endpoint as the answer to the user query. The fixture file is only read,
 * so each Install starts from the file and not from an earlier call's presets.
 */
#include "standin/UserPresets.h"

#include <boost/json.hpp>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace {

constexpr const char* PRESET_ELEMENTS[] = {"AIR", "DARK", "EARTH", "FIRE", "LIFE", "LIGHT", "WATER"};
constexpr const char* PRESET_RARITIES[] = {"COMMON", "UNCOMMON", "RARE", "ULTRA_RARE", "MYTHIC", "SPECIAL_RARE", "UNIQUE", "EXCLUSIVE", "DIVINE"};

}  // namespace

json::object UserPresets::Preset(int index) {
    // Index 1 and lower give n = 0, so the array lookups below never see a negative remainder.
    const int n = index - 1 < 0 ? 0 : index - 1;
    json::object preset;
    preset["name"] = "Preset " + std::to_string(index);
    preset["cardName"] = "";
    // The element changes with each index and the rarity after every seven: index 9 gives n = 8,
    // so DARK and UNCOMMON. The 63 pairs are used up at index 63, and 64 gives the pair of index 1
    // again.
    preset["elements"] = json::array{PRESET_ELEMENTS[n % 7]};
    preset["rarities"] = json::array{PRESET_RARITIES[(n / 7) % 9]};
    preset["sortOptions"] = json::array{json::object{{"name", "POWER"}, {"direction", "DESC"}}};
    return preset;
}

bool UserPresets::Install(GraphQLEndpoint& api, const std::filesystem::path& fixtures, int count, std::optional<int> selection,
                          std::string& error) {
    const auto file = fixtures / "api" / "graphql" / (std::string(USER_OPERATION) + ".json");
    boost::system::error_code parseError;
    json::value document = json::parse(ReadFixtureText(file), parseError);
    json::object* user = nullptr;
    if (!parseError && document.is_object())
        if (auto* data = document.as_object().if_contains("data"); data && data->is_object())
            if (auto* found = data->as_object().if_contains("userFindCurrent"); found && found->is_object()) user = &found->as_object();
    // A parse failure, or a missing or mistyped level, ends here before the endpoint is touched.
    if (!user) {
        error = file.string() + ": no data.userFindCurrent record";
        return false;
    }
    // A missing or null extra becomes an empty object; an existing one keeps its other members.
    json::object& extra = (*user)["extra"].is_object() ? (*user)["extra"].as_object() : ((*user)["extra"] = json::object()).as_object();
    json::array presets;
    for (int i = 1; i <= count; ++i) presets.push_back(Preset(i));
    extra["cardFilterPresets"] = std::move(presets);
    if (selection)
        extra["selectedCardFilterPreset"] = *selection;
    else
        extra["selectedCardFilterPreset"] = nullptr;
    api.Answer(USER_OPERATION, json::serialize(document));
    return true;
}

}  // namespace VMR::Standin
