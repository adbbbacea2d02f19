/*
 * Keeps the shown card in one reactive property and treats a repeated request as a toggle: showing
 * the same card three times opens, closes and reopens it.
 */
#include "duel/scene/ui/PlayCardDetailsService.h"

#include <utility>

#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::UI {

PlayCardDetailsService::PlayCardDetailsService()
    : _card(std::make_unique<Platform::ReactiveProperty<CardValue>>(nullptr)) {}

PlayCardDetailsService::~PlayCardDetailsService() = default;

void PlayCardDetailsService::Initialize() {}

void PlayCardDetailsService::Dispose() { _card->Dispose(); }

void PlayCardDetailsService::Show(CardValue card) {
    const CardValue& shown = _card->Value();
    // Both pointers are tested before their uuids are compared. A null card fails the test and is
    // stored below, which is how Hide closes the panel.
    if (card && shown && card->Uuid() == shown->Uuid()) {
        _card->SetValue(nullptr);
        return;
    }
    _card->SetValue(std::move(card));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::UI
