#pragma once

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBoardService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayInputService;
}
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayCardDetailsService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {
class PlayBoardSlotsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::Logic {

// The hovered cell for the hand, the preview and the HUD; an empty tile sinks under the pointer with a
// sound; a right click or long press on a card shows (or hides) its details.
class PlayBoardSlotsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<View::PlayBoardSlotsController, Root::Gameplay::Services::PlayBoardService,
                                  Root::Helpers::PlayInputService, Root::UI::PlayCardDetailsService, Services::Audio::AudioService>;
    PlayBoardSlotsManager(View::PlayBoardSlotsController& view, Root::Gameplay::Services::PlayBoardService& board,
                          Root::Helpers::PlayInputService& input, Root::UI::PlayCardDetailsService& details,
                          Services::Audio::AudioService& audio)
        : _view(view), _board(board), _input(input), _details(details), _audio(audio) {}

    void Initialize() override;
    void Dispose() override;

private:
    View::PlayBoardSlotsController& _view;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Helpers::PlayInputService& _input;
    Root::UI::PlayCardDetailsService& _details;
    Services::Audio::AudioService& _audio;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::Logic
