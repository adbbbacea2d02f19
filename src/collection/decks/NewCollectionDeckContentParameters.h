#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// The deck page's tuning ("data/NewCollectionDeckContentParameters.json"): the "copied" fade of the deck
// string and the blast carousel's centring curve and item scales.
struct NewCollectionDeckContentParameters {
    static constexpr std::string_view LOG = "NewCollectionDeckContentParameters";
    static constexpr std::string_view FILE = "NewCollectionDeckContentParameters.json";

    float CopiedAnimationDuration = 1.2f;
    // In, held, out: the notice shows, then goes.
    Platform::AnimationCurve CopiedCurve = Platform::AnimationCurve{{0, 0, 0, 6}, {0.25f, 1, 0, 0}, {0.75f, 1, 0, 0}, {1, 0, -4, 0}};
    Platform::AnimationCurve CarouselCenteringCurve = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float CarouselBiggerScale = 1.3f;
    float CarouselSmallerScale = 1.0f;

    // Absent, with one error line naming the file, when it is missing, a field is absent, the duration is
    // negative or a scale is not positive.
    static std::optional<NewCollectionDeckContentParameters> Load(const std::string& path);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
