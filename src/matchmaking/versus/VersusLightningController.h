#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "overlays/audio/AudioPlaySounds.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class Image;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Transition::Versus {

struct VersusLightningParameters;

// Decorative bolts: one at random intervals for as long as the overlay lives, and one more with a thunder
// on each tap. Every draw (place, picture, colour, mirroring, pause) comes from the engine's generator.
class VersusLightningController final : public Platform::MonoBehaviour {
public:
    static constexpr int SOUND_COUNT = 3;
    static constexpr float MIN_APPEARANCE_DURATION = 0.05f;
    static constexpr std::string_view MISSING_SPRITES = "Missing sprites or colors!";

    struct Parts {
        Platform::Image* AutoLightning = nullptr;
        Platform::Image* ClickLightning = nullptr;
        Platform::Button* Button = nullptr;
        std::vector<std::shared_ptr<Platform::Sprite>> Sprites;
    };

    VersusLightningController() = default;
    VersusLightningController(const VersusLightningController&) = delete;
    ~VersusLightningController() override;

    using InjectMethod = Platform::Deps<Services::Audio::AudioService, VersusLightningParameters>;
    void Construct(Services::Audio::AudioService& audio, VersusLightningParameters& params) {
        _audio = &audio;
        _params = &params;
    }
    void SetParts(Parts parts);

    // A strike on the tap bolt, cutting the previous one, and the next thunder. With no bolt pictures
    // there is no bolt to draw: only the thunder plays.
    void OnClick();
    // The next of the three thunders.
    Services::Audio::AudioPlaySounds GetSound();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> AutoLoopAsync(Platform::CancellationToken token);
    Platform::Task<> StrikeAsync(Platform::Handle<Platform::Image> bolt, Platform::CancellationToken token);

    Services::Audio::AudioService* _audio = nullptr;
    VersusLightningParameters* _params = nullptr;
    Platform::Handle<Platform::Image> _autoLightning;
    Platform::Handle<Platform::Image> _clickLightning;
    Platform::Handle<Platform::Button> _button;
    std::vector<std::shared_ptr<Platform::Sprite>> _sprites;
    std::unique_ptr<Platform::CancellationTokenSource> _autoToken;
    std::unique_ptr<Platform::CancellationTokenSource> _clickToken;
    int _soundIndex = 0;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
