/*
 * Writes foil strength into the menu or duel material, scaled by MAX_FOIL_ALPHA: 0.5 gives 0.3. An
 * absent material is skipped.
 */
#include "cards/FoilService.h"

#include "assets/libraries/MaterialsExtrasLibrary.h"

namespace VMR::Core::Services::Cards {

void FoilService::SetFoilIntensityUI(float value) {
    if (_materials.FoilInUI) _materials.FoilInUI->SetFloat(ALPHA_PROPERTY, value * MAX_FOIL_ALPHA);
}

void FoilService::SetFoilIntensityGame(float value) {
    if (_materials.FoilInGame) _materials.FoilInGame->SetFloat(ALPHA_PROPERTY, value * MAX_FOIL_ALPHA);
}

}  // namespace VMR::Core::Services::Cards
