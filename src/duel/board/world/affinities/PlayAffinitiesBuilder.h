#pragma once

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities {

namespace View {
class PlayAffinityCrystalsController;
class PlayAffinitySlotsController;
class PlayAffinityToastsController;
}  // namespace View

// The world's affinity views with their generated templates (crystal, slot effect, toast text).
struct PlayAffinitiesViews {
    View::PlayAffinityCrystalsController* Crystals = nullptr;
    View::PlayAffinitySlotsController* Slots = nullptr;
    View::PlayAffinityToastsController* Toasts = nullptr;

    static PlayAffinitiesViews Build(Platform::Transform& world);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities
