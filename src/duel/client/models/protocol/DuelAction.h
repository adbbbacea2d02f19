/*
 * Holds one duel action as an envelope around a single payload of one of many kinds. The
 * constructor takes the payload and derives the tag and the source from it; readers then call the
 * accessor of the kind they expect and get the payload or null. Every accessor goes through the
 * private Get, which asks the variant what it holds. The accessors come in two sets, const and
 * non-const, and the constness of the action at hand decides which one is called, and so whether
 * the payload can be changed.
 */
#pragma once

#include <memory>
#include <utility>
#include <variant>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/RootAttackAction.h"
#include "duel/client/models/protocol/actions/AffinityAddAction.h"
#include "duel/client/models/protocol/actions/AffinityRemoveAction.h"
#include "duel/client/models/protocol/actions/BoardCardInsertAction.h"
#include "duel/client/models/protocol/actions/BoardCardMoveAction.h"
#include "duel/client/models/protocol/actions/BoardCardRemoveAction.h"
#include "duel/client/models/protocol/actions/BoardCardSwapAction.h"
#include "duel/client/models/protocol/actions/BoardCardUpdateAction.h"
#include "duel/client/models/protocol/actions/BoardRootInsertAction.h"
#include "duel/client/models/protocol/actions/BoardRootRemoveAction.h"
#include "duel/client/models/protocol/actions/BoardTotemInsertAction.h"
#include "duel/client/models/protocol/actions/BoardTotemMoveAction.h"
#include "duel/client/models/protocol/actions/BoardTotemRemoveAction.h"
#include "duel/client/models/protocol/actions/BoardTotemSwapAction.h"
#include "duel/client/models/protocol/actions/BoardTotemUpdateAction.h"
#include "duel/client/models/protocol/actions/CardAttackAction.h"
#include "duel/client/models/protocol/actions/ChainUpdateAction.h"
#include "duel/client/models/protocol/actions/DamagePreviewUpdateAction.h"
#include "duel/client/models/protocol/actions/DeckSizeUpdateAction.h"
#include "duel/client/models/protocol/actions/DestroyedTotemCountUpdateAction.h"
#include "duel/client/models/protocol/actions/DiscardInfoUpdateAction.h"
#include "duel/client/models/protocol/actions/FieldUpdateAction.h"
#include "duel/client/models/protocol/actions/HandCardInsertAction.h"
#include "duel/client/models/protocol/actions/HandCardRemoveAction.h"
#include "duel/client/models/protocol/actions/HandCardUpdateAction.h"
#include "duel/client/models/protocol/actions/HandOverflowAction.h"
#include "duel/client/models/protocol/actions/HealthUpdateAction.h"
#include "duel/client/models/protocol/actions/LootChargeUpdateAction.h"
#include "duel/client/models/protocol/actions/OpponentHandSizeUpdateAction.h"
#include "duel/client/models/protocol/actions/PlayablePowerUpdateAction.h"
#include "duel/client/models/protocol/actions/RuneAction.h"
#include "duel/client/models/protocol/actions/SpecialAttackAction.h"
#include "duel/client/models/protocol/actions/SpecialAttackCountUpdateAction.h"
#include "duel/client/models/protocol/actions/SwapTurnAction.h"
#include "duel/client/models/protocol/actions/TotemAttackAction.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// One duel action: its type tag and exactly one payload, whose source the envelope carries. The payload
// is held in a variant, so a second slot can never be set. A const action reads its payload; the duel
// scene's enricher, which holds the action before it is published, reaches the payload's Enrich.
class DuelAction {
public:
    // One per payload kind: the type is the payload's own, the source is copied from it.
    template <class Payload>
    requires requires { Payload::TYPE; }
    // The payload must not be null, as its source is read through it. Members are initialized in
    // the order they are declared, so Source is read before the pointer is moved into _payload;
    // declaring _payload above Source would move the pointer away first and leave a null one to
    // read from. The constraint asks for a static TYPE only; a payload kind that the variant
    // cannot take fails to compile at the _payload initializer. A pointer to a const payload does
    // not fit either, since the slots hold mutable ones.
    explicit DuelAction(std::shared_ptr<Payload> payload)
        : Source(payload->Source), Type(Payload::TYPE), _payload(std::move(payload)) {}

