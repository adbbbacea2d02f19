/*
 * Declares the spinner's parts, timing constants and animation coroutines. The enable and disable
 * hooks start and stop the work through _token, while _index carries the current picture from one
 * turn to the next.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

// A spinner that turns a full circle per cycle and cross-fades to the next picture near the end of each
// turn; it runs while its object is enabled.
class LoadingSpinnerWidget : public Platform::Behaviour {
public:
    // Length of the cross-fade as a fraction of one turn's duration.
    static constexpr float CROSS_FADE_SHARE = 0.25f;
    // Turn progress, from 0 to 1, at which the cross-fade begins.
    static constexpr float CROSS_FADE_START = 0.75f;

    LoadingSpinnerWidget() = default;
    // Shares the sprites but not _token or _index, so a copy starts idle and runs its own
    // animation once enabled.
    LoadingSpinnerWidget(const LoadingSpinnerWidget& other)
        : Platform::Behaviour(other),
          _anchor(other._anchor),
          _mainIcon(other._mainIcon),
          _subIcon(other._subIcon),
          _sprites(other._sprites),
          _animationDuration(other._animationDuration) {}
    ~LoadingSpinnerWidget() override;

    // Call while the spinner is not running: the loop reads the picture count and duration once at
    // its start, and a shorter list would leave its index out of range.
    void SetParts(Platform::RectTransform* anchor, Platform::Image* mainIcon, Platform::Image* subIcon,
                  std::vector<std::shared_ptr<Platform::Sprite>> sprites, float animationDuration) {
        _anchor = anchor;
        _mainIcon = mainIcon;
        _subIcon = subIcon;
        _sprites = std::move(sprites);
        _animationDuration = animationDuration;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_anchor, _mainIcon, _subIcon); }

private:
    Platform::Task<> AnimateAsync(Platform::CancellationToken token);
    // Static, so the coroutine holds no pointer to the widget and works on its own copies of the
    // handles and the sprite.
    static Platform::Task<> CrossFadeAsync(Platform::Handle<Platform::Image> main, Platform::Handle<Platform::Image> sub,
                                           std::shared_ptr<Platform::Sprite> next, float duration, Platform::CancellationToken token);
    void Show(Platform::Image* image, int index, float alpha);

    Platform::Handle<Platform::RectTransform> _anchor;
    Platform::Handle<Platform::Image> _mainIcon;
    Platform::Handle<Platform::Image> _subIcon;
    std::vector<std::shared_ptr<Platform::Sprite>> _sprites;
    float _animationDuration = 1.0f;
    // Null whenever no run is active, as before the first enable and after a disable.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Position in _sprites of the picture being brought in; stays 0 when there are none.
    int _index = 0;
};

}  // namespace VMR::Core::Scenes::Common::UI
