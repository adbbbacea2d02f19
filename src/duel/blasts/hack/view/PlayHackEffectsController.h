/*
 * Declares the scene component that plays the hack images, with its parts and parameters supplied
 * from outside before any show. ShowAsync is the entry that goes by level number, and the
 * per-level methods can also be called directly. The controller owns neither the parts nor the
 * parameters: it keeps handles to the first and a pointer to the second.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Graphic;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastHackParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View {

// The hack's screen images: a download look per level 1 and 2, and at level 3 "granted" for the
// player's own steal or "hacked" for the opponent's, each image with a material of its own. Public so a
// debug panel can play each one.
class PlayHackEffectsController : public Platform::Behaviour {
public:
    // These names must match the properties in the images' shaders, as they are looked up by text.
    // The first three drive the download images of levels 1 and 2, DISPLAY the level 3 images.
    static constexpr std::string_view DISPLAY_1 = "_Display_01";
    static constexpr std::string_view DISPLAY_2 = "_Display_02";
    static constexpr std::string_view DOWNLOAD_BAR = "_Download_Bar";
    static constexpr std::string_view DISPLAY = "_Display";

    using Parameters = Root::Parameters::Blasts::BlastHackParameters;
    using InjectMethod = Platform::Deps<Parameters>;
    // Stores the address, not a copy, so the parameters must outlive the controller.
    void Construct(const Parameters& parameters) { _params = &parameters; }

    // Any handle may be left empty: a show whose image is missing returns without drawing.
    struct Parts {
        Platform::Handle<Platform::Transform> Level1Container, Level2Container, Level3Container;
        Platform::Handle<Platform::Graphic> Level1Renderer, Level2Renderer, Level3GrantedRenderer, Level3HackedRenderer;
    };

    PlayHackEffectsController() = default;
    PlayHackEffectsController(const PlayHackEffectsController&) = delete;
    ~PlayHackEffectsController() override;

    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Pass nullopt for isGranted at levels 1 and 2; level 3 needs a value.
    Platform::Task<> ShowAsync(int level, bool isVisible, std::optional<bool> isGranted, Platform::CancellationToken token);
    Platform::Task<> ShowLevel1Async(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowLevel2Async(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> ShowLevel3Async(bool isVisible, bool isGranted, Platform::CancellationToken token);

private:
    Platform::Task<> ShowDownloadAsync(Platform::Handle<Platform::Graphic> image, bool isVisible, float showDuration,
                                       Platform::AnimationCurve geometry1, Platform::AnimationCurve geometry2, Platform::AnimationCurve bar,
                                       float hideDuration, Platform::AnimationCurve hide, Platform::CancellationToken token);

    // Null until Construct runs, and tested at the start of each level method.
    const Parameters* _params = nullptr;
    Parts _parts;
    Core::Utils::Logging::Log _log{"PlayHackEffectsController"};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View
