#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/di/DiContainer.h"
#include "duel/board/world/transfer/PlayTransferHolder.h"
#include "platform/engine/Handle.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer {



// Parks the 3D card of a played or discarded hand card under its uuid while the command travels, until
// its next owner (the board, or the hand on a refusal) takes it.
class PlayTransferService {
public:
    static constexpr std::string_view LOG = "PlayTransferService";
    using Displayer = Root::Helpers::PlayCardDisplayer3D;

    using Inject = Platform::Deps<PlayTransferHolder>;
    explicit PlayTransferService(PlayTransferHolder& holder) : _holder(&holder) {}

    // A second insert under one uuid replaces the first in the map; the first stays under the holder.
    void Insert(const std::optional<std::string>& uuid, Displayer* displayer);
    // Nothing when nothing is parked under the uuid; the displayer stays where it is in the scene.
    Displayer* Extract(const std::optional<std::string>& uuid);

private:
    Platform::Handle<PlayTransferHolder> _holder;
    std::optional<std::unordered_map<std::string, Platform::Handle<Displayer>>> _cards;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer
