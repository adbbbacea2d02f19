/*
 * Declares the tile for one slot, whose look is set by independent switches for its containers; no
 * state field records which one is showing. SwitchState and FloatingAnim start coroutines that
 * live on after the call returns, each tied to a token source the widget owns. The claim pose is
 * shared by the animated and the immediate way of reaching it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// One free-reward slot: empty, filling (a countdown) or ready (a floating chest to collect).
class IncubatorWidget : public Platform::Behaviour {
public:
    // Length of the whole change from countdown to chest, movement and fade together.
    static constexpr float SWITCH_SECONDS = 0.5f;
    static constexpr float FLOAT_HIGH = 1.04f;
    static constexpr float FLOAT_LOW = 0.96f;

    // Handles to the pieces of the tile. Any of them may be empty, and the methods skip what is
    // missing.
    struct Parts {
        Platform::Handle<Platform::RectTransform> EmptyContainer;
        Platform::Handle<Platform::RectTransform> FillContainer;
        Platform::Handle<Platform::RectTransform> CollectContainer;
        Platform::Handle<Platform::RectTransform> BoosterContainer;
        Platform::Handle<Platform::CanvasGroup> CGroupFill;
        Platform::Handle<Platform::CanvasGroup> CGroupCollect;
        Platform::Handle<Platform::Text> TimeRemaining;
        Platform::Handle<Platform::Button> CollectBtn;
        Platform::Handle<Platform::Button> CollectBgBtn;
        Platform::Handle<Platform::Image> Chest;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    IncubatorWidget() = default;
    // Written out because the unique_ptr members rule out an implicit copy. A new field that
    // copies should keep must be added to its initializer list by hand.
    IncubatorWidget(const IncubatorWidget& other);
    ~IncubatorWidget() override;

    Platform::Observable<Platform::Unit> CollectEvent() const;
    void EnableEmpty(bool state);
    void EnableFill(bool state);
    void EnableCollect(bool state);
    void EnableChest(bool state);
    void SetTime(const std::string& time);
    void SetChestIcon(std::shared_ptr<Platform::Sprite> img);
    void SetChestClaimPose();
    void SwitchState();
    void FloatingAnim();
    // Tells that floating was started, not that the loop is still running: the source stays set
    // until OnDestroy, even if the loop ended for lack of a chest.
    bool IsFloating() const { return _floatingToken != nullptr; }

    // Where the chest holder ends up when the slot is ready. SwitchAsync blends towards these
    // three values and SetChestClaimPose sets them directly, so changing them here keeps both in
    // step.
    Platform::Vector2 _claimPos{-18.1f, 80};
    float _claimAngle = -8.45f;
    float _claimScale = 1.4f;
    // Seconds for one half of the floating, either growing or shrinking; read anew for each half,
    // so a change takes effect at the next one.
    float duration = 0.8f;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> SwitchAsync(Platform::CancellationToken token);
    Platform::Task<> FloatAsync(Platform::CancellationToken token);

    Parts _parts;
    std::unique_ptr<Platform::CancellationTokenSource> _switchToken;
    std::unique_ptr<Platform::CancellationTokenSource> _floatingToken;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
