#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Addressables {
class EditorAssets;
}

namespace VMR::Core::Scenes::Main::Init::Logic {

// The animated logo's material floats; the property of a key is "_" and the member's name.
enum class VarrowMaterialKeys { FirstProgress = 0, SecondProgress = 1, ThirdProgress = 2, Disappear = 3 };

// One frame of the glitch splash.
struct InitAnimationKeyFrame {
    float Delay = 0.0f;
    float Speed = 0.0f;
    float Distortion = 0.0f;
    float Power = 0.0f;
    Platform::Vector2 Scale{1.0f, 1.0f};
    std::shared_ptr<Platform::Sprite> Sprite;
};

// One property track of the animated logo: after Delay, Easing read over Duration as the value.
struct VarrowAnimationKeyFrame {
    VarrowMaterialKeys Param = VarrowMaterialKeys::FirstProgress;
    float Delay = 0.0f;
    float Duration = 0.0f;
    Platform::AnimationCurve Easing;
};

// Every timing, curve, colour and key frame of the intro ("data/InitAnimationParams.json"), in seconds of
// the scaled clock. Curves are lists of keys [time, value] or [time, value, in tangent, out tangent];
// colours are [r, g, b, a], high dynamic range allowed.
struct InitAnimationParams {
    static constexpr std::string_view LOG = "InitAnimationParams";
    static constexpr std::string_view FILE_NAME = "InitAnimationParams.json";

    bool IsDebug = false;
    std::vector<InitAnimationKeyFrame> KeyFrames;
    float VarrowDelay = 0.0f;
    float ShakeDelay = 0.0f;
    float ShakeDuration = 0.0f;
    float ShakeWidth = 0.0f;
    float ShakeHeight = 0.0f;
    Platform::AnimationCurve ShakeEasing;
    Platform::AnimationCurve ShakeX;
    Platform::AnimationCurve ShakeY;
    Platform::AnimationCurve HdrCurve;
    Platform::Color HdrBlueStart;
    Platform::Color HdrBlueEnd;
    Platform::Color HdrOrangeStart;
    Platform::Color HdrOrangeEnd;
    float VarrowHideDelay = 0.0f;
    float VarrowHideDuration = 0.0f;
    std::vector<VarrowAnimationKeyFrame> VarrowKeyFrames;
    std::string AudioEvent;
    float AudioDelay = 0.0f;
    float AudioDuration = 0.0f;

    // The record in the file, its sprites looked up in the editor's sheet; absent, with one error line
    // naming the file, when it is missing or invalid.
    static std::optional<InitAnimationParams> Load(const std::string& path, const Services::Addressables::EditorAssets* assets);
    // The same from JSON text, for records that do not come from a file.
    static std::optional<InitAnimationParams> Parse(std::string_view json, const Services::Addressables::EditorAssets* assets,
                                                    const std::string& origin);
};

}  // namespace VMR::Core::Scenes::Main::Init::Logic
