#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Init::Logic {
struct InitAnimationParams;
struct VarrowAnimationKeyFrame;
enum class VarrowMaterialKeys;
}  // namespace VMR::Core::Scenes::Main::Init::Logic

namespace VMR::Core::Scenes::Main::Init::UI {

// The animated logo: a picture whose material carries the four progress floats and the two colours.
// The UI renderer has no program for that material, so the view shows the material's state through its
// parts each frame: the blue stroke fills by "_FirstProgress", the orange one by "_SecondProgress", the
// name shows by "_ThirdProgress", and "_Disappear" is the whole logo's opacity.
class InitVarrowController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> BlueStroke;
        Platform::Handle<Platform::Image> OrangeStroke;
        Platform::Handle<Platform::Text> Name;
        Platform::Handle<Platform::CanvasGroup> Group;
    };

    void SetImage(Platform::Image& image);
    void SetParts(Parts parts) { _parts = std::move(parts); }
    Platform::Image* GetImage() const { return _image.Get(); }
    Platform::Material* GetMaterial() const { return _image ? _image->GetMaterial() : nullptr; }
    // The picture's layout rectangle, which the shake moves.
    Platform::RectTransform* ShakeTarget() const;

    // Showing also resets the material: no progress, not disappeared.
    void SetImageActivated(bool activated);
    Platform::Task<> ApplyAsync(const Logic::VarrowAnimationKeyFrame& keyFrame, Platform::CancellationToken token);
    Platform::Task<> DecreaseHdrIntensityAsync(const Logic::InitAnimationParams& anim, float duration,
                                               Platform::CancellationToken token);
    Platform::Task<> HideLogoAsync(float duration, Platform::CancellationToken token);
    static std::string GetKey(Logic::VarrowMaterialKeys key);

    void LateUpdate() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_image, _parts.BlueStroke, _parts.OrangeStroke, _parts.Name, _parts.Group);
    }

private:
    void SetFloat(const std::string& name, float value);

    Platform::Handle<Platform::Image> _image;
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Init::UI
