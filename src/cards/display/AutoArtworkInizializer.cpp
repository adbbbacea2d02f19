#include "cards/display/AutoArtworkInizializer.h"

#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "platform/engine/ReferenceMap.h"

namespace VMR::Core::Services::Cards {

void AutoArtworkInizializer::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_settings.Displayer); }

// On Start, not Awake: the container has injected the painter by then.
void AutoArtworkInizializer::Start() {
    if (!_display) return;
    _display
        ->DisplayArtworkAwaitable(_settings.Ian, _settings.Displayer.Get(), _settings.IsFull, _settings.IsFoil, _settings.IsGreyscale,
                                  _settings.Skin, nullptr, true, {}, false)
        .Forget();
}

}  // namespace VMR::Core::Services::Cards
