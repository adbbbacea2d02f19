/*
 * Declares the end screen's view, which PlayEndManager drives. The manager subscribes to the two
 * click streams, awaits VictoryAsync or DefeatAsync, and calls Hide when the recap takes over.
 * SetParts has to come before all this, since the methods work on the handles it stores.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
class PlayEndDefeatParameters;
class PlayEndVictoryParameters;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters

namespace VMR::Core::Scenes::Main::Play::End {

class PlayEndAnnouncerController;
class PlayEndAvatarController;
class PlayEndDefeatController;
class PlayEndRecapController;
class PlayEndVictoryController;

// The end screen's root view: runs the victory or defeat presentation (sequence, banner, fade and bottom
// bar together) and holds the buttons.
class PlayEndController : public Platform::Behaviour {
public:
    static constexpr float FOOTER_SECONDS = 0.5f;

    // Handles to the scene objects. An empty one is allowed: the methods leave that part out.
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<PlayEndVictoryController> Victory;
        Platform::Handle<PlayEndDefeatController> Defeat;
        Platform::Handle<PlayEndAnnouncerController> Announcer;
        Platform::Handle<PlayEndAvatarController> Avatar;
        Platform::Handle<PlayEndRecapController> Recap;
        Platform::Handle<Platform::RectTransform> FooterRect;
        // QuitEvent listens to both quit buttons, while EnableQuitBtn shows or hides QuitButton
        // alone.
        Platform::Handle<Platform::Button> QuitFromRecapButton, QuitButton, PlayAgainButton;
    };
    PlayEndController() = default;
    PlayEndController(const PlayEndController&) = default;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Null when there is no recap, so the caller checks.
    PlayEndRecapController* Recap() const;
    // Either quit button.
    Platform::Observable<Platform::Unit> QuitEvent() const;
    Platform::Observable<Platform::Unit> PlayAgainEvent() const;

    // The task works on parameters by reference: keep the record alive until the task has ended.
    Platform::Task<> VictoryAsync(const Root::Parameters::PlayEndVictoryParameters& parameters, std::string result, std::string reason,
                                  Platform::CancellationToken token);
    // Serves a draw as well; there the texts passed in make the difference. The record must stay
    // alive here too.
    Platform::Task<> DefeatAsync(const Root::Parameters::PlayEndDefeatParameters& parameters, std::string result, std::string reason,
                                 Platform::CancellationToken token);
    // Both sequences reset and the quit button hidden; the banner, fade, avatar and bar stay.
    void Hide();
    void EnableQuitBtn(bool state);
    // Last of the three steps after the sequence is created, in both presentations.
    Platform::Task<> ShowFooterAsync(Platform::CancellationToken token);
    void SetAvatar(std::shared_ptr<Platform::Sprite> avatar, std::shared_ptr<Platform::Sprite> frame);

protected:
    // A handle added to Parts must also be added to the RemapAll call, or a remap passes it by.
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // The shared tail of both outcomes; isVictory goes on to the banner, which picks its sprite by
    // it.
    Platform::Task<> PresentAsync(Platform::Task<> sequence, bool isVictory, std::string result, std::string reason,
                                  Platform::CancellationToken token);

    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
