#pragma once

#include <memory>
#include <vector>

#include "ui/PanelContent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class Localizable;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// The paged welcome: a banner sweeping across, then the first page growing to its height and the content
// fading in; the next button's last press closes it.
class WelcomePopupController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> Banner;
        Platform::Handle<Platform::Text> BannerText;
        Platform::Handle<Platform::RawImage> Video1;
        Platform::Handle<Platform::RawImage> Video2;
        Platform::Handle<Platform::Button> NextButton;
        Platform::Handle<Platform::Button> BackButton;
        Platform::Handle<Platform::GameObject> Container;
        std::vector<Platform::Handle<Platform::RectTransform>> Pages;
        Platform::Handle<Platform::GameObject> BottomButtons;
        Platform::Handle<Services::Localization::Localizable> NextButtonText;
        std::vector<Platform::Handle<Platform::CanvasGroup>> FadeInCanvasGroups;
    };
    void SetParts(Parts parts);
    // The container is the root; the builder makes the pages, the buttons and the banner under it when the
    // popup is first asked for.
    void DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder);
    // Makes the parts when they are still to be made.
    const Parts& GetParts() const { return Made(); }
    bool IsMade() const { return _content.IsMade(); }

    // As an editor would set them.
    float SlideDuration = 0.6f;
    Platform::AnimationCurve BannerEasing = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float PopupExpandDuration = 0.4f;
    Platform::AnimationCurve PopupEasing = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float FadeInDuration = 0.5f;
    float MinRatio = 0.45f;
    float MaxRatio = 0.75f;
    float MinWidth = 2200.0f;
    float MaxWidth = 3000.0f;
    float MinFontSize = 55.0f;
    float MaxFontSize = 80.0f;
    // Frames the popup stands still before the banner sweeps.
    static constexpr int BANNER_WAIT_FRAMES = 50;

    Platform::Observable<Platform::Unit> CloseEvent() const { return _closeEvent->AsObservable(); }
    int CurrentPageIndex() const { return _currentPageIndex; }
    bool HasPages() const { return !Made().Pages.empty(); }

    void SetVisible(bool isVisible, bool skipAnimation);
    void StartAnimation(bool skipAnimation);
    Platform::Task<> AnimationSequenceAsync(bool skipAnimation, Platform::CancellationToken token);
    void ResizeToFitScreen();
    void SetBannerProgress(float progress);
    void DisplayPage(int index);
    void DisplayNext();
    void DisplayPrevious();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Parts& Made() const;
    void FollowButtons();
    void CommonChanges();
    // The next button's label for the current page, and the back button on every page but the first.
    void SetPagingButtons();
    Platform::Task<> ExpandHeightAsync(Platform::Handle<Platform::RectTransform> page, Platform::CancellationToken token);
    Platform::Task<> FadeInPopupContent(Platform::CancellationToken token);
    void HideFadeInContent();

    mutable Core::UI::PanelContent<Parts> _content;
    int _currentPageIndex = 0;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _closeEvent = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _buttons;
};

// The event's popup: its content is the scene's; it closes from its button only.
class EventPopupController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::GameObject> Container;
    };
    void SetParts(Parts parts) { _content.Set(std::move(parts)); }
    // The container is the root; the builder makes the panel under it when the popup is first asked for.
    void DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder) { _content.Defer(std::move(rootParts), builder); }
    bool IsMade() const { return _content.IsMade(); }
    // Asked for as the popup opens: makes the panel when it is still to be made.
    Platform::Observable<Platform::Unit> CloseEvent() const;
    void SetVisible(bool isVisible);

private:
    mutable Core::UI::PanelContent<Parts> _content;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
