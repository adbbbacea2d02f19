#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayCardUpdater.h"
#include "duel/scene/services/HandError.h"
#include "platform/di/Roles.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
class HandCardUpdateAction;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The player's hand in the order shown, the selected card, the opponent's hand size and the hand's
// events. Invariants: every entry is a card, and no two share a uuid. The selection is a plain value:
// no change of the hand touches it.
class PlayHandService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayHandService";

    using CardValue = std::shared_ptr<Models::PlayCardModel>;
    using HandCardUpdateAction = Core::Services::Duel::Models::Protocol::Actions::HandCardUpdateAction;

    void Initialize() override;
    void Dispose() override;

    const Platform::ReactiveCollection<CardValue>& Cards() const { return _cards; }
    Platform::ReadOnlyReactiveProperty<CardValue> Selection() const { return _selection.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<int32_t> OpponentHandSize() const { return _opponentHandSize.AsReadOnly(); }
    Platform::Observable<int32_t> DeckSizeEvent() const { return _deckSizeEvent.AsObservable(); }
    Platform::Observable<CardValue> OverflowEvent() const { return _overflowEvent.AsObservable(); }
    Platform::Observable<HandError> ErrorEvent() const { return _errorEvent.AsObservable(); }

    // None for an index out of range.
    CardValue Get(int32_t index) const;
    CardValue Get(std::string_view cardUuid) const { return Find(cardUuid).second; }
    // The first card, from index 0, whose uuid is exactly the text; (-1, none) when there is none.
    std::pair<int32_t, CardValue> Find(std::string_view cardUuid) const;

    // Refuses, silently, an absent card and a uuid already in the hand. A negative index or one past the
    // count appends.
    bool Insert(CardValue card, int32_t index);
    // Refuses, silently, a blank uuid and one not in the hand. The flags are set before the remove event,
    // so its observers read them on the card.
    bool Remove(std::string_view cardUuid, bool isTransfer, bool isRemovedByHack);
    // Applied when a step changed the card: the same card is stored again (one replace event).
    bool Update(const std::shared_ptr<const HandCardUpdateAction>& update);
    // The three steps of an update, each reporting whether it changed the card.
    bool UpdatePower(Models::PlayCardModel& card,
                     const std::optional<Models::PlayCardUpdater::CardPowerUpdate>& power) const;
    bool UpdateAlterations(Models::PlayCardModel& card,
                           const std::optional<std::vector<Models::PlayCardUpdater::CardAlterationUpdate>>& alterations) const;
    bool UpdateState(Models::PlayCardModel& card,
                     const std::optional<Models::PlayCardUpdater::CardStateUpdate>& state) const;

    // Stable: element rank then power descending (elementsFirst), or power then element rank. Every card
    // is moved to its place in target order, also one already there, so a hand of n cards always yields n
    // move events.
    void Sort(bool elementsFirst);

    void SetSelection(int32_t selectedIndex);
    void SetOpponentHandSize(int32_t handSize);
    // Published every time, also with an unchanged size.
    void SetDeckSize(int32_t deckSize);
    void Overflow(CardValue card);
    void Error(HandError error);

private:
    ::VMR::Core::Utils::Logging::Log _log{LOG};
    Platform::ReactiveCollection<CardValue> _cards;
    Platform::ReactiveProperty<CardValue> _selection;
    Platform::ReactiveProperty<int32_t> _opponentHandSize{0};
    Platform::Subject<int32_t> _deckSizeEvent;
    Platform::Subject<CardValue> _overflowEvent;
    Platform::Subject<HandError> _errorEvent;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
