#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collection/shell/filters/NatureType.h"
#include "collection/shell/filters/QualityType.h"
#include "contracts/api/records/FCardBattleStackCraftData.h"

namespace VMR::Core::Scenes::Main::NewCollection {
struct NewCollectionSetModel;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// The choices of a design's page that depend only on its list and its design, kept apart from the views.
namespace ProductDetailsRules {

// Seven card views, the middle one showing the current design.
constexpr int DISPLAYER_COUNT = 7;
constexpr int MIDDLE = DISPLAYER_COUNT / 2;

// Which arrows show and which swipe directions stay open.
struct SwapStatus {
    bool LeftArrow = false, RightArrow = false;
    bool EarlierOpen = false, LaterOpen = false;
    bool operator==(const SwapStatus&) const = default;
};
SwapStatus UpdateSwapStatus(bool solo, int currentIndex, int count);

// The design a view k places from the middle shows, and whether it is seen: the pager does not wrap
// visually. None for an empty list.
struct Neighbour {
    int DesignIndex = 0;
    bool Visible = false;
};
std::optional<Neighbour> NeighbourAt(int currentIndex, int k, int count);

// The offsets repainted after a swipe of that many panels: the ones moved to the far end.
std::vector<int> RepaintedAfterSwipe(int offset);

// "007 / 120" in a set that shows its size, "007" in a prestige set (other than season 2, set 2).
std::string Numbering(int physicalId, const NewCollectionSetModel* set);

// The four powers of a standard design's power list.
std::vector<int> StandardPowerSteps(int basePower);

struct MergeChoice {
    bool Eternal = false, Foil = false;
    bool operator==(const MergeChoice&) const = default;
};
// From the design's first merge entry, then the collection's current filter.
MergeChoice ChooseMerge(const std::vector<DTO::TcgApi::FCardBattleStackCraftData>& mergeData,
                        const std::vector<Filters::NatureType>& natures, const std::vector<Filters::QualityType>& qualities);

// The portal's market page of a design; the IAN is server data, so it travels encoded as one query value.
std::string MarketAddress(const std::string& portalRoot, const std::string& ian);

// The catch line shows only once the information panel is slid above this progress.
constexpr float CATCH_LINE_PROGRESS = 0.96f;
inline bool ShowsCatchLine(float progress) { return progress > CATCH_LINE_PROGRESS; }

// One drag step on the big view's card: x follows the horizontal step, y the vertical one inverted,
// each held within 25 degrees.
struct Tilt {
    float X = 0, Y = 0;
};
Tilt TiltStep(Tilt tilt, float dx, float dy);

// A device angle of [0, 360) as a card angle: above 180 counts backwards, then held within the maximum.
float GyroAngle(float degrees, float maxRotationAngle);

}  // namespace ProductDetailsRules

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
