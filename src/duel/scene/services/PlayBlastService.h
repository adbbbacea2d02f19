#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/models/PlayBlastsStateModel.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Entities {
class DuelParticipant;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// Each side's three blast slots, the blast input the player is making, whether a blast animation plays,
// and the blast, click and drag events. Slot states are compared by identity: every update publishes.
class PlayBlastService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayBlastService";

    using SlotsValue = std::shared_ptr<const Models::PlayBlastsStateModel>;
    using InputValue = std::shared_ptr<const PlayBlastInput>;
    using BlastValue = std::shared_ptr<const Models::PlayBlastTriggerModel>;
    using Participant =
        std::shared_ptr<const Core::Services::Duel::Models::Protocol::Entities::DuelParticipant>;

    using Inject = Platform::Deps<Core::Services::Duel::DuelStatusService>;
    explicit PlayBlastService(Core::Services::Duel::DuelStatusService& status);
    ~PlayBlastService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Observable<BlastValue> BlastEvent() const { return _blastEvent->AsObservable(); }
    Platform::Observable<std::pair<Core::UI::DragEvent, InputValue>> DragEvent() const {
        return _dragEvent->AsObservable();
    }
    Platform::Observable<InputValue> ClickEvent() const { return _clickEvent->AsObservable(); }
    Platform::ReadOnlyReactiveProperty<SlotsValue> Player() const { return _player->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<SlotsValue> Opponent() const { return _opponent->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<InputValue> OngoingInput() const {
        return _ongoingInput->AsReadOnly();
    }
    Platform::ReadOnlyReactiveProperty<bool> IsAnimating() const { return _isAnimating->AsReadOnly(); }
    bool IsInputOngoing() const { return _ongoingInput->Value() != nullptr; }

    // The side's slots from its blast list; a side without blasts keeps what it had.
    void ApplyParticipant(const Participant& participant, bool isPlayer);
    void Trigger(BlastValue blast);
    void SetAvailable(bool isPlayer, int index, std::optional<bool> isAvailable);
    // Count 0 also makes a slot that has an availability unavailable.
    void SetCount(bool isPlayer, int index, int32_t count);
    // None ends the input; the same input object again publishes nothing.
    void SetInputOngoing(InputValue input);
    void SetAnimating(bool isAnimating);
    void Drag(const Core::UI::DragEvent& evt, InputValue input);
    void Click(InputValue input);

private:
    // The side's record with one slot changed, or a logged refusal naming what was updated.
    template <class Change>
    void UpdateSlot(bool isPlayer, int index, std::string_view what, Change&& change);

    Core::Services::Duel::DuelStatusService& _status;
    Core::Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::Subject<BlastValue>> _blastEvent;
    std::unique_ptr<Platform::Subject<std::pair<Core::UI::DragEvent, InputValue>>> _dragEvent;
    std::unique_ptr<Platform::Subject<InputValue>> _clickEvent;
    std::unique_ptr<Platform::ReactiveProperty<SlotsValue>> _player;
    std::unique_ptr<Platform::ReactiveProperty<SlotsValue>> _opponent;
    std::unique_ptr<Platform::ReactiveProperty<InputValue>> _ongoingInput;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isAnimating;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