    // Copied once at construction, so it does not follow a later change to the payload. Being
    // const, this member and Type also rule out assigning one action to another; copying an action
    // is possible, and the copy shares the same payload object.
    const MessageSource Source;
    // Comes from the payload's class, not from the caller, so the tag cannot disagree with the
    // payload given. The accessors do not consult it: they look at the kind held in the variant.
    const DTO::TcgCommon::ActionTypes Type;

    // The slot of the type; none for every other slot.
    std::shared_ptr<const Actions::BoardCardInsertAction> BoardCardInsert() const {
        return Get<Actions::BoardCardInsertAction>();
    }
    std::shared_ptr<const Actions::BoardCardRemoveAction> BoardCardRemove() const {
        return Get<Actions::BoardCardRemoveAction>();
    }
    std::shared_ptr<const Actions::BoardCardMoveAction> BoardCardMove() const {
        return Get<Actions::BoardCardMoveAction>();
    }
    // A swap is a payload kind of its own, so BoardCardMove() gives none for it; code that follows
    // cards across the board has to ask for both. The same holds for the two totem accessors.
    std::shared_ptr<const Actions::BoardCardSwapAction> BoardCardSwap() const {
        return Get<Actions::BoardCardSwapAction>();
    }
    std::shared_ptr<const Actions::BoardCardUpdateAction> BoardCardUpdate() const {
        return Get<Actions::BoardCardUpdateAction>();
    }
    // Totems have payload kinds separate from those of cards, so a reader of board changes must
    // ask for both families.
    std::shared_ptr<const Actions::BoardTotemInsertAction> BoardTotemInsert() const {
        return Get<Actions::BoardTotemInsertAction>();
    }
    std::shared_ptr<const Actions::BoardTotemRemoveAction> BoardTotemRemove() const {
        return Get<Actions::BoardTotemRemoveAction>();
    }
    std::shared_ptr<const Actions::BoardTotemMoveAction> BoardTotemMove() const {
        return Get<Actions::BoardTotemMoveAction>();
    }
    std::shared_ptr<const Actions::BoardTotemSwapAction> BoardTotemSwap() const {
        return Get<Actions::BoardTotemSwapAction>();
    }
    std::shared_ptr<const Actions::BoardTotemUpdateAction> BoardTotemUpdate() const {
        return Get<Actions::BoardTotemUpdateAction>();
    }
    std::shared_ptr<const Actions::BoardRootInsertAction> BoardRootInsert() const {
        return Get<Actions::BoardRootInsertAction>();
    }
    std::shared_ptr<const Actions::BoardRootRemoveAction> BoardRootRemove() const {
        return Get<Actions::BoardRootRemoveAction>();
    }
    // Hand changes are separate from board changes: an action that holds a hand insert gives none
    // from BoardCardInsert().
    std::shared_ptr<const Actions::HandCardInsertAction> HandCardInsert() const {
        return Get<Actions::HandCardInsertAction>();
    }
    std::shared_ptr<const Actions::HandCardRemoveAction> HandCardRemove() const {
        return Get<Actions::HandCardRemoveAction>();
    }
    std::shared_ptr<const Actions::HandCardUpdateAction> HandCardUpdate() const {
        return Get<Actions::HandCardUpdateAction>();
    }
    std::shared_ptr<const Actions::HandOverflowAction> HandOverflow() const {
        return Get<Actions::HandOverflowAction>();
    }
    std::shared_ptr<const Actions::OpponentHandSizeUpdateAction> OpponentHandSizeUpdate() const {
        return Get<Actions::OpponentHandSizeUpdateAction>();
    }
    std::shared_ptr<const Actions::SpecialAttackAction> SpecialAttack() const {
        return Get<Actions::SpecialAttackAction>();
    }
    // Distinct from SpecialAttack(): an action holds either the attack or the count update, never
    // both, so one accessor returning a payload means the other returns null.
    std::shared_ptr<const Actions::SpecialAttackCountUpdateAction> SpecialAttackCountUpdate() const {
        return Get<Actions::SpecialAttackCountUpdateAction>();
    }
    std::shared_ptr<const Actions::FieldUpdateAction> FieldUpdate() const {
        return Get<Actions::FieldUpdateAction>();
    }
    std::shared_ptr<const Actions::AffinityAddAction> AffinityAdd() const {
        return Get<Actions::AffinityAddAction>();
    }
    std::shared_ptr<const Actions::AffinityRemoveAction> AffinityRemove() const {
        return Get<Actions::AffinityRemoveAction>();
    }
    std::shared_ptr<const Actions::HealthUpdateAction> HealthUpdate() const {
        return Get<Actions::HealthUpdateAction>();
    }
    std::shared_ptr<const Actions::PlayablePowerUpdateAction> PlayablePowerUpdate() const {
        return Get<Actions::PlayablePowerUpdateAction>();
    }
    // For an action built from a SwapTurnAction, this returns that payload, while HealthUpdate(),
    // for example, returns null. A null therefore means another kind of action, not an incomplete
    // one.
    std::shared_ptr<const Actions::SwapTurnAction> SwapTurn() const { return Get<Actions::SwapTurnAction>(); }
    // Covers attacks by cards only. Root and totem attacks are other payload kinds, reached
    // through RootAttack() and TotemAttack().
    std::shared_ptr<const Actions::CardAttackAction> Attack() const {
        return Get<Actions::CardAttackAction>();
    }
    std::shared_ptr<const Actions::RuneAction> Rune() const { return Get<Actions::RuneAction>(); }
    std::shared_ptr<const Actions::DiscardInfoUpdateAction> DiscardInfoUpdate() const {
        return Get<Actions::DiscardInfoUpdateAction>();
    }
    // The accessor's name is shorter than its payload's: what it returns is the
    // DamagePreviewUpdateAction.
    std::shared_ptr<const Actions::DamagePreviewUpdateAction> DamagePreview() const {
        return Get<Actions::DamagePreviewUpdateAction>();
    }
    std::shared_ptr<const Actions::DeckSizeUpdateAction> DeckSizeUpdate() const {
        return Get<Actions::DeckSizeUpdateAction>();
    }
    std::shared_ptr<const Actions::LootChargeUpdateAction> LootChargeUpdate() const {
        return Get<Actions::LootChargeUpdateAction>();
    }
    std::shared_ptr<const Actions::DestroyedTotemCountUpdateAction> DestroyedTotemCountUpdate() const {
        return Get<Actions::DestroyedTotemCountUpdateAction>();
    }
    // RootAttackAction sits directly in the Protocol namespace, not in Actions like the other
    // payloads, hence the missing prefix.
    std::shared_ptr<const RootAttackAction> RootAttack() const { return Get<RootAttackAction>(); }
    std::shared_ptr<const Actions::TotemAttackAction> TotemAttack() const {
        return Get<Actions::TotemAttackAction>();
    }

