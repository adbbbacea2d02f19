/*
 * Runs the splash from its first picture to the push of the next scene. Initialize starts a
 * coroutine that waits for the shell, plays the chosen animation and its audio, sets the foil
 * strengths after a fixed delay and pushes once both have ended. One token runs through the waits
 * and animations; Initialize renews it, and Dispose or the destructor cancels it. The coroutines
 * use the manager's members, so they must not outlive it.
 */
#include "account/init/InitManager.h"

#include <cmath>
#include <string>
#include <vector>

#include "account/init/ui/InitController.h"
#include "account/init/ui/InitGlitchController.h"
#include "account/init/ui/InitVarrowController.h"
#include "cards/FoilService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/task/Awaiters.h"
#include "platform/task/WhenAll.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Init::Logic {

namespace {

using Services::Navigation::NavigationService;
using Services::Navigation::SceneUtils;
using Services::Persistance::PersistanceService;
using Systems::Persistance::DeviceSettings;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;

// Whole milliseconds, halves to even, as the frames' delays are counted.
double WholeMilliseconds(float seconds) { return std::nearbyint(static_cast<double>(seconds) * 1000.0) / 1000.0; }

}  // namespace

InitManager::InitManager(Platform::DiContainer& container, InitAnimationParams& animParams, UI::InitController& ui,
                         UI::InitGlitchController& glitch, UI::InitVarrowController& varrow)
    : _container(container), _animParams(animParams), _ui(ui), _glitch(glitch), _varrow(varrow) {}

// Repeats Dispose for a manager that is destroyed without it.
InitManager::~InitManager() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void InitManager::Initialize() {
    // Set before the wait for the shell, so the logo's picture is the one on screen while the
    // services get ready.
    _varrow.SetImageActivated(true);
    _glitch.SetImageActivated(false);
    _ui.SetImageActivated(false);
    _token = CancellationTokenSourceExtensions::Renew(_token);
    InitializeAsync(SplashType::Varrow, _token->Token()).Forget();
}

void InitManager::Dispose() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// Polled until true. The services may not be bound yet, so a failed lookup counts as not ready.
// Navigation must also be idle, because the splash ends in a push, and the device settings loaded,
// because the foil strengths are read from them.
bool InitManager::ShellReady() const {
    auto* nav = _container.TryResolve<NavigationService>();
    auto* settings = _container.TryResolve<PersistanceService>();
    return nav && settings && nav->IsReady() && !nav->IsBusy() && settings->DeviceSettingsReady();
}

void InitManager::ApplyFoilIntensities() {
    // Resolved without a null check, unlike the foil service below: ShellReady has already found
    // this one.
    auto& settings = _container.Resolve<PersistanceService>();
    const float ui = settings.GetFloat(DeviceSettings::FoilIntensityInUI, DEFAULT_FOIL_INTENSITY);
    const float game = settings.GetFloat(DeviceSettings::FoilIntensityInGame, DEFAULT_FOIL_INTENSITY);
    auto* foil = _container.TryResolve<Services::Cards::FoilService>();
    if (!foil) {
        Log::Warning("No foil service is bound: the foil strengths stay as they are", LOG);
        return;
    }
    foil->SetFoilIntensityUI(ui);
    foil->SetFoilIntensityGame(game);
}

void InitManager::PushNextScene() {
    if (Platform::Application::IsEditor()) {
        // Tested before the key, so in the editor a debug record stays on the splash even with C
        // held. Outside the editor neither counts and the sign-in scene follows.
        if (_animParams.IsDebug) return;
        if (Platform::Input::GetKey(Platform::KeyCode::C)) {
            _container.Resolve<NavigationService>().Push(std::string(SceneUtils::NEW_COLLECTION_SCENE));
            return;
        }
    }
    _container.Resolve<NavigationService>().Push(std::string(SceneUtils::AUTH_SCENE));
}

