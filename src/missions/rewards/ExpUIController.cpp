/*
 * Passes values straight to the parts of the experience view and keeps no state beyond the handles
 * to them. The animation lives in the caller, which sets the fill step by step; a missing part is
 * skipped.
 */
#include "missions/rewards/ExpUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {

using namespace Platform;

// Switches the container's object, not this component's own.
void ExpUIController::Show(bool show) {
    if (RectTransform* container = _parts.MainContainer.Get()) container->GetGameObject().SetActive(show);
}

void ExpUIController::SetAvatar(std::shared_ptr<Sprite> sprite) {
    Image* avatar = _parts.Avatar.Get();
    if (!avatar) return;
    // Without a picture the image would be a plain square.
    avatar->SetEnabled(sprite != nullptr);
    // The move comes last: it empties the pointer, and the null test above would then turn off the
    // image for a real picture too.
    avatar->SetSprite(std::move(sprite));
}

void ExpUIController::SetExpFill(float fill) {
    if (Image* bar = _parts.ExpBar.Get()) bar->SetFillAmount(fill);
}

// Reads the fill back from the image itself, as no copy is kept here; without a bar it is 0.
float ExpUIController::ExpFill() const {
    const Image* bar = _parts.ExpBar.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

// Switches the object that carries the text; the wording stays as placed.
void ExpUIController::EnableLevelUp(bool enable) {
    if (Text* levelUp = _parts.LevelUp.Get()) levelUp->GetGameObject().SetActive(enable);
}

void ExpUIController::SetExpGained(const std::string& text) {
    if (Text* exp = _parts.Exp.Get()) exp->SetText(text);
}

void ExpUIController::SetLevel(int level) {
    if (Text* text = _parts.Level.Get()) text->SetText(std::to_string(level));
}

void ExpUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.MainContainer, _parts.Avatar, _parts.ExpBar, _parts.LevelUp, _parts.Exp, _parts.Level);
}

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