    // From here on the accessors are repeated for a non-const action and return mutable payloads.
    // DuelActionMapper hands out pointers to non-const actions, which is what makes these
    // reachable; once the pointer is converted to one to a const action, overload resolution picks
    // the const set. The returned pointer refers to the payload itself, not to a copy, so a change
    // made through it is seen by everyone who shares the action. A new payload kind that needs
    // both kinds of access needs an accessor in each set.
    std::shared_ptr<Actions::BoardCardInsertAction> BoardCardInsert() {
        return Get<Actions::BoardCardInsertAction>();
    }
    std::shared_ptr<Actions::BoardCardRemoveAction> BoardCardRemove() {
        return Get<Actions::BoardCardRemoveAction>();
    }
    std::shared_ptr<Actions::BoardCardMoveAction> BoardCardMove() {
        return Get<Actions::BoardCardMoveAction>();
    }
    std::shared_ptr<Actions::BoardCardSwapAction> BoardCardSwap() {
        return Get<Actions::BoardCardSwapAction>();
    }
    std::shared_ptr<Actions::BoardCardUpdateAction> BoardCardUpdate() {
        return Get<Actions::BoardCardUpdateAction>();
    }
    std::shared_ptr<Actions::BoardTotemInsertAction> BoardTotemInsert() {
        return Get<Actions::BoardTotemInsertAction>();
    }
    std::shared_ptr<Actions::BoardTotemRemoveAction> BoardTotemRemove() {
        return Get<Actions::BoardTotemRemoveAction>();
    }
    std::shared_ptr<Actions::BoardTotemMoveAction> BoardTotemMove() {
        return Get<Actions::BoardTotemMoveAction>();
    }
    std::shared_ptr<Actions::BoardTotemSwapAction> BoardTotemSwap() {
        return Get<Actions::BoardTotemSwapAction>();
    }
    std::shared_ptr<Actions::BoardTotemUpdateAction> BoardTotemUpdate() {
        return Get<Actions::BoardTotemUpdateAction>();
    }
    std::shared_ptr<Actions::BoardRootInsertAction> BoardRootInsert() {
        return Get<Actions::BoardRootInsertAction>();
    }
    std::shared_ptr<Actions::BoardRootRemoveAction> BoardRootRemove() {
        return Get<Actions::BoardRootRemoveAction>();
    }
    // On a non-const action this overload is chosen even by code that only reads, so such code
    // gets a mutable payload unless it goes through a const reference or pointer.
    std::shared_ptr<Actions::HandCardInsertAction> HandCardInsert() {
        return Get<Actions::HandCardInsertAction>();
    }
    std::shared_ptr<Actions::HandCardRemoveAction> HandCardRemove() {
        return Get<Actions::HandCardRemoveAction>();
    }
    std::shared_ptr<Actions::HandCardUpdateAction> HandCardUpdate() {
        return Get<Actions::HandCardUpdateAction>();
    }
    std::shared_ptr<Actions::HandOverflowAction> HandOverflow() { return Get<Actions::HandOverflowAction>(); }
    std::shared_ptr<Actions::OpponentHandSizeUpdateAction> OpponentHandSizeUpdate() {
        return Get<Actions::OpponentHandSizeUpdateAction>();
    }
    std::shared_ptr<Actions::SpecialAttackAction> SpecialAttack() {
        return Get<Actions::SpecialAttackAction>();
    }
    std::shared_ptr<Actions::SpecialAttackCountUpdateAction> SpecialAttackCountUpdate() {
        return Get<Actions::SpecialAttackCountUpdateAction>();
    }
    std::shared_ptr<Actions::FieldUpdateAction> FieldUpdate() { return Get<Actions::FieldUpdateAction>(); }
    std::shared_ptr<Actions::AffinityAddAction> AffinityAdd() { return Get<Actions::AffinityAddAction>(); }
    std::shared_ptr<Actions::AffinityRemoveAction> AffinityRemove() {
        return Get<Actions::AffinityRemoveAction>();
    }
    // A change made here cannot alter the envelope: Type and Source are fixed at construction.
    std::shared_ptr<Actions::HealthUpdateAction> HealthUpdate() { return Get<Actions::HealthUpdateAction>(); }
    std::shared_ptr<Actions::PlayablePowerUpdateAction> PlayablePowerUpdate() {
        return Get<Actions::PlayablePowerUpdateAction>();
    }
    std::shared_ptr<Actions::SwapTurnAction> SwapTurn() { return Get<Actions::SwapTurnAction>(); }
    std::shared_ptr<Actions::CardAttackAction> Attack() { return Get<Actions::CardAttackAction>(); }
    std::shared_ptr<Actions::RuneAction> Rune() { return Get<Actions::RuneAction>(); }
    std::shared_ptr<Actions::DiscardInfoUpdateAction> DiscardInfoUpdate() {
        return Get<Actions::DiscardInfoUpdateAction>();
    }
    std::shared_ptr<Actions::DamagePreviewUpdateAction> DamagePreview() {
        return Get<Actions::DamagePreviewUpdateAction>();
    }
    std::shared_ptr<Actions::DeckSizeUpdateAction> DeckSizeUpdate() {
        return Get<Actions::DeckSizeUpdateAction>();
    }
    std::shared_ptr<Actions::LootChargeUpdateAction> LootChargeUpdate() {
        return Get<Actions::LootChargeUpdateAction>();
    }
    std::shared_ptr<Actions::DestroyedTotemCountUpdateAction> DestroyedTotemCountUpdate() {
        return Get<Actions::DestroyedTotemCountUpdateAction>();
    }
    // As in the const set, the type comes from the Protocol namespace itself.
    std::shared_ptr<RootAttackAction> RootAttack() { return Get<RootAttackAction>(); }
    std::shared_ptr<Actions::TotemAttackAction> TotemAttack() { return Get<Actions::TotemAttackAction>(); }

private:
    // Looks the payload up by its type, which must occur exactly once among the alternatives, or
    // get_if does not compile. It is const yet returns a pointer to a mutable payload, because
    // constness of a shared_ptr does not extend to what it points to; the const accessors add the
    // const back by converting the result. That lets a single helper serve both sets, and makes it
    // important that it stays private.
    template <class Payload>
    std::shared_ptr<Payload> Get() const {
        // Gives null when the variant holds another kind, so a mismatch shows up as an empty
        // result and not as an exception, as std::get would throw.
        const auto* slot = std::get_if<std::shared_ptr<Payload>>(&_payload);
        // Returns a copy of the pointer, which shares ownership: the payload stays alive for the
        // caller even after the action is gone.
        return slot ? *slot : nullptr;
    }

