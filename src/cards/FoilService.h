#pragma once

#include "platform/di/Di.h"

namespace VMR::Core::Services::Addressables {
struct MaterialsExtrasLibrary;
}

namespace VMR::Core::Services::Cards {

// The strength of the foil shine on cards, for menus and for the duel; it lives in the two shared foil
// materials until it is set again.
class FoilService {
public:
    static constexpr float MAX_FOIL_ALPHA = 0.6f;
    static constexpr const char* ALPHA_PROPERTY = "_Alpha";

    using Inject = Platform::Deps<Addressables::MaterialsExtrasLibrary>;
    explicit FoilService(Addressables::MaterialsExtrasLibrary& materials) : _materials(materials) {}

    void SetFoilIntensityUI(float value);
    void SetFoilIntensityGame(float value);

private:
    Addressables::MaterialsExtrasLibrary& _materials;
};

}  // namespace VMR::Core::Services::Cards
