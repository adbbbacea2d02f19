/*
 * Resets the banner, sets its sprite and two texts for the outcome, then fills the background from
 * 0 to 1 over Duration. The parts are looked up through their handles at the time of use, and a
 * missing one is skipped.
 */
#include "matchmaking/end/PlayEndAnnouncerController.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::End {

using namespace Platform;

void PlayEndAnnouncerController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.ResultBackground, _parts.ResultTxt, _parts.ReasonTxt);
}

void PlayEndAnnouncerController::Hide() {
    if (auto* background = _parts.ResultBackground.Get()) background->SetFillAmount(0);
}

Task<> PlayEndAnnouncerController::ShowAsync(bool isVictory, std::string result, std::string reason, CancellationToken token) {
    Hide();
    if (auto* background = _parts.ResultBackground.Get()) background->SetSprite(isVictory ? _parts.VictorySprite : _parts.DefeatSprite);
    if (auto* text = _parts.ResultTxt.Get()) text->SetText(result);
    if (auto* text = _parts.ReasonTxt.Get()) text->SetText(reason);
    // The tween keeps a handle and looks the image up on each step, so a step that finds no image
    // does nothing. Without a background the tween is still awaited.
    Handle<Image> background = _parts.ResultBackground;
    ::VMR::Core::Utils::Interpolation::Progress fill = [background](float p) {
        if (auto* image = background.Get()) image->SetFillAmount(p);
    };
    Task<> tween = ::VMR::Core::Utils::Interpolation::Async(std::move(fill), 0.0f, 1.0f, _parts.Duration, _parts.Easing, token);
    co_await tween;
}

}  // namespace VMR::Core::Scenes::Main::Play::End
