#pragma once

#include <memory>
#include <variant>

namespace VMR::Core::Services::Duel::Models::Protocol {

// The one payload of a tagged envelope: holding it in a variant makes "exactly one slot set" hold by
// construction.
template <class... Payloads>
class TaggedPayload {
public:
    template <class T>
    explicit TaggedPayload(std::shared_ptr<const T> payload) : _payload(std::move(payload)) {}

    // The payload when it is of that kind; none otherwise.
    template <class T>
    std::shared_ptr<const T> Get() const {
        const auto* slot = std::get_if<std::shared_ptr<const T>>(&_payload);
        return slot ? *slot : nullptr;
    }

private:
    std::variant<std::shared_ptr<const Payloads>...> _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
