/*
 * Creates and ends the shared UI state: five flags that start false and two event streams. A flag
 * keeps its current value for later readers, while discard clicks and toasts are passed on without
 * being stored here.
 */
#include "duel/scene/ui/PlayUiService.h"

#include <utility>

namespace VMR::Core::Scenes::Main::Play::Root::UI {

PlayUiService::PlayUiService()
    : _isHeptagramVisible(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _areLogsVisibles(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _areEmotesVisible(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _areBlastsVisible(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _isDiscardHovered(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _discardClickEvent(std::make_unique<Platform::Subject<Platform::Unit>>()),
      _toastEvent(std::make_unique<Platform::Subject<std::string>>()) {}

PlayUiService::~PlayUiService() = default;

void PlayUiService::Initialize() {}

// A property or subject added to the constructor needs its line here too, as the destructor makes
// no Dispose calls. VortexPosition is a plain field and keeps its last value.
void PlayUiService::Dispose() {
    _isHeptagramVisible->Dispose();
    _areLogsVisibles->Dispose();
    _areEmotesVisible->Dispose();
    _areBlastsVisible->Dispose();
    _isDiscardHovered->Dispose();
    _discardClickEvent->Dispose();
    _toastEvent->Dispose();
}

// Unit carries no data: subscribers learn only that a click happened.
void PlayUiService::Discard() { _discardClickEvent->OnNext(Platform::Unit{}); }

void PlayUiService::Toast(std::string message) { _toastEvent->OnNext(std::move(message)); }

}  // namespace VMR::Core::Scenes::Main::Play::Root::UI
