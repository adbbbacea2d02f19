#pragma once

#include <string>

#include "platform/rx/Observable.h"

namespace VMR::Core::Services::Layout {

// The token balance the header shows, from whoever keeps the player's token account; the wallet sits above
// the header, so the header knows it only by this.
class ITokenBalance {
public:
    virtual ~ITokenBalance() = default;
    // The balance's plain decimal text ("0" without an account), at once on subscribing and on each change.
    virtual Platform::Observable<std::string> BalanceTextRx() const = 0;
};

}  // namespace VMR::Core::Services::Layout
