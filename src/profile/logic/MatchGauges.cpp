/*
 * Turns a duel's scores or health values into two numbers and two gauge fills. Scores come first
 * and are measured against each other; health is used only when a score is missing, and each side
 * is then measured against its own maximum.
 */
#include "profile/logic/MatchGauges.h"

#include <algorithm>

namespace VMR::Core::Scenes::Transition::Profile::Logic {

namespace MatchGaugeShares {

constexpr float HALF = 0.5f;

// The lower score's share of the higher one's half of the bar.
float ShareOfHalf(int lower, int higher) {
    // Stops a division by zero and a negative divisor.
    if (higher < 1) return 0.0f;
    // With scores 3 and 6 the lower side gets 3 / 6 * 0.5 = 0.25 and the higher side 0.5. A
    // negative lower score is clamped to 0.
    return std::clamp(static_cast<float>(lower) / static_cast<float>(higher) * HALF, 0.0f, HALF);
}

// A maximum of 0 or less gives an empty gauge, never a division by zero.
float ShareOfMaximum(int health, std::optional<int> maximum) {
    if (health < 1 || !maximum || *maximum <= 0) return 0.0f;
    return static_cast<float>(health) / static_cast<float>(*maximum);
}

}  // namespace MatchGaugeShares

std::optional<MatchGauges> MatchGauges::Of(const MatchModel& match) {
    using namespace MatchGaugeShares;
    MatchGauges gauges;
    if (match.PlayerScorePoints && match.OpponentScorePoints) {
        const int player = *match.PlayerScorePoints;
        const int opponent = *match.OpponentScorePoints;
        gauges.PlayerPoints = player;
        gauges.OpponentPoints = opponent;
        // A tie fills both halves, 0 to 0 included, where ShareOfHalf would give 0.
        gauges.PlayerFill = player > opponent ? HALF : player == opponent ? HALF : ShareOfHalf(player, opponent);
        gauges.OpponentFill = opponent > player ? HALF : player == opponent ? HALF : ShareOfHalf(opponent, player);
        return gauges;
    }
    if (match.PlayerHealth && match.OpponentHealth) {
        gauges.PlayerPoints = *match.PlayerHealth;
        gauges.OpponentPoints = *match.OpponentHealth;
        // Health 30 of 40 gives 0.75 of the gauge; a missing maximum gives 0, while the number is
        // still shown.
        gauges.PlayerFill = ShareOfMaximum(*match.PlayerHealth, match.PlayerMaximumHealth);
        gauges.OpponentFill = ShareOfMaximum(*match.OpponentHealth, match.OpponentMaximumHealth);
        return gauges;
    }
    return std::nullopt;
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
