/*
 * Keeps one image supplied with a glitch material and writes each key frame's values into it;
 * without an image, Apply does nothing.
 */
#include "account/init/ui/InitGlitchController.h"

#include "account/init/InitAnimationParams.h"
#include "platform/math/Vector4.h"

namespace VMR::Core::Scenes::Main::Init::UI {

void InitGlitchController::SetImage(Platform::Image& image) {
    _image = image;
    // A material the image already has is kept, so only a bare image gets a new one.
    if (!image.GetMaterial()) image.SetMaterial(Platform::Material::Create("Glitch"));
}

void InitGlitchController::SetImageActivated(bool activated) {
    if (auto* image = _image.Get()) image->GetGameObject().SetActive(activated);
}

void InitGlitchController::Apply(const Logic::InitAnimationKeyFrame& keyFrame) {
    auto* image = _image.Get();
    if (!image) return;
    if (auto* material = image->GetMaterial()) {
        material->SetFloat("_Speed", keyFrame.Speed);
        material->SetFloat("_Distortion", keyFrame.Distortion);
        material->SetFloat("_Power", keyFrame.Power);
        material->SetVector("_Scale", Platform::Vector4(keyFrame.Scale.x, keyFrame.Scale.y, 0.0f, 0.0f));
        image->SetMaterialDirty();
    }
    // A key frame without a sprite leaves the previous picture in place.
    if (keyFrame.Sprite) image->SetSprite(keyFrame.Sprite);
}

}  // namespace VMR::Core::Scenes::Main::Init::UI
