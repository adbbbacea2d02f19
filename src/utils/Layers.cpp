#include "utils/Layers.h"

#include <string>

#include "platform/physics/LayerMask.h"

namespace VMR::Core::Utils {

void Layers::RegisterNames() {
    // The first user layer is 8, as in the editor's table.
    constexpr std::string_view named[] = {FIELDS, TILES, BOARD_CARDS, AFFINITIES, ANIMATED_CARDS, VFX, HAND, COIN, BOARD_LIMIT, DRAW_OF_FATE_LIMIT};
    int layer = 8;
    for (std::string_view name : named) Platform::LayerMask::SetLayerName(layer++, std::string(name));
}

}  // namespace VMR::Core::Utils
