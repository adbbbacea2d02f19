/*
 * Puts sequence layers back to an unseen state in three ways, each of which accepts null and then
 * does nothing.
 */
#include "matchmaking/end/PlayEndLayers.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Play::End {

void PlayEndLayers::Transparent(Platform::Image* image) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = 0;
    image->SetColor(color);
}

void PlayEndLayers::Shrink(Platform::Image* image) {
    // The object stays active; its zero scale is what hides it.
    if (image) image->RectRef().SetLocalScale({0, 0, 0});
}

void PlayEndLayers::Deactivate(Platform::Transform* transform) {
    if (transform) transform->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::End
