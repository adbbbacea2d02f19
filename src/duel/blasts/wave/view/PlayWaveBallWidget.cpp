/*
 * Passes the ball part to the base class and keeps the circle here, switching it by level after
 * the ball itself.
 */
#include "duel/blasts/wave/view/PlayWaveBallWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

PlayWaveBallWidget::~PlayWaveBallWidget() = default;

void PlayWaveBallWidget::SetParts(Platform::Transform& ball, Platform::Transform& circle) {
    SetBall(ball);
    _circle = circle;
}

void PlayWaveBallWidget::SetBallVisible(bool isVisible, int level) {
    // When ShowBall returns false, the circle keeps the state it had.
    if (!ShowBall(isVisible)) return;
    if (_circle) _circle->GetGameObject().SetActive(level == 2);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
