/*
 * Runs the end screen: plays the outcome's sequence with the banner, the fade and the footer, and
 * offers the button clicks as streams. VictoryAsync and DefeatAsync each hide the other outcome,
 * create their own sequence, set the avatar's tear and then meet in PresentAsync. Parts are looked
 * up through handles, and a missing one drops out while the rest goes on.
 */
#include "matchmaking/end/PlayEndController.h"

#include <vector>

#include "matchmaking/end/PlayEndAnnouncerController.h"
#include "matchmaking/end/PlayEndAvatarController.h"
#include "matchmaking/end/PlayEndAvatarWidget.h"
#include "matchmaking/end/PlayEndDefeatController.h"
#include "matchmaking/end/PlayEndRecapController.h"
#include "matchmaking/end/PlayEndVictoryController.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

void PlayEndController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Group, _parts.Victory, _parts.Defeat, _parts.Announcer, _parts.Avatar, _parts.Recap, _parts.FooterRect,
                 _parts.QuitFromRecapButton, _parts.QuitButton, _parts.PlayAgainButton);
}

PlayEndRecapController* PlayEndController::Recap() const { return _parts.Recap.Get(); }

Observable<Unit> PlayEndController::QuitEvent() const {
    // A missing button adds no source. The buttons are looked up during this call, so the parts
    // must be set before a caller subscribes.
    std::vector<Observable<Unit>> sources;
    for (auto* button : {_parts.QuitButton.Get(), _parts.QuitFromRecapButton.Get()})
        if (button) sources.push_back(button->OnClickAsObservable());
    return Observable<Unit>::Merge(std::move(sources));
}

Observable<Unit> PlayEndController::PlayAgainEvent() const {
    if (auto* button = _parts.PlayAgainButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

Task<> PlayEndController::VictoryAsync(const Root::Parameters::PlayEndVictoryParameters& parameters, std::string result, std::string reason,
                                       CancellationToken token) {
    if (auto* defeat = _parts.Defeat.Get()) defeat->Hide();
    auto* victory = _parts.Victory.Get();
    // Without a victory controller the task is an empty one, and the banner, fade and footer still
    // follow. The parameters are passed on by reference, so the record must outlive the
    // presentation.
    Task<> sequence = victory ? victory->SequenceAsync(parameters, token) : Task<>();
    if (auto* avatar = _parts.Avatar.Get(); avatar && avatar->Widget()) avatar->Widget()->SetVarrow(0);
    Task<> presentation = PresentAsync(std::move(sequence), true, std::move(result), std::move(reason), token);
    co_await presentation;
}

Task<> PlayEndController::DefeatAsync(const Root::Parameters::PlayEndDefeatParameters& parameters, std::string result, std::string reason,
                                      CancellationToken token) {
    if (auto* victory = _parts.Victory.Get()) victory->Hide();
    auto* defeat = _parts.Defeat.Get();
    Task<> sequence = defeat ? defeat->SequenceAsync(parameters, token) : Task<>();
    // A draw comes this way too and so also gets the torn avatar: 0.25 leaves each half a fill of
    // 0.375.
    if (auto* avatar = _parts.Avatar.Get(); avatar && avatar->Widget()) avatar->Widget()->SetVarrow(PlayEndAvatarController::TORN);
    Task<> presentation = PresentAsync(std::move(sequence), false, std::move(result), std::move(reason), token);
    co_await presentation;
}

// The sequence plays under the banner, the fade and the bar; the presentation ends with the last of them.
Task<> PlayEndController::PresentAsync(Task<> sequence, bool isVictory, std::string result, std::string reason, CancellationToken token) {
    // Banner, fade and footer are awaited in turn, each created once the one before it has ended.
    // At the default timing the banner and the footer take 0.5 s each, with the fade in between.
    if (auto* announcer = _parts.Announcer.Get()) {
        Task<> banner = announcer->ShowAsync(isVictory, std::move(result), std::move(reason), token);
        co_await banner;
    }
    if (auto* group = _parts.Group.Get()) {
        Task<> fade = ::VMR::Core::Utils::Extensions::CanvasGroupExtensions::ShowAsync(*group, true, token);
        co_await fade;
    }
    Task<> footer = ShowFooterAsync(token);
    co_await footer;
    // Awaited last, so a sequence that outlasts the other steps still holds back the end of the
    // presentation.
    co_await sequence;
}

void PlayEndController::Hide() {
    EnableQuitBtn(false);
    if (auto* victory = _parts.Victory.Get()) victory->Hide();
    if (auto* defeat = _parts.Defeat.Get()) defeat->Hide();
}

// Switches QuitButton alone; QuitFromRecapButton is not touched, so Hide does not take the recap's
// own exit away.
void PlayEndController::EnableQuitBtn(bool state) {
    if (auto* button = _parts.QuitButton.Get()) button->GetGameObject().SetActive(state);
}

Task<> PlayEndController::ShowFooterAsync(CancellationToken token) {
    Handle<RectTransform> footer = _parts.FooterRect;
    // Without a bar there is nothing to slide, and the half second is not spent either.
    if (!footer.Get()) co_return;
    ::VMR::Core::Utils::Interpolation::Progress slide = [footer](float p) {
        // The pivot's y runs from 1 down to 0, for example 0.75 at p = 0.25, so the bar rises by
        // its own height without a change to its position. The x is read back and kept.
        if (auto* rect = footer.Get()) rect->SetPivot({rect->Pivot().x, 1.0f - p});
    };
    Task<> tween = ::VMR::Core::Utils::Interpolation::Async(std::move(slide), 0.0f, 1.0f, FOOTER_SECONDS, ::VMR::Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                               token);
    co_await tween;
}

void PlayEndController::SetAvatar(std::shared_ptr<Sprite> avatar, std::shared_ptr<Sprite> frame) {
    if (auto* controller = _parts.Avatar.Get()) controller->SetSprites(std::move(avatar), std::move(frame));
}

}  // namespace VMR::Core::Scenes::Main::Play::End
