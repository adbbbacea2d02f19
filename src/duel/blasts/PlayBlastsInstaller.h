/*
 * Declares the installer that carries the blasts' placed views from the scene builder to the
 * container. The builder fills a Views value, the constructor copies it, and InstallBindings later
 * reads the copy. The view types are only forward declared, so their headers are needed where the
 * handles are used, not by everyone who includes this one.
 */
#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {
class PlayFireballBallController;
class PlayFireballEdgesController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {
class PlayDroneController;
class PlayDroneSplineController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::View {
class PlayHackEffectsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {
class PlayWaveBallController;
class PlayWaveOrbsController;
class PlayWaveSparksController;
class PlayWaveVfxController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {
class PlayDrawOfFateCardController;
class PlayDrawOfFateHeptagramController;
class PlayDrawOfFateReorderController;
class PlayDrawOfFateUiController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

// The blasts sub-scene's bindings: its views as the placed instances, then each blast's input and
// playback managers, started in that order. Everything else they need resolves from the scenes above.
class PlayBlastsInstaller {
public:
    // Handles to objects that live in the scene. A new view needs a member here, an assignment in
    // the scene builder and a binding in InstallBindings.
    struct Views {
        Platform::Handle<Fireball::View::PlayFireballBallController> FireballBall;
        Platform::Handle<Fireball::View::PlayFireballEdgesController> FireballEdges;
        Platform::Handle<Drone::View::PlayDroneController> Drones;
        Platform::Handle<Drone::View::PlayDroneSplineController> DroneSpline;
        Platform::Handle<Wave::View::PlayWaveBallController> WaveBall;
        Platform::Handle<Wave::View::PlayWaveOrbsController> WaveOrbs;
        Platform::Handle<Wave::View::PlayWaveSparksController> WaveSparks;
        Platform::Handle<Wave::View::PlayWaveVfxController> WaveVfx;
        Platform::Handle<Hack::View::PlayHackEffectsController> HackEffects;
        // Also the switch for the whole draw of fate: InstallBindings tests this handle alone,
        // then reads the three below it.
        Platform::Handle<DrawOfFate::View::PlayDrawOfFateHeptagramController> DrawOfFateHeptagram;
        Platform::Handle<DrawOfFate::View::PlayDrawOfFateCardController> DrawOfFateCard;
        Platform::Handle<DrawOfFate::View::PlayDrawOfFateReorderController> DrawOfFateReorder;
        Platform::Handle<DrawOfFate::View::PlayDrawOfFateUiController> DrawOfFateUi;
    };

    // Takes the handles by value, so the caller's Views can go out of scope once the installer
    // exists.
    explicit PlayBlastsInstaller(Views views) : _views(views) {}
    void InstallBindings(Platform::DiContainer& container);

private:
    // Set once by the constructor and kept until the container asks for the bindings, which is
    // after the builder has returned.
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
