/*
 * Puts a field in place by hand: an element becomes a new model with 1 as its second value, and no
 * element passes null to the same Set.
 */
#include "duel/board/fields/PlayFieldsDebugger.h"

#include <memory>

#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/services/PlayFieldService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields {

void PlayFieldsDebugger::MockField(std::optional<DTO::TcgCommon::CardElement> element) {
    if (!_field) return;
    _field->Set(element ? std::make_shared<const Root::Gameplay::Models::PlayFieldModel>(*element, 1) : nullptr);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields
