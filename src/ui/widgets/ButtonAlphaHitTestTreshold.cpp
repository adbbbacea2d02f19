/*
 * Sets the alpha hit threshold on the image of the same object, at start and in the frame where G
 * goes down; without an image nothing happens.
 */
#include "ui/widgets/ButtonAlphaHitTestTreshold.h"

#include "platform/app/Input.h"
#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common::UI {

void ButtonAlphaHitTestTreshold::Apply() {
    if (auto* image = GetGameObject().GetComponent<Platform::Image>()) image->SetAlphaHitTestMinimumThreshold(AlphaMinTreshold);
}

void ButtonAlphaHitTestTreshold::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::G)) Apply();
}

}  // namespace VMR::Core::Scenes::Common::UI
