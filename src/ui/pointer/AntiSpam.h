#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Core::UI {

// After a click, makes its own object unclickable for a while: the first of its image (raycast target),
// its button (enabled) or its 3D collider (enabled) is switched off, then put back as it was. The click
// that starts the period still reaches every other click handler of the object, whatever their order:
// the switch goes off once that click has been delivered.
class AntiSpam : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    static constexpr int ANTISPAM_DELAY_MS = 1000;

    AntiSpam() = default;
    AntiSpam(const AntiSpam& other)
        : Platform::Behaviour(other),
          Platform::IPointerClickHandler(other),
          Disabled(other.Disabled),
          DelayOverrideMilliseconds(other.DelayOverrideMilliseconds) {}
    ~AntiSpam() override;

    bool Disabled = false;
    // 0 or below: ANTISPAM_DELAY_MS.
    int DelayOverrideMilliseconds = 0;

    void OnPointerClick(Platform::PointerEventData& eventData) override;

    // True while a blocking period runs: the object refuses taps.
    bool IsBlocking() const { return _busy; }
    // Runs cast with the objects that blocking periods took out of ray casts (an image or a collider
    // switched off) back in them, so that a tap passed on from above finds a guarded element where it
    // lies instead of reaching what is under it. The switches are off again when it returns.
    static void WithGuardedObjectsInRays(const std::function<void()>& cast);

protected:
    void OnDestroy() override;

private:
    struct Switch {
        std::function<bool()> Read;
        std::function<void(bool)> Write;
        // An image's raycast target or a collider: off, the object is no longer under any pointer.
        bool TakesOutOfRays = false;
    };

    bool FindSwitch(Switch& found) const;
    void SwitchOff(bool before);
    Platform::Task<> BlockAsync(Platform::CancellationToken token);

    bool _busy = false;
    Switch _switch;
    // Set while this period holds the object out of ray casts.
    bool _outOfRays = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::UI
