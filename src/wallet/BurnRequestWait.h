#pragma once

#include <string>
#include <string_view>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Services::Blockchain {

class BlockchainNetService;

// The wait for the chain to burn a consumed minted copy: the server's burn request is asked again every
// interval of game time until it reports COMPLETED. A failed answer is asked again like a pending one;
// past the shipped limit the wait gives up, so a burn that never lands cannot hold the player for ever.
class BurnRequestWait {
public:
    static constexpr std::string_view LOG = "BurnRequestWait";
    static constexpr std::string_view FILE = "BurnRequestWait.json";

    struct Limits {
        double PollSeconds = 2.0;
        int MaxPolls = 150;
    };
    enum class Outcome { Completed, Cancelled, GaveUp };

    // The shipped limits; the defaults above when the file is missing or wrong (its line is logged).
    static Limits LoadLimits();

    static Platform::Task<Outcome> WaitAsync(BlockchainNetService& net, std::string burnRequestUuid, Limits limits,
                                             Platform::CancellationToken token);
};

}  // namespace VMR::Core::Services::Blockchain
