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

protected:
    void OnDestroy() override;

private:
    struct Switch {
        std::function<bool()> Read;
        std::function<void(bool)> Write;
    };

    bool FindSwitch(Switch& found) const;
    Platform::Task<> BlockAsync(Platform::CancellationToken token);

    bool _busy = false;
    Switch _switch;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::UI
