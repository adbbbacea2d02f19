/*
 * Writes one rank odd into its text and bar, sharing the percentage format with StatWidget so that
 * both kinds of entry read alike.
 */
#include "missions/inforeward/RankWidget.h"

#include <algorithm>
#include <string>

#include "missions/inforeward/StatWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

void RankWidget::SetPercentage(float value) {
    if (auto* text = _parts.Percentage.Get()) text->SetText(StatWidget::PercentageText(value, _localization));
}

// The text shows the rank as given, while the bar is clamped: rank 3 fills (3 - 1) * 0.25 = 0.5,
// rank 0 gives -0.25 and so 0, rank 7 gives 1.5 and so 1.
void RankWidget::SetRankLv(int rank) {
    if (auto* text = _parts.RankLv.Get()) text->SetText(std::to_string(rank));
    // A rank outside 1 to 5 from the server keeps the bar within its frame.
    if (auto* bar = _parts.Bar.Get()) bar->SetFillAmount(std::clamp(static_cast<float>(rank - 1) * 0.25f, 0.0f, 1.0f));
}

void RankWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.RankLv, _parts.Percentage, _parts.Bar);
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
