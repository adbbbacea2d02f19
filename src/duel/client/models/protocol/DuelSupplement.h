/*
 * Carries an emote or a captures preview under one envelope type, with the tag set by whichever
 * constructor the payload type selects. Receivers branch on the tag and fetch the payload through
 * the accessor of that kind.
 */
#pragma once

#include <memory>

#include "contracts/game/GameEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/TaggedPayload.h"
#include "duel/client/models/protocol/supplements/CapturesPreviewSupplement.h"
#include "duel/client/models/protocol/supplements/EmoteSupplement.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// One supplement: its type tag and exactly one payload, whose source the envelope carries.
class DuelSupplement {
public:
    // Requires a non-null payload, whose source is copied before ownership moves into _payload.
    explicit DuelSupplement(std::shared_ptr<const Supplements::EmoteSupplement> payload)
        : Source(payload->Source), Type(DTO::TcgGame::SupplementTypes::EMOTE), _payload(std::move(payload)) {}
    explicit DuelSupplement(std::shared_ptr<const Supplements::CapturesPreviewSupplement> payload)
        : Source(payload->Source), Type(DTO::TcgGame::SupplementTypes::CAPTURE_PREVIEW), _payload(std::move(payload)) {}

    std::shared_ptr<const Supplements::EmoteSupplement> Emote() const {
        return _payload.Get<Supplements::EmoteSupplement>();
    }
    // Null when the envelope was built from an EmoteSupplement; in that case Type is EMOTE and
    // only Emote() returns a payload.
    std::shared_ptr<const Supplements::CapturesPreviewSupplement> CapturePreview() const {
        return _payload.Get<Supplements::CapturesPreviewSupplement>();
    }

    const MessageSource Source;
    const DTO::TcgGame::SupplementTypes Type;

private:
    // Stays last so that Source is initialized while the constructor argument still owns the
    // payload.
    TaggedPayload<Supplements::EmoteSupplement, Supplements::CapturesPreviewSupplement> _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
