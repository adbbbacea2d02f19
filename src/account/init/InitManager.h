#pragma once

#include <memory>
#include <string_view>

#include "account/init/InitAnimationParams.h"
#include "platform/di/Di.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Scenes::Main::Init::UI {
class InitController;
class InitGlitchController;
class InitVarrowController;
}  // namespace VMR::Core::Scenes::Main::Init::UI

namespace VMR::Core::Scenes::Main::Init::Logic {

// The splash: waits for the shell, plays the intro, applies the stored foil strengths and opens the
// sign-in scene once the intro and its sound-cue span are both over.
class InitManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "InitManager";
    static constexpr float DEFAULT_FOIL_INTENSITY = 0.8f;
    static constexpr double FOIL_DELAY_SECONDS = 0.1;

    enum class SplashType { Default = 0, Varrow = 1, Glitch = 2 };

    // The application's services are looked up when first needed: the splash is loaded, and its
    // manager started, before the application's container starts.
    using Inject = Platform::Deps<Platform::DiContainer, InitAnimationParams, UI::InitController, UI::InitGlitchController,
                                  UI::InitVarrowController>;
    InitManager(Platform::DiContainer& container, InitAnimationParams& animParams, UI::InitController& ui,
                UI::InitGlitchController& glitch, UI::InitVarrowController& varrow);
    ~InitManager() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> InitializeAsync(SplashType splashType, Platform::CancellationToken token);
    Platform::Task<> VarrowAnimationAsync(Platform::CancellationToken token);
    Platform::Task<> VarrowCameraShakeAsync(Platform::CancellationToken token);
    Platform::Task<> GlitchAnimationAsync(Platform::CancellationToken token);

private:
    bool ShellReady() const;
    void ApplyFoilIntensities();
    void PushNextScene();

    Platform::DiContainer& _container;
    InitAnimationParams& _animParams;
    UI::InitController& _ui;
    UI::InitGlitchController& _glitch;
    UI::InitVarrowController& _varrow;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Init::Logic
