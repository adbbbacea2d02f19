/*
 * Watches for a shake or a key release and publishes it to subscribers through a subject.
 * Initialize() must run first, as it creates the subject and the token source and picks the
 * sensor. The tick methods then poll their input and, outside the cooldown, hand over to
 * Publish(), whose pending delay task is the cooldown itself.
 */
#include "overlays/bugreport/ShakeService.h"

#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"

namespace VMR::Core::Scenes::Transition::BugReport {

using Platform::Input;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Extensions::TaskExtensions;

// Cancels a cooldown still running when the service is destroyed without Dispose().
ShakeService::~ShakeService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void ShakeService::Initialize() {
    _shake = std::make_unique<Platform::Subject<bool>>();
    _token = std::make_unique<Platform::CancellationTokenSource>();
    _useGyro = Input::Gyro().supported;
    if (_useGyro) {
        Input::Gyro().enabled = true;
        _gyroSwitchedOn = true;
    }
}

void ShakeService::Tick() {
    if (!_shake || Platform::Application::IsMobilePlatform()) return;
    if (Input::GetKeyUp(Platform::KeyCode::F1)) TriggerWithKeyboard();
}

void ShakeService::FixedTick() {
    if (!_shake || !Platform::Application::IsMobilePlatform()) return;
    if (_useGyro)
        TickWithGyroscope();
    else
        TickWithAccelerometer();
}

bool ShakeService::IsCoolingDown() const { return TaskExtensions::IsPending(_delayTask); }

void ShakeService::TickWithGyroscope() {
    if (IsCoolingDown()) return;
    // The comparison is signed and strict: a rate of 12 about z triggers, while 10 and -12 do not.
    if (Input::Gyro().rotationRateUnbiased.z > GYROSCOPE_THRESHOLD) Publish(true);
}

void ShakeService::TickWithAccelerometer() {
    if (IsCoolingDown()) return;
    // The magnitude ignores direction: (0, 8, 7) gives about 10.6 and triggers, though no single
    // axis exceeds 10.
    if (Input::Acceleration().Magnitude() > ACCELEROMETER_THRESHOLD) Publish(true);
}

void ShakeService::TriggerWithKeyboard() {
    if (IsCoolingDown()) return;
    Publish(false);
}

// Dividing by 1000.0 turns milliseconds into seconds without losing the fraction: 1000 gives 1.0,
// and 1500 would give 1.5.
void ShakeService::Publish(bool isShake) {
    // The cooldown starts first, so a listener that shakes again is already ignored.
    _delayTask = Platform::AsTask(Platform::Delay(DELAY_MS / 1000.0, _token->Token()));
    _shake->OnNext(isShake);
}

void ShakeService::Dispose() {
    // The gyroscope is switched off only if Initialize() switched it on; clearing the flag keeps a
    // second call from touching it again.
    if (_gyroSwitchedOn) Input::Gyro().enabled = false;
    _gyroSwitchedOn = false;
    if (_shake) _shake->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
