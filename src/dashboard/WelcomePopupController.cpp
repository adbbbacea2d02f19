/*
 * Runs a paged popup and a plainer one with a close button, both over parts that may be handed in
 * ready or built on first use. Showing the paged popup resets its page index, sets the button
 * looks and starts one coroutine that sweeps the banner, opens the page and fades the content in.
 * Its button presses then move the same index, and pressing next on the last page raises the close
 * event. Reading parts through Made() may build them, while reading them through Current() does
 * not, so the choice between the two matters.
 */
#include "dashboard/WelcomePopupController.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

// The parts are stored first because FollowButtons reads the buttons back from the content.
void WelcomePopupController::SetParts(Parts parts) {
    _content.Set(std::move(parts));
    FollowButtons();
}

void WelcomePopupController::DeferParts(Parts rootParts, Core::UI::PanelContent<Parts>::Builder builder) {
    _content.Defer(std::move(rootParts), builder);
}

// Gives the parts, building them if needed. When Make reports that it has just built them, the
// buttons are subscribed here, as no SetParts call did it. The cast is needed because subscribing
// changes the object while callers such as HasPages are const.
const WelcomePopupController::Parts& WelcomePopupController::Made() const {
    if (_content.Make(*this)) {
        auto& self = const_cast<WelcomePopupController&>(*this);
        self.FollowButtons();
        // Made after the popup woke: the back button is hidden as its wake hides it.
        if (HasAwoken() && !_content.Current().Pages.empty())
            if (auto* back = _content.Current().BackButton.Get()) back->GetGameObject().SetActive(false);
    }
    return _content.Current();
}

// The buttons are followed once their parts are there; they are pressed only once the popup is shown.
void WelcomePopupController::FollowButtons() {
    // Parts given again are followed once.
    _buttons.Clear();
    // Current() and not Made(), since Made() itself calls this method and following buttons must
    // not set off a build.
    const Parts& parts = _content.Current();
    if (parts.Pages.empty()) return;
    // The callbacks hold a handle, not a bare this, and look it up at each press, so a press that
    // comes after the controller is gone does nothing.
    const Handle<WelcomePopupController> self(this);
    if (auto* next = parts.NextButton.Get())
        _buttons.Add(next->OnClickAsObservable().Subscribe([self](const Unit&) {
            if (auto* live = self.Get()) live->DisplayNext();
        }));
    if (auto* back = parts.BackButton.Get())
        _buttons.Add(back->OnClickAsObservable().Subscribe([self](const Unit&) {
            if (auto* live = self.Get()) live->DisplayPrevious();
        }));
}

// Reads Current() so that waking does not build deferred parts. If there are no pages yet it
// leaves early, and Made() hides the back button later.
void WelcomePopupController::Awake() {
    const Parts& parts = _content.Current();
    if (parts.Pages.empty()) return;
    _currentPageIndex = 0;
    if (auto* back = parts.BackButton.Get()) back->GetGameObject().SetActive(false);
}

