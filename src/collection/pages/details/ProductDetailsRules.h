#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/filters/NatureType.h"
#include "cards/filters/QualityType.h"
#include "contracts/api/records/FCardBattleStackCraftData.h"
#include "contracts/common/CommonEnums.h"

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


// The sliding panel's anchored y, held between 0 (its top) and minus the container's height, and the
// progress that gives.
struct Slide {
    float Y = 0, Progress = 0;
};
Slide SlideTo(float value, float containerHeight);
// The panel's next y after a drag step in screen pixels, the step scaled to a 2000-unit-high screen.
float DragToSlide(float y, float stepY, float screenHeight);
float ProgressToSlide(float progress, float containerHeight);

// The lore of a design: locked without a copy or a text, claimed without gold left to claim.
struct LoreState {
    bool Locked = false, Claimed = false;
    bool operator==(const LoreState&) const = default;
};
LoreState LoreOf(int count, const std::optional<std::string>& description, std::optional<int> claimableGold);

// A skin video's download progress as a whole percent, halves to the even one: "12%".
std::string DownloadPercent(float progress);

// The skin-type icon of each skin: none for the static look.
enum class SkinIcon { None, Parallax, AnimLevel1, AnimLevel2, AnimLevel3 };
SkinIcon SkinIconOf(DTO::TcgCommon::ECardSkin skin);

// The power list of a design that is graded (alternative or combo): grades C, B, A, S in order.
constexpr DTO::TcgCommon::CardGrade POWER_LIST_GRADES[] = {DTO::TcgCommon::CardGrade::C, DTO::TcgCommon::CardGrade::B, DTO::TcgCommon::CardGrade::A,
                                                           DTO::TcgCommon::CardGrade::S};

}  // namespace ProductDetailsRules

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
