/*
 * Declares the link between the duel's state streams and the sword view, header and footer.
 * Initialize opens the subscriptions that drive the two private handlers, and Dispose closes them
 * and ends the lifetime that guards pending strikes. Services are held by reference and must
 * outlive the manager, while the three controllers are held through handles that are looked up at
 * each use.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Lifetime.h"

namespace VMR::Core::Services::Audio {
// Forward declarations are enough for this header, since the class holds these types only through
// references, handles and shared pointers.
class AudioService;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayParticipantsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayParticipantStateModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {
class PlaySkinsParameters;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {
class PlayHeaderController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {
class PlayFooterController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

class PlaySwordController;

// Loads both sides' swords from the initialise step and plays one at each end-of-turn loss; the
// defender's bar shows the loss when the sword strikes. The view keeps a pending strike past the manager's
// end, so the strike checks the manager's life first.
class PlaySwordManager : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "PlaySwordManager";

    using State = std::shared_ptr<const Root::Gameplay::Models::PlayParticipantStateModel>;
    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Services::Addressables::AddressablesService,
                                  Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayParticipantsService,
                                  Root::Parameters::Skins::PlaySkinsParameters, PlaySwordController, Header::PlayHeaderController,
                                  Footer::PlayFooterController>;
    PlaySwordManager(Core::Services::Audio::AudioService& audio, Core::Services::Addressables::AddressablesService& addressables,
                     Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayParticipantsService& participants,
                     const Root::Parameters::Skins::PlaySkinsParameters& skins, PlaySwordController& view,
                     Header::PlayHeaderController& header, Footer::PlayFooterController& footer);
    ~PlaySwordManager() override;

    // Meant to run once: a second call would add the subscriptions again, and each hit would then
    // be handled twice.
    void Initialize() override;
    void Dispose() override;

private:
    // Does nothing while the init value, the participant or the view is absent.
    void LoadSkin(bool isPlayer);
    // The flag means the side whose health changed, the defender, whereas in LoadSkin it means the
    // side that owns the sword.
    void OnState(const State& state, bool isPlayer);

    Core::Services::Audio::AudioService& _audio;
    Core::Services::Addressables::AddressablesService& _addressables;
    Core::Services::Duel::DuelStatusService& _status;
    Root::Gameplay::Services::PlayParticipantsService& _participants;
    const Root::Parameters::Skins::PlaySkinsParameters& _skins;
    // Get() can give null for these three, so every use tests the pointer first and skips that
    // part of the effect.
    Platform::Handle<PlaySwordController> _view;
    Platform::Handle<Header::PlayHeaderController> _header;
    Platform::Handle<Footer::PlayFooterController> _footer;
    // Holds the three subscriptions, whose callbacks capture this; they must be disposed before
    // the manager goes away.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
