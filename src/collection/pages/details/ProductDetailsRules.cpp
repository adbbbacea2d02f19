/*
 * Works out what the design page shows from plain values: pager arrows and neighbours, card
 * numbering, tilt and slide positions, lore state and labels. The functions keep no state and
 * touch no view, so a result depends on the arguments alone. Callers read positions from their
 * views, pass them through here and write the answers back. For the sliding panel, drags and
 * progress are first turned into a y, and SlideTo then applies the limits.
 */
#include "collection/pages/details/ProductDetailsRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "collection/pages/NewCollectionSetModel.h"
#include "overlays/webview/WebViewUtils.h"
#include "utils/CompositeFormat.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails::ProductDetailsRules {

// With five designs, index 0 opens only the later side and index 4 only the earlier one.
SwapStatus UpdateSwapStatus(bool solo, int currentIndex, int count) {
    if (solo || count <= 1) return {};
    const bool first = currentIndex <= 0;
    const bool last = currentIndex >= count - 1;
    return {!first, !last, !first, !last};
}

std::optional<Neighbour> NeighbourAt(int currentIndex, int k, int count) {
    // An empty list has no neighbour to take a remainder of.
    if (count <= 0) return std::nullopt;
    const int at = currentIndex + k;
    // C++ remainders keep the sign of the dividend, hence the second addition: index 0, k -3 and
    // count 2 give -3, then -1, then 1. That view is bound to design 1 but is not visible.
    return Neighbour{((at + count) % count + count) % count, at >= 0 && at < count};
}

std::vector<int> RepaintedAfterSwipe(int offset) {
    std::vector<int> offsets;
    const int n = std::min(std::abs(offset), DISPLAYER_COUNT);
    // An offset of 2 gives 3, 2 and one of -2 gives -3, -2; zero gives an empty list.
    for (int i = 0; i < n; ++i) offsets.push_back(offset > 0 ? MIDDLE - i : -MIDDLE + i);
    return offsets;
}

std::string Numbering(int physicalId, const NewCollectionSetModel* set) {
    std::string number = std::to_string(physicalId);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    if (set && (!set->IsPrestige || set->IsGreySentry()))
        return Utils::CompositeFormat::Format("{0} / {1}", {number, std::to_string(set->CardsMaxCount)}).value_or(number);
    return number;
}

std::vector<int> StandardPowerSteps(int basePower) { return {basePower, basePower + 15, basePower + 30, basePower + 45}; }

MergeChoice ChooseMerge(const std::vector<DTO::TcgApi::FCardBattleStackCraftData>& mergeData, const std::vector<Filters::NatureType>& natures,
                        const std::vector<Filters::QualityType>& qualities) {
    using DTO::TcgCommon::BlockchainState;
    MergeChoice choice;
    if (!mergeData.empty()) {
        const auto state = mergeData.front().BlockchainState;
        choice.Eternal = state == BlockchainState::FROZEN || state == BlockchainState::MINTED || state == BlockchainState::PHYSICAL;
        choice.Foil = mergeData.front().Foil;
    }
    // A filter can only switch a choice on, and only when it is the sole one selected.
    if (natures == std::vector<Filters::NatureType>{Filters::NatureType::NFT}) choice.Eternal = true;
    if (qualities == std::vector<Filters::QualityType>{Filters::QualityType::FOIL}) choice.Foil = true;
    return choice;
}

std::string MarketAddress(const std::string& portalRoot, const std::string& ian) {
    return portalRoot + "/market/items?nftType=TCG_CARD&orderBy=PRICE_DESC&ian=" + Services::WebView::WebViewUtils::EncodeComponent(ian);
}

Tilt TiltStep(Tilt tilt, float dx, float dy) {
    constexpr float FACTOR = 0.3f, LIMIT = 25.0f;
    // A horizontal step of 10 from 24 makes 27, held at 25.
    return {std::clamp(tilt.X + FACTOR * dx, -LIMIT, LIMIT), std::clamp(tilt.Y - FACTOR * dy, -LIMIT, LIMIT)};
}

float GyroAngle(float degrees, float maxRotationAngle) {
    // 350 becomes -10, so a small backward turn does not jump to the maximum.
    const float signed_ = degrees > 180.0f ? degrees - 360.0f : degrees;
    return std::clamp(signed_, -maxRotationAngle, maxRotationAngle);
}


Slide SlideTo(float value, float containerHeight) {
    const float y = std::clamp(value, -std::max(containerHeight, 0.0f), 0.0f);
    // A value of -300 in a height of 400 gives 0.75; a height of zero or less gives 0 and avoids
    // the division.
    return {y, containerHeight > 0 ? y / -containerHeight : 0.0f};
}

// A step of 54 on a screen 1080 high moves the panel 100 units.
float DragToSlide(float y, float stepY, float screenHeight) { return screenHeight > 0 ? y + stepY * 2000.0f / screenHeight : y; }

float ProgressToSlide(float progress, float containerHeight) { return -std::clamp(progress, 0.0f, 1.0f) * containerHeight; }

LoreState LoreOf(int count, const std::optional<std::string>& description, std::optional<int> claimableGold) {
    // all_of is true for an empty text, so that counts as blank too; isspace needs the unsigned
    // value.
    const bool blank = !description || std::all_of(description->begin(), description->end(), [](unsigned char c) { return std::isspace(c); });
    return {count == 0 || blank, !claimableGold || *claimableGold < 1};
}

std::string DownloadPercent(float progress) {
    // nearbyint follows the default rounding: halves to the even one.
    return std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(progress) * 100.0))) + "%";
}

SkinIcon SkinIconOf(DTO::TcgCommon::ECardSkin skin) {
    using enum DTO::TcgCommon::ECardSkin;
    switch (skin) {
        case PARALLAX: return SkinIcon::Parallax;
        case ANIMATION_LEVEL_1: return SkinIcon::AnimLevel1;
        case ANIMATION_LEVEL_2: return SkinIcon::AnimLevel2;
        case ANIMATION_LEVEL_3: return SkinIcon::AnimLevel3;
        default: return SkinIcon::None;
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails::ProductDetailsRules
