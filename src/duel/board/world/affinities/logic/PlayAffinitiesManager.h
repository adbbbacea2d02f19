/*
 * Declares the link between the affinity service and the three views that display it. The
 * container builds the manager from the types in Inject, calls Initialize to start the setup and
 * the subscription, and Dispose to end them. Changes arrive in OnAffinityChanged, which hands the
 * new model to the three Set methods. Only the token and the subscription belong to the manager;
 * the services and views are borrowed.
 */
#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/models/AffinityDirection.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayAffinitiesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayAffinityModel;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {
class PlayAffinityCrystalsController;
class PlayAffinitySlotsController;
class PlayAffinityToastsController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::Logic {

// Shows each change of an affinity link: its crystal, the slots of its two cells, a toast and a sound.
class PlayAffinitiesManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayAffinitiesManager";
    // The toast's text is looked up under one of these two keys, by whether the new model has a
    // State.
    static constexpr std::string_view CREATED_KEY = "play/logs/affinity-created";
    static constexpr std::string_view REMOVED_KEY = "play/logs/affinity-removed";
    using Model = Root::Gameplay::Models::PlayAffinityModel;
    using Direction = Root::Gameplay::Models::AffinityDirection;
    using Inject = Platform::Deps<Services::Localization::LocalizationService, Services::Audio::AudioService, Root::Helpers::PlayCoordinatesService,
                                  Root::Gameplay::Services::PlayAffinitiesService, View::PlayAffinityCrystalsController,
                                  View::PlayAffinitySlotsController, View::PlayAffinityToastsController>;

    // Takes its arguments in the order of the Inject list, so a change to one needs the same
    // change in the other. All are kept as references and must outlive the manager.
    PlayAffinitiesManager(Services::Localization::LocalizationService& localization, Services::Audio::AudioService& audio,
                          Root::Helpers::PlayCoordinatesService& coordinates, Root::Gameplay::Services::PlayAffinitiesService& service,
                          View::PlayAffinityCrystalsController& crystals, View::PlayAffinitySlotsController& slots,
                          View::PlayAffinityToastsController& toast);
    ~PlayAffinitiesManager() override;

    void Initialize() override;
    void Dispose() override;

    static Direction Opposite(Direction direction);

private:
    // Waits for the coordinates, then creates the views; cancelling the token ends the wait.
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    // A null oldValue means the link was inactive before; a null newValue is logged and changes
    // nothing.
    void OnAffinityChanged(const std::shared_ptr<const Model>& oldValue, const std::shared_ptr<const Model>& newValue);
    void SetCrystal(const Model& newAffinity);
    // Looks at all links, not just the changed one, because a cell may be held by several.
    void SetSlots(const Model& newAffinity);
    void SetToast(const Model& newAffinity);

    Services::Localization::LocalizationService& _localization;
    Services::Audio::AudioService& _audio;
    Root::Helpers::PlayCoordinatesService& _coordinates;
    Root::Gameplay::Services::PlayAffinitiesService& _service;
    View::PlayAffinityCrystalsController& _crystals;
    View::PlayAffinitySlotsController& _slots;
    View::PlayAffinityToastsController& _toast;
    Core::Utils::Logging::Log _log{LOG};
    // Null until Initialize and again after Dispose; it covers the wait in InitializeAsync.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Holds the subscription whose callback captures this, so it must not outlast the manager.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::Logic