void WelcomePopupController::OnDestroy() {
    _buttons.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

// The index goes back to 0 before the buttons are set, because their look is worked out from it;
// the animation comes last, once the container is active.
void WelcomePopupController::SetVisible(bool isVisible, bool skipAnimation) {
    _currentPageIndex = 0;
    // A replay starts on the first page: the buttons must not keep the last page's look.
    if (isVisible) SetPagingButtons();
    if (auto* container = Made().Container.Get()) container->SetActive(isVisible);
    if (isVisible) StartAnimation(skipAnimation);
}

void WelcomePopupController::StartAnimation(bool skipAnimation) {
    // The source is renewed before the token is taken, so a replay runs under a token of its own.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    ResizeToFitScreen();
    AnimationSequenceAsync(skipAnimation, _token->Token()).Forget();
}

// Scales the banner width and font size with the screen's aspect, clamped to the two ratios. With
// the default fields a 1080 by 1920 screen has aspect 0.5625, so t is 0.375, the width 2500 and
// the font size 64.375.
void WelcomePopupController::ResizeToFitScreen() {
    const float height = static_cast<float>(std::max(Screen::Height(), 1));
    const float aspect = static_cast<float>(Screen::Width()) / height;
    // Equal ratios would divide by zero, so they give t = 0 and the minimum sizes.
    const float t = MaxRatio == MinRatio ? 0.0f : std::clamp((aspect - MinRatio) / (MaxRatio - MinRatio), 0.0f, 1.0f);
    if (auto* banner = Made().Banner.Get()) banner->SetSizeDelta({MinWidth + t * (MaxWidth - MinWidth), banner->SizeDelta().y});
    if (auto* text = Made().BannerText.Get()) text->SetFontSize(MinFontSize + t * (MaxFontSize - MinFontSize));
}

// Moves the banner in x alone: progress 0 puts the anchors at -1.5 with pivot 0.5, 0.5 puts them
// at 0 with pivot 0.75, and 1 puts them at 1.5 with pivot 1.
void WelcomePopupController::SetBannerProgress(float progress) {
    auto* banner = Made().Banner.Get();
    if (!banner) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    banner->SetAnchorMin({3.0f * p - 1.5f, banner->AnchorMin().y});
    banner->SetAnchorMax({3.0f * p - 1.5f, banner->AnchorMax().y});
    banner->SetPivot({0.5f + 0.5f * p, banner->Pivot().y});
}

Task<> WelcomePopupController::AnimationSequenceAsync(bool skipAnimation, CancellationToken token) {
    if (auto* buttons = Made().BottomButtons.Get()) buttons->SetActive(false);
    // Hidden from the opening, not only from their fade: shown until then, they would flash off at its start.
    HideFadeInContent();
    SetBannerProgress(0.0f);
    // When the animation is skipped the banner stays hidden, and the page expansion and fade below
    // still run.
    if (auto* banner = Made().Banner.Get()) banner->GetGameObject().SetActive(!skipAnimation);
    if (!skipAnimation) {
        auto wait = DelayFrame(BANNER_WAIT_FRAMES, token);
        co_await wait;
        // The tween itself is linear and the curve shapes the movement; an eased tween here would
        // apply easing twice.
        Utils::Interpolation::Progress slide = [this](float p) { SetBannerProgress(BannerEasing.Evaluate(p)); };
        auto sweep = Utils::Interpolation::Async(std::move(slide), 0.0f, 1.0f, SlideDuration, Utils::Easing::EasingFunction::Linear, token);
        co_await sweep;
    }
    if (Made().Pages.empty()) co_return;
    if (auto* buttons = Made().BottomButtons.Get()) buttons->SetActive(true);
    // After SetVisible the index is 0, so the page displayed here is the front page that grows
    // next.
    DisplayPage(_currentPageIndex);
    auto expand = ExpandHeightAsync(Made().Pages.front(), token);
    co_await expand;
    auto fade = FadeInPopupContent(token);
    co_await fade;
}

Task<> WelcomePopupController::ExpandHeightAsync(Handle<RectTransform> page, CancellationToken token) {
    auto* live = page.Get();
    if (!live) co_return;
    // Read before the height is zeroed, because it is the size to grow back to. A page 800 high
    // stands at 400 when the curve gives 0.5.
    const Vector2 size = live->SizeDelta();
    live->SetSizeDelta({size.x, 0.0f});
    live->GetGameObject().SetActive(true);
    Utils::Interpolation::Progress grow = [this, page, size](float p) {
        if (auto* rect = page.Get()) rect->SetSizeDelta({size.x, PopupEasing.Evaluate(p) * size.y});
    };
    auto tween = Utils::Interpolation::Async(std::move(grow), 0.0f, 1.0f, PopupExpandDuration, Utils::Easing::EasingFunction::Linear, token);
    co_await tween;
    // Sets the exact size at the end, whatever value the curve gives at 1.
    if (auto* rect = page.Get()) rect->SetSizeDelta(size);
}

// Alpha 0 alone would leave the groups taking input, so interaction and raycasts are turned off
// with it.
void WelcomePopupController::HideFadeInContent() {
    for (auto& group : Made().FadeInCanvasGroups) {
        if (auto* live = group.Get()) {
            live->SetAlpha(0.0f);
            live->SetInteractable(false);
            live->SetBlocksRaycasts(false);
        }
    }
}

Task<> WelcomePopupController::FadeInPopupContent(CancellationToken token) {
    HideFadeInContent();
    Utils::Interpolation::Progress fade = [this](float alpha) {
        for (auto& group : Made().FadeInCanvasGroups)
            if (auto* live = group.Get()) live->SetAlpha(alpha);
    };
    auto tween = Utils::Interpolation::Async(std::move(fade), 0.0f, 1.0f, FadeInDuration, Utils::Easing::EasingFunction::EaseOutCubic, token);
    co_await tween;
    for (auto& group : Made().FadeInCanvasGroups) {
        if (auto* live = group.Get()) {
            // Input comes back after the fade has ended, not while the content is still half
            // transparent.
            live->SetAlpha(1.0f);
            live->SetInteractable(true);
            live->SetBlocksRaycasts(true);
        }
    }
}

// Switches every page, so the earlier one goes off as the new one comes on. An index that matches
// no page hides them all.
void WelcomePopupController::DisplayPage(int index) {
    for (size_t i = 0; i < Made().Pages.size(); ++i)
        if (auto* page = Made().Pages[i].Get()) page->GetGameObject().SetActive(static_cast<int>(i) == index);
}

// With three pages, presses take the index from 0 to 1 to 2, and the next one makes it 3, equal to
// the count: the close event is raised and the last page stays as it is. The index never passes
// the count.
void WelcomePopupController::DisplayNext() {
    const int count = static_cast<int>(Made().Pages.size());
    if (_currentPageIndex < count) ++_currentPageIndex;
    if (_currentPageIndex == count) {
        _closeEvent->OnNext(Unit{});
        return;
    }
    CommonChanges();
}

void WelcomePopupController::DisplayPrevious() {
    if (_currentPageIndex > 0) --_currentPageIndex;
    CommonChanges();
}

void WelcomePopupController::CommonChanges() {
    SetPagingButtons();
    DisplayPage(_currentPageIndex);
}

void WelcomePopupController::SetPagingButtons() {
    const int count = static_cast<int>(Made().Pages.size());
    if (auto* label = Made().NextButtonText.Get()) {
        // With three pages, indexes 0 and 1 give the continue key and 2 gives the confirm key; an
        // index equal to the count leaves the label alone.
        if (_currentPageIndex + 1 == count) {
            label->SetKey("common/confirm");
        } else if (_currentPageIndex < count) {
            label->SetKey("common/continue");
        }
    }
    if (auto* back = Made().BackButton.Get()) back->GetGameObject().SetActive(_currentPageIndex != 0);
}

// Builds the panel first, since the button to listen to may not exist before. Without a button the
// caller gets a default observable.
Observable<Unit> EventPopupController::CloseEvent() const {
    _content.Make(*this);
    if (auto* button = _content.Current().CloseButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

// Hiding does not build the panel: the container is the root given beforehand, so it can be
// switched off without it.
void EventPopupController::SetVisible(bool isVisible) {
    if (isVisible) _content.Make(*this);
    if (auto* container = _content.Current().Container.Get()) container->SetActive(isVisible);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