Platform::Task<> InitManager::InitializeAsync(SplashType splashType, Platform::CancellationToken token) {
    co_await Platform::WaitUntil([this] { return ShellReady(); }, token);
    Platform::Task<> animation;
    Platform::Task<> audio;
    if (splashType == SplashType::Varrow) animation = VarrowAnimationAsync(token);
    if (splashType == SplashType::Glitch) animation = GlitchAnimationAsync(token);
    if (splashType != SplashType::Default) audio = _ui.PlayAudioAsync(_animParams, token);
    co_await Platform::Delay(FOIL_DELAY_SECONDS, token);
    ApplyFoilIntensities();
    // Both are awaited before the push, so the scene change cuts off neither the picture nor the
    // sound.
    co_await animation;
    co_await audio;
    PushNextScene();
}

Platform::Task<> InitManager::VarrowAnimationAsync(Platform::CancellationToken token) {
    if (_animParams.VarrowDelay > 0.0f) co_await Platform::Delay(_animParams.VarrowDelay, token);
    // Without tracks there is no shake and no hiding either; the plain picture is switched on and
    // the animation ends.
    if (_animParams.VarrowKeyFrames.empty()) {
        _ui.SetImageActivated(true);
        co_return;
    }
    std::vector<Platform::Task<>> running;
    running.push_back(VarrowCameraShakeAsync(token));
    for (const auto& keyFrame : _animParams.VarrowKeyFrames) {
        running.push_back(_varrow.ApplyAsync(keyFrame, token));
        // A FirstProgress track also brings the HDR decrease, run over that track's duration.
        // Without such a track nothing here lowers the intensity.
        if (keyFrame.Param == VarrowMaterialKeys::FirstProgress)
            running.push_back(_varrow.DecreaseHdrIntensityAsync(_animParams, keyFrame.Duration, token));
    }
    // Tracks differ in delay and duration, so the hide delay counts from the end of the last one,
    // the shake included.
    auto all = Platform::WhenAll(std::move(running), token);
    co_await all;
    co_await Platform::Delay(_animParams.VarrowHideDelay, token);
    auto hide = _varrow.HideLogoAsync(_animParams.VarrowHideDuration, token);
    co_await hide;
}

Platform::Task<> InitManager::VarrowCameraShakeAsync(Platform::CancellationToken token) {
    co_await Platform::Delay(_animParams.ShakeDelay, token);
    auto* target = _varrow.ShakeTarget();
    if (!target) co_return;
    // Offsets are added to this resting position and not to the current one, so they do not build
    // up from update to update.
    const Platform::Vector2 origin = target->AnchoredPosition();
    Platform::Handle<Platform::RectTransform> picture(*target);
    auto shake = Interpolation::Async(
        [this, picture, origin](float p) {
            auto* rect = picture.Get();
            if (!rect) return;
            // The curves work in series: progress goes through ShakeEasing, and its result is
            // where ShakeX and ShakeY are read. With origin.x 10, a ShakeX value of 0.5 and a
            // width of 20, x becomes 20.
            const float s = _animParams.ShakeEasing.Evaluate(p);
            rect->SetAnchoredPosition({origin.x + _animParams.ShakeX.Evaluate(s) * _animParams.ShakeWidth,
                                       origin.y + _animParams.ShakeY.Evaluate(s) * _animParams.ShakeHeight});
        },
        0.0f, 1.0f, _animParams.ShakeDuration, Easing::EasingFunction::EaseInOutCubic, token);
    co_await shake;
    // The shake curves need not end at zero, so the picture is put back explicitly.
    if (auto* rect = picture.Get()) rect->SetAnchoredPosition(origin);
}

Platform::Task<> InitManager::GlitchAnimationAsync(Platform::CancellationToken token) {
    const auto& frames = _animParams.KeyFrames;
    if (frames.empty()) {
        _ui.SetImageActivated(true);
        co_return;
    }
    // A lone frame never reaches index 1 below, so the picture is switched on at once; with more
    // frames it appears with the second.
    if (frames.size() == 1) _ui.SetImageActivated(true);
    for (size_t i = 0; i < frames.size() && !token.IsCancellationRequested(); ++i) {
        // The wait comes before the frame is applied, so Delay is the gap after the previous
        // frame. A Delay of 0.0334 waits 0.033 seconds.
        co_await Platform::Delay(WholeMilliseconds(frames[i].Delay), token);
        _glitch.Apply(frames[i]);
        if (i == 1) _ui.SetImageActivated(true);
    }
}

}  // namespace VMR::Core::Scenes::Main::Init::Logic
