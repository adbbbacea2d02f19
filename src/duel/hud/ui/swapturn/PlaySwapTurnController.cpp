/*
 * Plays the banner that announces a turn: two bands cross the frame in opposite directions, one
 * with the title and one with the turn text. ShowAsync dresses the banner for the player or the
 * opponent, puts both bands at their start, makes the group visible, drives the crossing and hides
 * it again. Between runs the group stays loaded at alpha 0.
 */
#include "duel/hud/ui/swapturn/PlaySwapTurnController.h"

#include <algorithm>

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn {

void PlaySwapTurnController::Awake() {
    if (auto* group = _parts.Group.Get()) group->SetAlpha(0.0f);
}

void PlaySwapTurnController::SetTitleProgress(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    auto* band = _parts.TitleBackground ? _parts.TitleBackground->GetRectTransform() : nullptr;
    if (!band) return;
    // Right to left: at 0 the band's left edge is on the frame's right edge, at 1 its right edge on the left.
    band->SetAnchorMin({1.0f - p, band->AnchorMin().y});
    // Equal x anchors keep the band's width fixed while it moves. At 0.25 the anchor is 0.75 and
    // the pivot 0.25.
    band->SetAnchorMax({1.0f - p, band->AnchorMax().y});
    band->SetPivot({p, band->Pivot().y});
}

// Mirror of the title's path, left to right: at 0 the band's right edge is on the frame's left
// edge, at 1 its left edge is on the right.
void PlaySwapTurnController::SetTurnProgress(float progress) {
    // An easing curve that overshoots is cut here, so the band stops at the edge.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    auto* band = _parts.TurnBackground ? _parts.TurnBackground->GetRectTransform() : nullptr;
    if (!band) return;
    band->SetAnchorMin({p, band->AnchorMin().y});
    band->SetAnchorMax({p, band->AnchorMax().y});
    band->SetPivot({1.0f - p, band->Pivot().y});
}

// The strings are taken by value because the coroutine may outlive the caller's own.
Platform::Task<> PlaySwapTurnController::ShowAsync(std::string title, std::string turn, bool isPlayersTurn,
                                                   Platform::CancellationToken token) {
    const Platform::Color color = isPlayersTurn ? _look.PlayerColor : _look.OpponentColor;
    if (auto* text = _parts.TitleText.Get()) {
        text->SetText(Core::Utils::StringUtils::ToUpper(title));
        text->SetColor(color);
        if (auto* rect = text->GetRectTransform())
            rect->SetOffsetMin({rect->OffsetMin().x, isPlayersTurn ? PLAYER_TITLE_OFFSET : OPPONENT_TITLE_OFFSET});
    }
    if (auto* text = _parts.TurnText.Get()) {
        text->SetText(std::move(turn));
        text->SetColor(color);
    }
    if (auto* band = _parts.TitleBackground.Get()) band->SetSprite(isPlayersTurn ? _look.PlayerTitleBackground : _look.OpponentTitleBackground);
    if (auto* band = _parts.TurnBackground.Get()) band->SetSprite(isPlayersTurn ? _look.PlayerTurnBackground : _look.OpponentTurnBackground);
    // Both bands go to their start before the alpha rises, or the end position of the last run
    // would flash up.
    SetTitleProgress(0.0f);
    SetTurnProgress(0.0f);
    // The opponent's banner tilts by the same angle the other way.
    if (auto* container = _parts.Container.Get()) container->SetLocalEulerAngles({0.0f, 0.0f, isPlayersTurn ? _look.Angle : -_look.Angle});
    if (auto* group = _parts.Group.Get()) group->SetAlpha(1.0f);
    // Captures this, so the controller has to live until the interpolation ends or is cancelled.
    Core::Utils::Interpolation::Progress cross = [this](float t) {
        SetTitleProgress(_look.TitleEasing.Evaluate(t));
        SetTurnProgress(_look.TurnEasing.Evaluate(t));
    };
    // Linear on purpose: t is plain elapsed share, and the two bands apply their own curves to it.
    co_await Core::Utils::Interpolation::Async(cross, 0.0f, 1.0f, _look.Duration, Core::Utils::Easing::EasingFunction::Linear, token);
    // A cancelled run leaves the alpha as it is, so it cannot hide a banner started after it.
    if (token.IsCancellationRequested()) co_return;
    if (auto* group = _parts.Group.Get()) group->SetAlpha(0.0f);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn
