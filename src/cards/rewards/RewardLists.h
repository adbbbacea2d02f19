#pragma once

#include <optional>
#include <vector>

namespace VMR::Core::Services::Cards {

// The first entry of a list that the server may leave out or send empty.
template <class T>
const T* FirstOf(const std::optional<std::vector<T>>& list) {
    return list && !list->empty() ? &list->front() : nullptr;
}

}  // namespace VMR::Core::Services::Cards
