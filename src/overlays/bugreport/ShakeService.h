#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Transition::BugReport {

// Turns a shake of the phone, or a release of F1 elsewhere, into one event: true for a shake, false for
// the key. Each event is followed by a cooldown during which nothing is detected. The sensors are read
// each physics step; the key each frame, since a release reads as one for a single frame and some frames
// have no physics step.
class ShakeService : public Platform::IInitializable,
                     public Platform::ITickable,
                     public Platform::IFixedTickable,
                     public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ShakeService";
    static constexpr float GYROSCOPE_THRESHOLD = 10.0f;
    static constexpr float ACCELEROMETER_THRESHOLD = 10.0f;
    static constexpr int DELAY_MS = 1000;

    using Inject = Platform::Deps<>;
    ShakeService() = default;
    ~ShakeService() override;

    void Initialize() override;
    void Tick() override;
    void FixedTick() override;
    void Dispose() override;

    Platform::Observable<bool> ShakeEvent() const { return _shake ? _shake->AsObservable() : Platform::Observable<bool>(); }

private:
    void TickWithGyroscope();
    void TickWithAccelerometer();
    void TriggerWithKeyboard();
    bool IsCoolingDown() const;
    void Publish(bool isShake);

    bool _useGyro = false;
    bool _gyroSwitchedOn = false;
    Platform::Task<> _delayTask;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Platform::Subject<bool>> _shake;
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
