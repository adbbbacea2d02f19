#pragma once

namespace VMR::Platform {

// The value of a stream that only says "it happened".
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace VMR::Platform
