/*
 * Declares the link between the hand's overflow event and the view that animates it. Initialize
 * subscribes once, and the single token source makes the runs replace one another. The services
 * and the view are borrowed references, which must outlive the manager.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::View {
class PlayOverflowController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::Logic {

// Shows each card lost to a full hand on the overflow card; the latest overflow wins.
class PlayOverflowManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayOverflowManager";

    using Inject = Platform::Deps<Services::Cards::DisplayCardsService, Root::Gameplay::Services::PlayHandService, View::PlayOverflowController>;
    // Stores the references only; overflows are followed from Initialize on.
    PlayOverflowManager(Services::Cards::DisplayCardsService& display, Root::Gameplay::Services::PlayHandService& hand,
                        View::PlayOverflowController& view);
    // Cancels a run still going when Dispose was not called before.
    ~PlayOverflowManager() override;

    void Initialize() override;
    // Stops listening, then cancels the current run; the token source is null afterwards.
    void Dispose() override;

private:
    // The card is shared by value, so it lives on through the painting even when the hand has let
    // go of it.
    Platform::Task<> OverflowAsync(std::shared_ptr<Root::Gameplay::Models::PlayCardModel> card, Platform::CancellationToken token);

    Services::Cards::DisplayCardsService& _display;
    Root::Gameplay::Services::PlayHandService& _hand;
    View::PlayOverflowController& _view;
    // The source of the latest run, null before the first overflow.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::Logic
