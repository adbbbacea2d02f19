/*
 * Routes a side's destroyed-totem count to that side's widget, which writes the number and decides
 * whether it is seen. Both widgets are switched off at Start, and later visibility follows from
 * the count alone.
 */
#include "duel/board/event/totems/view/PlayTotemDestructionCountController.h"

#include <string>

#include "duel/board/event/totems/view/PlayTotemDestructionCountWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

void PlayTotemDestructionCountWidget::SetCount(int32_t count) {
    if (_countText) _countText->SetText(std::to_string(count));
    // A count of 2 shows the widget and 0 hides it again, though the text is still rewritten to
    // "0".
    GetGameObject().SetActive(count > 0);
}

void PlayTotemDestructionCountWidget::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_countText); }

void PlayTotemDestructionCountController::Start() {
    if (_player) _player->GetGameObject().SetActive(false);
    if (_oppopnent) _oppopnent->GetGameObject().SetActive(false);
}

void PlayTotemDestructionCountController::SetCount(bool isPlayer, int32_t count) {
    // A side without a widget is skipped silently.
    if (auto* widget = Widget(isPlayer)) widget->SetCount(count);
}

void PlayTotemDestructionCountController::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(_player);
    map.Remap(_oppopnent);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
