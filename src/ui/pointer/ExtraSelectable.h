#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Core::UI {

// Tells when its object is selected, and when the selection has left the object and everything below
// it (a frame after the deselect, once the new selection is known).
class ExtraSelectable : public Platform::Behaviour, public Platform::ISelectHandler, public Platform::IDeselectHandler {
public:
    ExtraSelectable() = default;
    ExtraSelectable(const ExtraSelectable& other)
        : Platform::Behaviour(other), Platform::ISelectHandler(other), Platform::IDeselectHandler(other) {}
    ~ExtraSelectable() override;

    Platform::UiEvent<>& SelectEvent() { return _selectEvent; }
    Platform::UiEvent<>& DeselectEvent() { return _deselectEvent; }

    void OnSelect(Platform::BaseEventData& eventData) override;
    void OnDeselect(Platform::BaseEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> CheckDeselectAsync(Platform::CancellationToken token);

    Platform::UiEvent<> _selectEvent;
    Platform::UiEvent<> _deselectEvent;
    std::unique_ptr<Platform::CancellationTokenSource> _token = std::make_unique<Platform::CancellationTokenSource>();
};

}  // namespace VMR::Core::UI
