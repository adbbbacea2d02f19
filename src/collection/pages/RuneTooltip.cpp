/*
 * Fills the help box that hangs on a card view's runes: the first rune gives the title and the
 * localization keys, and the result goes into the first text found under the tooltip.
 */
#include "collection/pages/RuneTooltip.h"

#include <cctype>
#include <string>

#include "cards/CardModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/RunesDisplayerUI.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/Tooltip.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void SetRuneTooltipContent(Services::Localization::LocalizationService& localization, Services::Cards::NewCardUIDisplayer* displayer,
                           const Services::Cards::CardModel& card) {
    if (!displayer || !card.Runes || card.Runes->empty()) return;
    const auto& rune = card.Runes->front();
    // The lower-case name goes into the description key, and a copy with a capital first letter
    // into the title: a rune named SHIELD at level 2 would read
    // "entity/rune/shield/description/level-2" and show as "Shield".
    const std::string name = Utils::StringUtils::ToLowerInvariant(Utils::Json::EnumToName(rune.Name));
    std::string shown = name;
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    const std::string level = std::to_string(rune.Level);
    const std::string title = localization.Get("card-details/blast", {shown, level});
    const std::string body = localization.Get("entity/rune/" + name + "/description/level-" + level);
    // Each search starts from the object found before it, so a missing runes view, tooltip or text
    // ends the chain in null and nothing is written.
    auto* runes = displayer->GetGameObject().GetComponentInChildren<Services::Cards::RunesDisplayerUI>(true);
    auto* tooltip = runes ? runes->GetGameObject().GetComponentInChildren<Common::Tooltip>(true) : nullptr;
    // Written while hidden too: the runes show only once the card is painted.
    auto* text = tooltip ? tooltip->GetGameObject().GetComponentInChildren<Platform::Text>(true) : nullptr;
    if (text) text->SetText("<color=#0DDDF0><b>" + title + "</b></color>\n" + body);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
