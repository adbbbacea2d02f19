#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Scenes::Common::UI {

// Shows and hides one canvas group with a cancellable fade, and remembers the visibility last asked of it
// (set when the fade is asked for, not when it ends).
class AnimatedCanvasGroup : public Platform::Behaviour {
public:
    AnimatedCanvasGroup() = default;
    AnimatedCanvasGroup(const AnimatedCanvasGroup& other) : Platform::Behaviour(other), _group(other._group) {}
    ~AnimatedCanvasGroup() override;

    void SetGroup(Platform::CanvasGroup* group) { _group = group; }

    bool IsVisible() const;
    // Completes when the fade has ended, at once when nothing is to be done; cancelled by a later request.
    Platform::Task<> ShowAwaitable(bool isVisible);
    void Show(bool isVisible) { ShowAwaitable(isVisible).Forget(); }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_group); }

private:
    bool LooksVisible() const;

    Platform::Handle<Platform::CanvasGroup> _group;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::optional<bool> _isVisible;
};

}  // namespace VMR::Core::Scenes::Common::UI
