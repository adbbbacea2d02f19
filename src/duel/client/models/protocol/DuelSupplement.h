#pragma once

#include <memory>
#include <variant>

#include "contracts/game/GameEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/supplements/CapturesPreviewSupplement.h"
#include "duel/client/models/protocol/supplements/EmoteSupplement.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// One supplement: its type tag and exactly one payload, whose source the envelope carries.
class DuelSupplement {
public:
    explicit DuelSupplement(std::shared_ptr<const Supplements::EmoteSupplement> payload)
        : Source(payload->Source), Type(DTO::TcgGame::SupplementTypes::EMOTE), _payload(std::move(payload)) {}
    explicit DuelSupplement(std::shared_ptr<const Supplements::CapturesPreviewSupplement> payload)
        : Source(payload->Source), Type(DTO::TcgGame::SupplementTypes::CAPTURE_PREVIEW), _payload(std::move(payload)) {}

    std::shared_ptr<const Supplements::EmoteSupplement> Emote() const { return Get<Supplements::EmoteSupplement>(); }
    std::shared_ptr<const Supplements::CapturesPreviewSupplement> CapturePreview() const {
        return Get<Supplements::CapturesPreviewSupplement>();
    }

    const MessageSource Source;
    const DTO::TcgGame::SupplementTypes Type;

private:
    template <class T>
    std::shared_ptr<const T> Get() const {
        const auto* slot = std::get_if<std::shared_ptr<const T>>(&_payload);
        return slot ? *slot : nullptr;
    }

    std::variant<std::shared_ptr<const Supplements::EmoteSupplement>,
                 std::shared_ptr<const Supplements::CapturesPreviewSupplement>>
        _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
