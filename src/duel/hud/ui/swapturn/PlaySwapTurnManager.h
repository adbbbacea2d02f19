/*
 * Declares the link between the stream of turn swaps and the banner view. The container builds it
 * from the types in Inject, Initialize starts the listening and Dispose ends it. In between,
 * models pass through a queue to BannerAsync, one task per banner.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {
namespace Services {
class PlaySwapTurnService;
}
namespace Models {
class PlaySwapTurnModel;
}
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
namespace VMR::Core::Utils {
// A declaration is enough for the unique_ptr member; code that creates or deletes the queue needs
// the full definition and so belongs in the source file.
template <class T>
class AsyncQueue;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn {

class PlaySwapTurnController;

// One banner per turn swap, pauses and resumes included, played one after the other.
class PlaySwapTurnManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlaySwapTurnManager";
    // The turn number's colour inside the turn line, #FFEB04FF.
    static constexpr const char* TURN_NUMBER_COLOR = "#FFEB04FF";

    using Model = std::shared_ptr<const Root::Gameplay::Models::PlaySwapTurnModel>;
    using Inject = Platform::Deps<Core::Services::Audio::AudioService, Core::Services::Localization::LocalizationService,
                                  Root::Gameplay::Services::PlaySwapTurnService, PlaySwapTurnController>;
    // Takes its dependencies in the order Inject lists them. The three services are kept as
    // references and must outlive this object.
    PlaySwapTurnManager(Core::Services::Audio::AudioService& audio, Core::Services::Localization::LocalizationService& localization,
                        Root::Gameplay::Services::PlaySwapTurnService& swapTurn, PlaySwapTurnController& view);
    ~PlaySwapTurnManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    // The queue's worker. The model is passed by value, so the coroutine holds its own share of it
    // until the banner has ended.
    Platform::Task<> BannerAsync(Model model, Platform::CancellationToken token);

    Core::Services::Audio::AudioService& _audio;
    Core::Services::Localization::LocalizationService& _localization;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    // A handle and not a reference, because the view is a scene object that can be destroyed
    // first; BannerAsync tests it at each use.
    Platform::Handle<PlaySwapTurnController> _view;
    Platform::CompositeDisposable _disposables;
    // Null until the first model arrives.
    std::unique_ptr<Core::Utils::AsyncQueue<Model>> _queue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::SwapTurn
