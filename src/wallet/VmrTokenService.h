#pragma once

#include <memory>

#include "platform/rx/ReactiveProperty.h"
#include "wallet/TokenAccountInfo.h"

namespace VMR::Core::Services::Wallet {

// The player's token wallet. Built by the wallet subsystem.
class VmrTokenService {
public:
    using AccountPtr = std::shared_ptr<const TokenAccountInfo>;
    virtual ~VmrTokenService() = default;
    // Read from the chain whenever the user changes; absent while nobody is signed in or without a wallet.
    virtual Platform::ReadOnlyReactiveProperty<AccountPtr> VmrTokenAccountInfoRx() const = 0;
};

}  // namespace VMR::Core::Services::Wallet