    // The closed list of payload kinds an action can carry. A new kind has to be added here before
    // the constructor accepts it, and listing one twice breaks the lookup in Get. The alternatives
    // are pointers to mutable payloads because the non-const accessors hand them out as they are.
    // A default-constructed variant would hold a null pointer of the first kind, but the class has
    // no default constructor, so the slot is filled with the given payload from the start.
    std::variant<
        std::shared_ptr<Actions::BoardCardInsertAction>, std::shared_ptr<Actions::BoardCardRemoveAction>,
        std::shared_ptr<Actions::BoardCardMoveAction>, std::shared_ptr<Actions::BoardCardSwapAction>,
        std::shared_ptr<Actions::BoardCardUpdateAction>, std::shared_ptr<Actions::BoardTotemInsertAction>,
        std::shared_ptr<Actions::BoardTotemRemoveAction>, std::shared_ptr<Actions::BoardTotemMoveAction>,
        std::shared_ptr<Actions::BoardTotemSwapAction>, std::shared_ptr<Actions::BoardTotemUpdateAction>,
        std::shared_ptr<Actions::BoardRootInsertAction>, std::shared_ptr<Actions::BoardRootRemoveAction>,
        std::shared_ptr<Actions::HandCardInsertAction>, std::shared_ptr<Actions::HandCardRemoveAction>,
        std::shared_ptr<Actions::HandCardUpdateAction>, std::shared_ptr<Actions::HandOverflowAction>,
        std::shared_ptr<Actions::OpponentHandSizeUpdateAction>, std::shared_ptr<Actions::SpecialAttackAction>,
        std::shared_ptr<Actions::SpecialAttackCountUpdateAction>, std::shared_ptr<Actions::FieldUpdateAction>,
        std::shared_ptr<Actions::AffinityAddAction>, std::shared_ptr<Actions::AffinityRemoveAction>,
        std::shared_ptr<Actions::HealthUpdateAction>, std::shared_ptr<Actions::PlayablePowerUpdateAction>,
        std::shared_ptr<Actions::SwapTurnAction>, std::shared_ptr<Actions::CardAttackAction>,
        std::shared_ptr<Actions::RuneAction>, std::shared_ptr<Actions::DiscardInfoUpdateAction>,
        std::shared_ptr<Actions::DamagePreviewUpdateAction>, std::shared_ptr<Actions::DeckSizeUpdateAction>,
        std::shared_ptr<Actions::LootChargeUpdateAction>,
        std::shared_ptr<Actions::DestroyedTotemCountUpdateAction>, std::shared_ptr<RootAttackAction>,
        std::shared_ptr<Actions::TotemAttackAction>, std::shared_ptr<Actions::ChainUpdateAction>>
        _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
