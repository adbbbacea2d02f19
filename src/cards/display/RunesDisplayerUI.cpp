/*
 * Shows a card's runes in the badge that fits their number. Display counts the rune sprites, fills
 * the icons and background of the matching size, and then sets the visibility of all three
 * containers, so a badge left from an earlier card goes away.
 */
#include "cards/display/RunesDisplayerUI.h"

#include "cards/display/CardSprites.h"
#include "cards/display/CardViewHelpers.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;

using CardViewHelpers::Put;
using CardViewHelpers::Show;

void RunesDisplayerUI::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.SmallContainer, _parts.MediumContainer, _parts.BigContainer, _parts.SmallBackground, _parts.SmallIcon,
                 _parts.MediumBackground, _parts.MediumIcon1, _parts.MediumIcon2, _parts.BigBackground, _parts.BigIcon1, _parts.BigIcon2,
                 _parts.BigIcon3);
}

void RunesDisplayerUI::Display(const Scenes::Main::NewCollection::CardSprites* sprites) {
    // A null sprites pointer and a missing rune list both end as a count of 0, which hides every
    // container.
    const auto* runes = sprites && sprites->RunesSprites ? &*sprites->RunesSprites : nullptr;
    const size_t count = runes ? runes->size() : 0;
    const auto* containers = sprites ? sprites->RunesContainerSprite.get() : nullptr;
    // The exact count guards the fixed indexes below: with two sprites, icons 1 and 2 of the
    // medium badge take entries 0 and 1.
    if (count == 3) {
        Put(_parts.BigIcon1, (*runes)[0]);
        Put(_parts.BigIcon2, (*runes)[1]);
        Put(_parts.BigIcon3, (*runes)[2]);
        // Without container sprites the background is given null, while the runes are still drawn.
        Put(_parts.BigBackground, containers ? containers->Big : nullptr);
    } else if (count == 2) {
        Put(_parts.MediumIcon1, (*runes)[0]);
        Put(_parts.MediumIcon2, (*runes)[1]);
        Put(_parts.MediumBackground, containers ? containers->Medium : nullptr);
    } else if (count == 1) {
        Put(_parts.SmallIcon, (*runes)[0]);
        Put(_parts.SmallBackground, containers ? containers->Small : nullptr);
    }
    Show(_parts.SmallContainer, count == 1);
    Show(_parts.MediumContainer, count == 2);
    Show(_parts.BigContainer, count == 3);
}

}  // namespace VMR::Core::Services::Cards
