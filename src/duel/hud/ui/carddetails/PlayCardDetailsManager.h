/*
 * Declares the logic that stands between the services that name a card and the overlay that shows
 * it. A card comes in through OnCardChanged as a shared pointer, and showing it is a coroutine
 * that can be cancelled. Drags come in through OnDrag, and the way back to level is a second
 * coroutine; the tilt itself is kept in _tilt, which CurrentTilt reads. Each of the two coroutines
 * has its own token source, and the subscriptions have one common owner in _disposables.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
struct DragEvent;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class CardExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Scenes::Main::Play::Root::UI {
class PlayCardDetailsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {
class PlayHeaderController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View {
class PlayCardDetailsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::Logic {

// Opens the zoomed card the hand or the board asked for once the duel has started, hides the opponent's
// bar meanwhile, tilts the card by drags and closes on a tap or the duel's end.
class PlayCardDetailsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayCardDetailsManager";
    static constexpr float MAX_TILT = 20.0f;
    static constexpr float RESET_SECONDS = 0.25f;

    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Core::Services::Duel::DuelStatusService,
                                  Root::UI::PlayCardDetailsService, View::PlayCardDetailsController, Header::PlayHeaderController,
                                  Core::Services::Cards::DisplayCardsService, Core::Services::Addressables::GlobalCardExtrasService,
                                  Core::Services::Addressables::CardExtrasLibrary>;
    // Takes the same eight types as Inject, in the same order, so a new dependency has to be added
    // to both lists.
    PlayCardDetailsManager(Core::Services::Localization::LocalizationService& localization, Core::Services::Duel::DuelStatusService& status,
                           Root::UI::PlayCardDetailsService& service, View::PlayCardDetailsController& view,
                           Header::PlayHeaderController& header, Core::Services::Cards::DisplayCardsService& display,
                           Core::Services::Addressables::GlobalCardExtrasService& extras,
                           Core::Services::Addressables::CardExtrasLibrary& cardExtras);
    // Defined out of line because the token sources are only forward-declared here, and unique_ptr
    // needs the complete type to delete them.
    ~PlayCardDetailsManager() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Vector2 CurrentTilt() const { return _tilt; }

private:
    using CardPtr = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;
    void OnCardChanged(const CardPtr& card);
    // The card is taken by value, so the coroutine holds its own share of the model and can still
    // use it after a wait, when the caller's reference may be gone.
    Platform::Task<> ShowCardAsync(CardPtr card, Platform::CancellationToken token);
    void OnDrag(const Core::UI::DragEvent& evt);
    Platform::Task<> ResetTiltAsync(Platform::CancellationToken token);

    Core::Services::Localization::LocalizationService& _localization;
    Core::Services::Duel::DuelStatusService& _status;
    Root::UI::PlayCardDetailsService& _service;
    // The view and the header are engine objects, so they are held through handles, while the
    // services are plain references that must outlive the manager.
    Platform::Handle<View::PlayCardDetailsController> _view;
    Platform::Handle<Header::PlayHeaderController> _header;
    Core::Services::Cards::DisplayCardsService& _display;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _showToken;
    // Separate from _showToken, so the tilt's return can be cancelled without stopping the card
    // that is being shown.
    std::unique_ptr<Platform::CancellationTokenSource> _tiltToken;
    Platform::Vector2 _tilt{0.0f, 0.0f};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::Logic
