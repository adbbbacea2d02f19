/*
 * Keeps the board's links in one reactive collection, which Create fills when the container
 * initialises the service. Add and Remove order their two cells and go through Replace, which puts
 * a changed copy of the matching link at the same index. A link without a state therefore stands
 * for a pair with no affinity.
 */
#include "duel/scene/services/PlayAffinitiesService.h"

#include <string>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

using Models::PlayAffinityModel;

// The collection exists, still empty, before Initialize, so Affinities() can be read and observed
// from the start.
PlayAffinitiesService::PlayAffinitiesService()
    : _affinities(std::make_unique<Platform::ReactiveCollection<Link>>()) {}

PlayAffinitiesService::~PlayAffinitiesService() = default;

void PlayAffinitiesService::Initialize() {
    Create();
}

void PlayAffinitiesService::Dispose() {
    _affinities->Dispose();
}

void PlayAffinitiesService::Add(const Coordinates& start, const Coordinates& end, State state,
                                bool isConcord) {
    // A state without an enum name is logged as its number.
    const auto name = Core::Utils::Json::EnumToName(state);
    _log.Info("Affinity create from " + start.ToString() + " to " + end.ToString() + ", state is " +
              (name.empty() ? std::to_string(static_cast<int32_t>(state)) : std::string(name)) + " (" +
              (isConcord ? "concord" : "not concord") + ")");
    // Replace compares start and end exactly, so the order matters: (2,1) to (1,1) is looked up as
    // (1,1) to (2,1), the way Create stored it.
    Replace(Coordinates::Min(start, end), Coordinates::Max(start, end), state, isConcord);
}

void PlayAffinitiesService::Remove(const Coordinates& start, const Coordinates& end) {
    _log.Info("Affinity delete from " + start.ToString() + " to " + end.ToString());
    // Removing clears the state but keeps the link, as erasing it would shift the index of every
    // link behind it.
    Replace(Coordinates::Min(start, end), Coordinates::Max(start, end), std::nullopt, false);
}

void PlayAffinitiesService::Replace(const Coordinates& start, const Coordinates& end,
                                    std::optional<State> state, bool isConcord) {
    const auto& links = _affinities->Items();
    for (size_t index = 0; index < links.size(); ++index) {
        const auto& link = links[index];
        if (link->Start != start || link->End != end)
            continue;
        _affinities->Set(
            index, std::make_shared<const PlayAffinityModel>(link->WithStateAndConcord(state, isConcord)));
        return;
    }
    _log.Error("Failed to find affinity to replace!");
}

void PlayAffinitiesService::Create() {
    std::vector<Link> links;
    // Four rows of three horizontal links and four columns of three vertical ones: 2 * 4 * 3 = 24.
    links.reserve(2 * BOARD_SIZE * (BOARD_SIZE - 1));
    for (int32_t x = 0; x < BOARD_SIZE; ++x) {
        for (int32_t y = 0; y < BOARD_SIZE; ++y) {
            const Coordinates cell(x, y);
            // Linking only towards higher x and y makes each pair appear once: (0,0) adds two
            // links, (3,0) only the one to (3,1), and (3,3) none.
            if (x + 1 < BOARD_SIZE)
                links.push_back(std::make_shared<const PlayAffinityModel>(cell, Coordinates(x + 1, y),
                                                                          std::nullopt, false));
            if (y + 1 < BOARD_SIZE)
                links.push_back(std::make_shared<const PlayAffinityModel>(cell, Coordinates(x, y + 1),
                                                                          std::nullopt, false));
        }
    }
    // Created once, before anyone observes; a second call starts the board's links over rather than doubling
    // them.
    if (!_affinities->Empty())
        _affinities->Clear();
    for (auto& link : links) _affinities->Add(std::move(link));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
