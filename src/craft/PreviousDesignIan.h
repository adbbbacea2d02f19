#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VMR::Core::Services::Craft {

// The IAN of the design an ALTERNATIVE design is awakened from: the same 13 characters with the
// four-digit number at characters 6 to 9 lowered by one. None, logged, for an IAN of another length or
// without a number above 0 there, so a malformed server IAN leads nowhere instead of out of range.
std::optional<std::string> PreviousDesignIan(std::string_view ian);

}  // namespace VMR::Core::Services::Craft
