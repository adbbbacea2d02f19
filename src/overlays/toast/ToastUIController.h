/*
 * Keeps the toast pool and what runs on it: the list tells which widgets are on screen, the map
 * holds each widget's cancellation source, and the subscriptions tie the hide buttons to the
 * controller. SetParts must come before Awake for the template to be hidden, and Construct before
 * the first DisplayToast, which otherwise shows nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "overlays/toast/ToastModel.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Context::Toast {

class ToastWidget;

// One pool entry: active from the start of its slide-in until its slide-out completes.
struct WidgetData {
    bool Active = false;
    Platform::Handle<ToastWidget> Widget;
};

// The toast layer: each toast slides up in a pooled widget, stays, and slides down; a new one first sends
// every toast on screen away.
class ToastUIController : public Platform::Behaviour {
public:
    ToastUIController() = default;
    // Button callbacks capture this and the map owns its sources, so a copy could share neither.
    ToastUIController(const ToastUIController&) = delete;
    ~ToastUIController() override;

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }
    void SetParts(ToastWidget& widgetTemplate, Platform::RectTransform& widgetContainer);

    void DisplayToast(const std::string& text, int canvasOrder);

    // What the editor sets.
    float SlideInDuration = 1.0f;
    // Counted from the end of the slide-in. With the defaults an undisturbed toast takes 1 + 3 + 1
    // = 5 seconds from first movement to gone.
    float ToastDuration = 3.0f;
    float SlideOutDuration = 1.0f;
    float TargetYPosition = 100.0f;
    // Must put the whole toast below the edge, or it would appear and vanish in view.
    float OffscreenYPosition = -300.0f;
    // Maps slide progress to the share of the way covered, 0 at the start and 1 at the end.
    Platform::AnimationCurve SlideInCurve = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::AnimationCurve SlideOutCurve = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

    const std::vector<WidgetData>& Widgets() const { return _widgetList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::CancellationToken GetWidgetCancellationToken(ToastWidget& widget);
    WidgetData* EntryOf(const ToastWidget& widget);
    void ShowWidget(ToastWidget& widget);
    Platform::Task<> ShowWidgetAsync(Platform::Handle<ToastWidget> widget, Platform::CancellationToken token);
    // Without a token the slide takes a fresh one, which cancels whatever runs on the widget.
    Platform::Task<> SlideWidgetAsync(Platform::Handle<ToastWidget> widget, ToastSlide direction,
                                      std::optional<Platform::CancellationToken> token = std::nullopt);
    Platform::Task<> WaitBeforeSlideOutAsync(Platform::Handle<ToastWidget> widget, Platform::CancellationToken token);
    void CancelAll();

    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    Platform::Handle<ToastWidget> _widgetTemplate;
    Platform::Handle<Platform::RectTransform> _widgetContainer;
    // Grows when no idle widget is found; entries are reused and not removed, even when their
    // widget is gone.
    std::vector<WidgetData> _widgetList;
    // The address serves only as a key and is not dereferenced.
    std::unordered_map<const Platform::GameObject*, std::unique_ptr<Platform::CancellationTokenSource>> _widgetsCancellation;
    Platform::CompositeDisposable _buttonSubs;
};

}  // namespace VMR::Core::Scenes::Context::Toast
