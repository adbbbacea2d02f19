#pragma once

#include <cmath>

namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert {

// The preview of one conversion: whole steps between Min and Max, each of Step source units, each unit
// worth Multiplier result units.
struct NewShopConvertModel {
    int DefaultQuantity = 1;
    int Multiplier = 0;
    int Min = 1;
    int Max = 1;
    int Step = 0;

    bool operator==(const NewShopConvertModel&) const = default;

    // The server may send 0 for either bound; at least one step is always offered. The ratio rounds half
    // to even, as the server's own rounding does (2.5 gives 2, 3.5 gives 4).
    static NewShopConvertModel FromPreview(int min, int max, float ratio, int stackSize) {
        NewShopConvertModel model;
        model.DefaultQuantity = min > 1 ? min : 1;
        model.Multiplier = static_cast<int>(std::nearbyint(ratio));
        model.Min = min > 1 ? min : 1;
        model.Max = max > 1 ? max : 1;
        model.Step = stackSize;
        return model;
    }
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert
